#include "ui/main/browser/ListRows.h"

#include "model/ListBoxHeading.h"

#include <algorithm>
#include <cmath>

namespace movarn::ui {

ListRowSpan list_rows(std::int32_t scroll, std::int32_t visible_height, std::int32_t row_height, std::int32_t count)
{
    if (row_height <= 0 || count <= 0)
        return {};
    const double h = row_height;
    const auto first = static_cast<std::int32_t>(std::floor(scroll / h));
    const auto last = static_cast<std::int32_t>(std::ceil((double(scroll) + visible_height) / h));
    return { first, std::min(last, count - 1) };
}

std::int32_t list_cell_picture_x(const model::ListBoxHeading& column, std::int32_t x, std::int32_t picture_width)
{
    if (column.align_right())
        return x + column.width - picture_width - 1;
    if (column.align_center())
        return static_cast<std::int32_t>(x + (column.width - picture_width) * 0.5);
    return x;
}

CellFill list_cell_fill(const model::ListBoxHeading& column, std::int32_t x, std::int32_t picture_width)
{
    const std::int32_t w = column.width;
    if (column.align_right())
        return { { x, w - picture_width }, {} };
    if (column.align_center()) {
        const auto half = static_cast<std::int32_t>((w - picture_width) * 0.5);
        return { { x, half }, { static_cast<std::int32_t>((x + w) - (w - picture_width) * 0.5), half } };
    }
    return { { x + picture_width, w - picture_width }, {} };
}

SelectedRowColours selected_row_colours(fw::Color selection, bool focused)
{
    const fw::Color fill = focused ? selection : fw::grey(160);
    const fw::Color edge = fw::RGB(fill.red - 25, fill.green - 25, fill.blue - 25);
    const fw::Color bottom = fw::RGB(edge.red + 35, edge.green + 35, edge.blue + 35);
    return { focused ? selection : fw::grey(200), fill, edge, bottom };
}

InlineFieldPlace list_inline_field(const model::ListBoxHeading& column, std::int32_t x, std::int32_t row_top,
    std::int32_t picture_width)
{
    const std::int32_t w = column.width;
    std::int32_t left = x + 5;
    if (column.align_right())
        left = x + w - picture_width + 4;
    else if (column.align_center())
        left = static_cast<std::int32_t>(x + (w - picture_width) * 0.5 + 5);
    return { left, row_top + 3, w - 10 - (column.type == 1 ? 22 : 0) };
}

CountBadge duplicates_badge(std::int32_t x, std::int32_t width, std::int32_t row_top, std::int32_t row_height,
    std::int32_t text_width)
{
    return { x + width - (text_width + 8) - 3, row_top + row_height - 14, text_width + 8, 11,
        x + width - text_width - 8, row_top + row_height - 5 };
}

std::vector<std::int32_t> list_drop_bars(std::int32_t insert_position, std::int32_t count, std::int32_t row_height,
    std::int32_t scroll)
{
    if (insert_position < 0)
        return {};
    std::vector<std::int32_t> bars { insert_position * row_height - scroll };
    if (insert_position == count)
        bars.push_back(count * row_height - scroll - 1);
    return bars;
}

}
