#pragma once

#include "framework/gui/Color.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::ui {

// The set-up of the browser's paint pass as plain arithmetic over the
// window's values, so that the pass itself only reads and draws.

// The colours of the browser's background.
inline constexpr fw::Color BackgroundColor { 50, 50, 50 };
inline constexpr fw::Color ListBackgroundColor { 55, 55, 55 };
inline constexpr fw::Color BandColor { 62, 62, 62 };
inline constexpr fw::Color ColumnSeparatorColor { 45, 45, 45 };

// The row whose videos the browser shows, and how the item pictures and the
// thumbnail files find them: "trash" (the Trash, the last row), "rendezvous"
// (another computer's shared playlist) or "normal" (the library row holds
// them).
struct HoldingRow {
    std::int32_t row { 0 };
    std::string kind;
};

// The holding row for the sidebar's selected row; none when no row is
// selected or the position lies outside the rows.
[[nodiscard]] std::optional<HoldingRow> holding_row(
    const std::vector<std::shared_ptr<model::MovieDatabase>>& rows, std::int32_t selected);

// The row is a shared playlist whose videos are still arriving.
[[nodiscard]] bool row_is_connecting(const model::MovieDatabase& row);

// The absolute rows whose bands meet the visible height at a scroll offset,
// first to last, both included. Bands go on the even ones.
struct BandRows {
    std::int32_t first { 0 };
    std::int32_t last { -1 };
};
[[nodiscard]] BandRows band_rows(std::int32_t scroll, std::int32_t visible_height, std::int32_t band_height);

// The list columns that meet the canvas: the first and the last index of
// the headings to paint, the first one's left edge, and the x of the
// separator on the last pixel column of each visible column in that range,
// except the column being dragged (dragged_column its index, -1 none).
struct ColumnRange {
    std::int32_t first { 0 };
    std::int32_t last { -1 };
    std::int32_t left { 0 };
    std::vector<std::int32_t> separators;
};
[[nodiscard]] ColumnRange list_column_range(const std::vector<model::ListBoxHeading>& headings,
    std::int32_t horizontal_scroll, std::int32_t canvas_width, std::int32_t dragged_column);
// The drag window's picture of one column: that column alone from x 0,
// without separators.
[[nodiscard]] ColumnRange single_column_range(std::int32_t dragged_column);

// The next step of the connecting animation: the list cycles through 0 to
// 3, the other views through 0 to 5 (0 shows no large dot).
[[nodiscard]] std::int32_t next_loading_step(std::int32_t step, bool list_view);

// The mouse held where the views can use it: x within the canvas's width;
// y at the canvas's top or bottom edge where the view cannot scroll
// further that way, else where the mouse is. Window coordinates.
struct CanvasBounds {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
};
struct MousePoint {
    std::int32_t x { 0 };
    std::int32_t y { 0 };
};
[[nodiscard]] MousePoint held_mouse_point(MousePoint mouse, const CanvasBounds& canvas, std::int32_t scroll,
    std::int32_t scroll_maximum);

}
