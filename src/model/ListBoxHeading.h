#pragma once

#include <cstdint>
#include <string>

namespace movarn::model {

// One column of the list view: the video value it shows (its column code),
// its title, width within fixed limits, visibility, alignment and the sort
// code the header sorts by. Every sidebar row keeps its own columns, and the
// main window keeps the ones it shows; copies share nothing.
class ListBoxHeading final {
public:
    // width -1 takes the column's default width; any other width is kept
    // within the column's limits. A code without a column gives an untitled
    // column of width 0.
    ListBoxHeading(std::int32_t code, std::int32_t width, bool visible);

    [[nodiscard]] bool align_right() const { return alignment == 2; }
    [[nodiscard]] bool align_left() const { return alignment == 0; }
    [[nodiscard]] bool align_center() const { return alignment == 1; }

    std::int32_t type { 0 };
    std::int32_t width { 0 };
    bool visible { false };
    std::string name;
    std::int32_t sort_type { 0 };
    std::int32_t ipod_sort_type { 0 };
    std::int32_t min_width { 0 };
    std::int32_t max_width { 0 };
    std::int32_t alignment { 0 };   // 0 left, 1 centre, 2 right
};

}
