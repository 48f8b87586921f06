#pragma once

#include "framework/gui/Color.h"

#include <cstdint>
#include <vector>

namespace movarn::model {
class ListBoxHeading;
}

namespace movarn::ui {

// The arithmetic of the list view's rows, apart from the drawing, so that
// the step that paints them only reads and draws.

// The rows (positions in the shown list, from 0) that meet the visible
// height at a scroll offset: a row cut by either edge counts. first > last
// when none is to be painted.
struct ListRowSpan {
    std::int32_t first { 0 };
    std::int32_t last { -1 };
};
[[nodiscard]] ListRowSpan list_rows(std::int32_t scroll, std::int32_t visible_height, std::int32_t row_height,
    std::int32_t count);

// Where a cell picture pw wide stands in a column at x, w wide: at the left
// edge, one pixel in from the right edge, or centred.
[[nodiscard]] std::int32_t list_cell_picture_x(const model::ListBoxHeading& column, std::int32_t x,
    std::int32_t picture_width);

// The parts of a selected row's cell beside its picture, filled in the
// row's selection colour: one rectangle, or two around a centred picture
// (second.width 0 when there is one).
struct CellSpan {
    std::int32_t x { 0 };
    std::int32_t width { 0 };
};
struct CellFill {
    CellSpan first;
    CellSpan second;
};
[[nodiscard]] CellFill list_cell_fill(const model::ListBoxHeading& column, std::int32_t x,
    std::int32_t picture_width);

// The colours of a selected row: the backdrop across the canvas, the fill
// beside the cell pictures, the line on each cell's right edge (25 darker)
// and the row's bottom line (35 lighter than that); each component held
// within 0 to 255.
struct SelectedRowColours {
    fw::Color backdrop;
    fw::Color fill;
    fw::Color edge;
    fw::Color bottom;
};
[[nodiscard]] SelectedRowColours selected_row_colours(fw::Color selection, bool focused);

// Where an editable value of a cell is edited in place, in canvas
// coordinates: its left and top, and the widest it may grow.
struct InlineFieldPlace {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t max_width { 0 };
};
[[nodiscard]] InlineFieldPlace list_inline_field(const model::ListBoxHeading& column, std::int32_t x,
    std::int32_t row_top, std::int32_t picture_width);

// The Duplicates row's count badge at the right end of a name cell: a red
// rounded box 11 high and its white number's left end and baseline.
struct CountBadge {
    std::int32_t box_x { 0 };
    std::int32_t box_y { 0 };
    std::int32_t box_width { 0 };
    std::int32_t box_height { 0 };
    std::int32_t text_x { 0 };
    std::int32_t text_y { 0 };
};
[[nodiscard]] CountBadge duplicates_badge(std::int32_t x, std::int32_t width, std::int32_t row_top,
    std::int32_t row_height, std::int32_t text_width);

// The y of each white bar that marks where dragged videos would go in: at
// the top of the row before which they go, and one more pixel under the
// last row when they go after it. None without a drop position (-1).
[[nodiscard]] std::vector<std::int32_t> list_drop_bars(std::int32_t insert_position, std::int32_t count,
    std::int32_t row_height, std::int32_t scroll);

}
