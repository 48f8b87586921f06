#include "ui/main/listview/HeaderColumns.h"

#include <algorithm>

namespace movarn::ui {

HeaderColumnPlace header_column_place(std::int32_t x, std::int32_t width, std::int32_t alignment, bool sorted,
    bool name_column, double title_width, std::int32_t header_width, bool whole_header)
{
    std::int32_t margin = sorted ? 16 : 6;
    std::int32_t patch = x + width - margin;
    if (!whole_header && patch > header_width - margin)
        patch = header_width - margin;
    patch = std::max(patch, x + 1);
    if (!whole_header && header_width - patch < margin)
        margin = header_width - patch;

    double title = x + 6;
    if (alignment != 0) {
        title = alignment == 2 ? x + width - title_width - margin : x + (width - title_width) * 0.5;
        if (!whole_header && (header_width - margin) - title_width < title)
            title = (header_width - margin) - title_width;
        title = std::max(title, x + 6.0);
    }
    if (name_column)
        title += 23;
    title = std::max(title, 6.0);
    return { patch, margin, static_cast<std::int32_t>(title) };
}

}
