#pragma once

#include "framework/gui/Color.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace movarn::ui {

// Where the thumbnail grid puts its cells, as plain arithmetic over the
// layout's values, so that painting and the drag-select share one rule.
struct GridMetrics {
    std::int32_t columns { 0 };
    // The thumbnail width, and its picture area's height (size x 0.75).
    std::int32_t size { 0 };
    double thumbnail_height { 0 };
    // The caption under a thumbnail (22 with ratings, else 2).
    std::int32_t caption { 0 };
    // The space before, between and after the columns.
    double gap { 0 };
    // From the top of one row to the top of the next.
    double pitch { 0 };
};

[[nodiscard]] GridMetrics grid_metrics(std::int32_t content_width, std::int32_t size, std::int32_t columns,
    std::int32_t caption);

// The cell of position p: its thumbnail area's left edge and its top in
// content coordinates.
struct CellOrigin {
    double x { 0 };
    double y { 0 };
};
[[nodiscard]] CellOrigin cell_origin(const GridMetrics& grid, std::int32_t position);

// The positions the rows meeting the visible height hold, first to last;
// last is -1 when none (no columns, nothing shown).
struct PositionRange {
    std::int32_t first { 0 };
    std::int32_t last { -1 };
};
[[nodiscard]] PositionRange visible_positions(const GridMetrics& grid, std::int32_t scroll,
    std::int32_t visible_height, std::int32_t count);

// The marker of the place where dragged videos would go, on the canvas: a
// 2-pixel bar in the gap left of the position it goes before, or right of
// the last video for a drop after it (a lighter grey there).
struct DropMarker {
    // The position whose painting draws it.
    std::int32_t position { 0 };
    std::int32_t x { 0 };
    std::int32_t y { 0 };
    fw::Color colour;
};
inline constexpr fw::Color kDropBeforeColour { 255, 255, 255 };
inline constexpr fw::Color kDropAfterLastColour { 220, 220, 220 };
// insert_before is the position dragged videos would go before (count for
// after the last one, -1 for none); none when no marker is to be drawn.
[[nodiscard]] std::optional<DropMarker> drop_marker(const GridMetrics& grid, std::int32_t insert_before,
    std::int32_t count, std::int32_t scroll);

// The drag-select box in content coordinates, from the press (content) to
// the mouse (canvas x, content y).
struct SelectionBoxRect {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t right { 0 };
    std::int32_t bottom { 0 };
};
[[nodiscard]] SelectionBoxRect selection_box(std::int32_t start_x, std::int32_t start_y, std::int32_t mouse_x,
    std::int32_t mouse_y);

// Whether the cell at that origin meets the box: a box edge exactly on a
// cell's left edge leaves it out, one exactly on its top takes it in.
[[nodiscard]] bool cell_in_box(const GridMetrics& grid, CellOrigin cell, const SelectionBoxRect& box);

// The selection a drag-select makes: the start selection with the cells in
// the box toggled (taken out when in it, appended in grid order when not),
// and whether it differs, as a set, from the selection it replaces.
// Positions count from 1; entries outside the count shown are ignored, so
// a selection left over from another view never reaches the view's cells.
struct DragSelection {
    std::vector<std::int32_t> selected;
    bool changed { false };
};
[[nodiscard]] DragSelection drag_select(const GridMetrics& grid, const SelectionBoxRect& box, std::int32_t count,
    const std::vector<std::int32_t>& current, const std::vector<std::int32_t>& start);

// The box as drawn: clipped to what the canvas shows and moved to canvas
// coordinates.
[[nodiscard]] SelectionBoxRect clipped_selection_box(SelectionBoxRect box, std::int32_t scroll,
    std::int32_t visible_height, std::int32_t horizontal_bar_width, std::int32_t canvas_width);

}
