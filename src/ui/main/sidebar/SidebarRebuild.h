#pragma once

#include "model/Forward.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace fw {
class Picture;
}

namespace movarn::core {
class SortedList;
}

namespace movarn::ui {

// Which smart-rule attributes count as changed in one sidebar rebuild. The
// codes name the attributes the caller changed; none (or -1 alone) means
// every attribute from 0 to 213. "Member of playlist" always counts, since
// rows that test other rows' members follow every change of those rows.
class ChangeTable {
public:
    static constexpr std::int32_t kUpperBound = 213;
    static constexpr std::int32_t kMemberOfPlaylist = 212;

    explicit ChangeTable(std::span<const std::int32_t> codes);

    [[nodiscard]] bool changed(std::int32_t code) const;
    [[nodiscard]] bool all_changed() const { return m_all; }

private:
    bool m_all { false };
    std::vector<std::int32_t> m_codes;   // sorted
};

// One kind of value group: authors, albums, genres or tags.
struct SidebarValueGroup {
    std::shared_ptr<core::SortedList> values;   // the library row's list
    std::shared_ptr<model::MovieDatabase> category;   // "Authors" …
    std::int32_t code { 0 };   // the attribute whose change rebuilds it
    std::int32_t setting { 0 };   // 0 never shown, 1 always, 2 with videos
    std::shared_ptr<fw::Picture> picture;   // of its value rows
};

// What the steps of one sidebar rebuild share; it lives for one rebuild.
struct SidebarRebuild {
    SidebarRebuild(std::span<const std::int32_t> changed_videos, std::span<const std::int32_t> codes,
        std::int32_t smart_row);

    // The library row's videos, which video numbers index.
    [[nodiscard]] const std::vector<std::shared_ptr<model::MovieObject>>& videos() const;
    // Whether a number names one of those videos.
    [[nodiscard]] bool is_video(std::int32_t number) const;

    std::vector<std::int32_t> changed_videos;   // to test again against live smart rows
    ChangeTable changes;
    std::int32_t smart_row;   // a smart row to refill even when not live, -1 none
    std::shared_ptr<model::MovieDatabase> library;
    // The row made last by the date and value steps, -1 none.
    std::int32_t last_new_row { -1 };
    // A step hid the selected row, or could not show the new row to select.
    bool selection_lost { false };
    // Video numbers in date order, made by the date step for the day rows.
    std::vector<std::int32_t> date_sorted;
    // Authors, albums, genres and tags, in that order.
    std::array<SidebarValueGroup, 4> value_groups;
};

}
