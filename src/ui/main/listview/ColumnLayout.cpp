#include "ui/main/listview/ColumnLayout.h"

namespace movarn::ui {

int total_column_width(const std::vector<model::ListBoxHeading>& columns)
{
    int total = 0;
    for (const model::ListBoxHeading& column : columns) {
        if (column.visible)
            total += column.width;
    }
    return total;
}

std::array<int, kResizeHandleCount> resize_handle_lefts(const std::vector<model::ListBoxHeading>& columns,
    int scroll, int header_left, int header_width, bool header_visible)
{
    constexpr int margin = 5;
    constexpr int half_handle = 3;
    std::array<int, kResizeHandleCount> lefts {};
    lefts.fill(kParkedHandle);
    if (!header_visible)
        return lefts;
    int edge = -scroll;
    for (std::size_t i = 0; i < columns.size() && i < lefts.size(); ++i) {
        if (!columns[i].visible)
            continue;
        edge += columns[i].width;
        if (margin < edge && edge < header_width - margin)
            lefts[i] = header_left + edge - half_handle;
    }
    return lefts;
}

ResizeWays resize_ways(const model::ListBoxHeading& column)
{
    if (column.min_width == column.max_width)
        return ResizeWays::none;
    if (column.width == column.min_width)
        return ResizeWays::grow_only;
    if (column.width == column.max_width)
        return ResizeWays::shrink_only;
    return ResizeWays::both;
}

}
