#pragma once

#include "model/ListBoxHeading.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace movarn::ui {

// Where the items of the browser lie for a press, in each view: which video
// a point hits and where the rating stars of that video are. Points are in
// canvas coordinates; the scroll values turn them into content coordinates.

// The thumbnail grid as the layout left it.
struct GridGeometry {
    std::int32_t thumbnail_size { 0 };   // T, the picture box's width
    std::int32_t columns { 0 };          // NumMoviesX
    std::int32_t content_width { 0 };    // MainCanvas_content_width
    std::int32_t caption { 0 };          // the height under the picture box
    std::int32_t scroll_x { 0 };
    std::int32_t scroll_y { 0 };
    std::int32_t videos { 0 };
};

struct GridHit {
    // From 1; -1 when the point lies on no video's cell.
    std::int32_t position { -1 };
    std::int32_t row { 0 };
    // The cell's left edge in content coordinates and its top in canvas
    // coordinates.
    double cell_left { 0 };
    std::int32_t cell_top { 0 };
};

[[nodiscard]] GridHit grid_hit(const GridGeometry& grid, int x, int y);

// Where a picture of that size is drawn in the box of a thumbnail width:
// centred at its own size when it fits, else scaled down to fit.
struct PictureBox {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    double width { 0 };
    double height { 0 };
};
[[nodiscard]] PictureBox picture_in_box(double width, double height, std::int32_t thumbnail_size);

// The row or item of the list and gallery that a content height falls in,
// for bands of that height: from 1, -1 outside 1 ... videos.
[[nodiscard]] std::int32_t band_hit(std::int32_t content_y, std::int32_t band, std::int32_t videos);

// The star strip under a point: its left edge (canvas x) and the star the
// point means, not yet held within 1 ... 5.
struct StarHit {
    std::int32_t strip_left { 0 };
    std::int32_t star { 0 };
};

[[nodiscard]] std::optional<StarHit> grid_stars(const GridGeometry& grid, const GridHit& hit, int x, int y);
[[nodiscard]] std::optional<StarHit> list_stars(
    const std::vector<model::ListBoxHeading>& columns, std::int32_t scroll_x, int x);
[[nodiscard]] std::optional<StarHit> gallery_stars(
    std::int32_t canvas_width, std::int32_t item_height, std::int32_t position, std::int32_t scroll_y, int x, int y);

// The rating a drag along the stars gives at x: 14 pixels a star from the
// strip's left edge, 0 at or left of it, at most 5.
[[nodiscard]] std::int32_t dragged_rating(int x, std::int32_t strip_left);

}
