#pragma once

#include <cstdint>

namespace movarn::ui {

// Where the list header draws one column's title and its right margin
// patch (which carries the sort arrow on the sorted column). x and width
// are the column's, header_width the header's; on screen (whole_header
// false) the patch and a right-aligned or centred title are pinned inside
// the header's right edge. margin is 0 or less when no patch is drawn.
struct HeaderColumnPlace {
    std::int32_t patch_left { 0 };
    std::int32_t margin { 0 };
    std::int32_t title_x { 0 };
};
[[nodiscard]] HeaderColumnPlace header_column_place(std::int32_t x, std::int32_t width, std::int32_t alignment,
    bool sorted, bool name_column, double title_width, std::int32_t header_width, bool whole_header);

}
