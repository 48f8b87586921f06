#include "ui/main/browser/BrowserPaint.h"

#include "framework/runtime/Thread.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"

#include <algorithm>
#include <cmath>

namespace movarn::ui {

std::optional<HoldingRow> holding_row(const std::vector<std::shared_ptr<model::MovieDatabase>>& rows,
    std::int32_t selected)
{
    const auto count = static_cast<std::int32_t>(rows.size());
    if (selected < 0 || selected >= count || !rows[static_cast<std::size_t>(selected)])
        return std::nullopt;
    if (selected == count - 1)
        return HoldingRow { selected, "trash" };
    if (rows[static_cast<std::size_t>(selected)]->rendezvous)
        return HoldingRow { selected, "rendezvous" };
    return HoldingRow { 0, "normal" };
}

bool row_is_connecting(const model::MovieDatabase& row)
{
    return row.rendezvous && !row.rendezvous->loaded_movies;
}

BandRows band_rows(std::int32_t scroll, std::int32_t visible_height, std::int32_t band_height)
{
    if (band_height <= 0)
        return {};
    const double h = band_height;
    return { static_cast<std::int32_t>(std::floor(scroll / h)),
        static_cast<std::int32_t>(std::ceil((double(scroll) + visible_height) / h)) };
}

ColumnRange list_column_range(const std::vector<model::ListBoxHeading>& headings, std::int32_t horizontal_scroll,
    std::int32_t canvas_width, std::int32_t dragged_column)
{
    ColumnRange range { -1, -1, 0, {} };
    std::int32_t x = -horizontal_scroll;
    for (std::size_t c = 0; c < headings.size(); ++c) {
        fw::yield();
        if (!headings[c].visible)
            continue;
        x += headings[c].width;
        const auto index = static_cast<std::int32_t>(c);
        if (range.first == -1 && x >= 0) {
            range.first = index;
            range.left = x - headings[c].width;
        }
        if (range.last == -1 && x >= canvas_width) {
            range.last = index;
            break;
        }
    }
    if (range.first == -1) {
        range.first = 0;
        range.left = 0;
    }
    if (range.last == -1)
        range.last = static_cast<std::int32_t>(headings.size()) - 1;

    std::int32_t separator = range.left - 1;
    for (std::int32_t c = range.first; c <= range.last; ++c) {
        fw::yield();
        const auto& heading = headings[static_cast<std::size_t>(c)];
        if (!heading.visible)
            continue;
        separator += heading.width;
        if (c != dragged_column)
            range.separators.push_back(separator);
    }
    return range;
}

ColumnRange single_column_range(std::int32_t dragged_column)
{
    return { dragged_column, dragged_column, 0, {} };
}

std::int32_t next_loading_step(std::int32_t step, bool list_view)
{
    ++step;
    return step >= (list_view ? 4 : 6) ? 0 : step;
}

MousePoint held_mouse_point(MousePoint mouse, const CanvasBounds& canvas, std::int32_t scroll,
    std::int32_t scroll_maximum)
{
    MousePoint held = mouse;
    held.x = std::clamp(mouse.x, canvas.left, canvas.left + std::max(0, canvas.width));
    if (mouse.y < canvas.top && scroll <= 0)
        held.y = canvas.top;
    else if (mouse.y > canvas.top + canvas.height && scroll_maximum <= scroll)
        held.y = canvas.top + canvas.height;
    return held;
}

}
