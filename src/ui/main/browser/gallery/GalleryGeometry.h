#pragma once

#include <cstdint>

// The gallery's geometry as plain arithmetic, so that painting and the
// item builder only read and draw.
namespace movarn::ui {

// Where a thumbnail w x h goes in a box box_width wide and box_height high:
// shrunk to fit when it does not, never enlarged, centred; the offsets are
// from the box's top left corner. A video without a thumbnail counts as a
// full box.
struct BoxPlacement {
    std::int32_t x_offset { 0 };
    std::int32_t y_offset { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    // The scale before fractions are dropped (1 when it fits).
    double scale { 1 };
};
[[nodiscard]] BoxPlacement place_in_box(std::int32_t box_width, double box_height, std::int32_t width,
    std::int32_t height);

// A kept item picture is drawn into again while the canvas is at most 100
// pixels narrower than it; a new one is made 100 pixels wider than the
// canvas.
[[nodiscard]] bool gallery_picture_reusable(std::int32_t picture_width, std::int32_t canvas_width);
[[nodiscard]] std::int32_t gallery_picture_width(std::int32_t canvas_width);

// The positions of the rows that meet the visible height at a scroll
// offset, first to last, both included; none when last < first.
struct GalleryRows {
    std::int32_t first { 0 };
    std::int32_t last { -1 };
};
[[nodiscard]] GalleryRows visible_gallery_rows(std::int32_t scroll, std::int32_t visible_height,
    std::int32_t row_height, std::int32_t last_position);

}
