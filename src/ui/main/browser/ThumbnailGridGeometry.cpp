#include "ui/main/browser/ThumbnailGridGeometry.h"

#include "framework/runtime/Thread.h"
#include "ui/main/browser/BrowserLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace movarn::ui {

GridMetrics grid_metrics(std::int32_t content_width, std::int32_t size, std::int32_t columns, std::int32_t caption)
{
    GridMetrics grid;
    grid.columns = columns;
    grid.size = size;
    grid.thumbnail_height = size * screenRatio;
    grid.caption = caption;
    grid.gap = (content_width - static_cast<double>(size) * columns) / (columns + 1.0);
    grid.pitch = grid.thumbnail_height + MovieBorder + caption;
    return grid;
}

CellOrigin cell_origin(const GridMetrics& grid, std::int32_t position)
{
    // Without columns every position falls into the first row.
    const std::int32_t column = grid.columns > 0 ? position % grid.columns : position;
    const std::int32_t row = grid.columns > 0 ? position / grid.columns : 0;
    return { grid.gap + column * (grid.gap + grid.size), MovieBorder + row * grid.pitch };
}

PositionRange visible_positions(const GridMetrics& grid, std::int32_t scroll, std::int32_t visible_height,
    std::int32_t count)
{
    if (grid.pitch <= 0)
        return {};
    PositionRange range;
    range.first = std::abs(static_cast<std::int32_t>(std::floor(scroll / grid.pitch)) * grid.columns);
    range.last = static_cast<std::int32_t>(std::ceil((double(scroll) + visible_height) / grid.pitch)) * grid.columns
        - 1;
    range.last = std::min(range.last, count - 1);
    return range;
}

std::optional<DropMarker> drop_marker(const GridMetrics& grid, std::int32_t insert_before, std::int32_t count,
    std::int32_t scroll)
{
    if (grid.columns < 1 || count < 1 || insert_before < 0 || insert_before > count)
        return std::nullopt;
    const bool after_last = insert_before == count;
    const std::int32_t position = after_last ? count - 1 : insert_before;
    const CellOrigin cell = cell_origin(grid, position);
    const double y = cell.y - scroll;
    if (after_last) {
        // In the gap right of the last video, on its row: the last position
        // never starts a new row.
        const double x = cell.x + grid.gap + grid.size;
        return DropMarker { position, static_cast<std::int32_t>(x - 1 - grid.gap / 2),
            static_cast<std::int32_t>(y), kDropAfterLastColour };
    }
    const double xi = std::round(cell.x);
    return DropMarker { position, static_cast<std::int32_t>(xi - 1 - grid.gap / 2), static_cast<std::int32_t>(y),
        kDropBeforeColour };
}

SelectionBoxRect selection_box(std::int32_t start_x, std::int32_t start_y, std::int32_t mouse_x, std::int32_t mouse_y)
{
    return { std::min(start_x, mouse_x), std::min(start_y, mouse_y), std::max(start_x, mouse_x),
        std::max(start_y, mouse_y) };
}

bool cell_in_box(const GridMetrics& grid, CellOrigin cell, const SelectionBoxRect& box)
{
    return cell.x + grid.size >= box.left && cell.x < box.right
        && cell.y + grid.thumbnail_height + grid.caption >= box.top && cell.y <= box.bottom;
}

DragSelection drag_select(const GridMetrics& grid, const SelectionBoxRect& box, std::int32_t count,
    const std::vector<std::int32_t>& current, const std::vector<std::int32_t>& start)
{
    const auto in_view = [count](std::int32_t entry) { return entry >= 1 && entry <= count; };
    const auto size = static_cast<std::size_t>(std::max(count, 0));

    std::vector<bool> was_selected(size, false);
    for (std::int32_t entry : current) {
        fw::yield();
        if (in_view(entry))
            was_selected[static_cast<std::size_t>(entry - 1)] = true;
    }

    DragSelection result;
    std::vector<std::int32_t> place_in_start(size, 0);
    for (std::int32_t entry : start) {
        fw::yield();
        if (!in_view(entry))
            continue;
        result.selected.push_back(entry);
        place_in_start[static_cast<std::size_t>(entry - 1)] = static_cast<std::int32_t>(result.selected.size());
    }

    for (std::int32_t p = 0; p < count; ++p) {
        fw::yield();
        if (!cell_in_box(grid, cell_origin(grid, p), box))
            continue;
        const std::int32_t place = place_in_start[static_cast<std::size_t>(p)];
        if (place > 0)
            result.selected[static_cast<std::size_t>(place - 1)] = 0;
        else
            result.selected.push_back(p + 1);
    }

    for (auto i = static_cast<std::ptrdiff_t>(result.selected.size()) - 1; i >= 0; --i) {
        fw::yield();
        const std::int32_t entry = result.selected[static_cast<std::size_t>(i)];
        if (entry == 0) {
            result.selected.erase(result.selected.begin() + i);
        } else if (was_selected[static_cast<std::size_t>(entry - 1)]) {
            was_selected[static_cast<std::size_t>(entry - 1)] = false;
        } else {
            result.changed = true;
        }
    }
    if (!result.changed)
        result.changed = std::find(was_selected.begin(), was_selected.end(), true) != was_selected.end();
    return result;
}

SelectionBoxRect clipped_selection_box(SelectionBoxRect box, std::int32_t scroll, std::int32_t visible_height,
    std::int32_t horizontal_bar_width, std::int32_t canvas_width)
{
    box.top = std::max({ box.top, scroll - 1, 0 }) - scroll;
    box.bottom = std::min(box.bottom, scroll + visible_height + 1) - scroll;
    box.right = std::min({ box.right, horizontal_bar_width + 1, canvas_width - 1 });
    box.left = std::max(box.left, 0);
    return box;
}

}
