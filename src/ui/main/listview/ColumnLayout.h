#pragma once

#include "model/ListBoxHeading.h"

#include <array>
#include <cstdint>
#include <vector>

namespace movarn::ui {

// The list header's geometry: the columns laid out in order from
// -scroll (hidden columns take no room), and the fifteen resize handles,
// each 7 pixels wide and centred on its column's right edge.
inline constexpr int kResizeHandleCount = 15;
// Left or Top of a handle out of the user's reach.
inline constexpr int kParkedHandle = -1000000;

// The width of the visible columns together.
[[nodiscard]] int total_column_width(const std::vector<model::ListBoxHeading>& columns);

// Where each handle goes for a header at header_left, header_width wide,
// with the list scrolled sideways by scroll: handle i serves column i and
// stands at header_left + edge - 3 while its column is visible and its
// right edge lies more than 5 pixels inside the header; every other handle
// (a hidden column, an edge near or past a side, no column at all, or a
// hidden header) is parked.
[[nodiscard]] std::array<int, kResizeHandleCount> resize_handle_lefts(
    const std::vector<model::ListBoxHeading>& columns, int scroll, int header_left, int header_width,
    bool header_visible);

// Which ways a column's edge may still move at its width: the one-way
// cursors at the limits, none for a column of fixed width.
enum class ResizeWays { none, grow_only, shrink_only, both };
[[nodiscard]] ResizeWays resize_ways(const model::ListBoxHeading& column);

}
