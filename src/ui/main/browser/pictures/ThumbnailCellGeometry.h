#pragma once

#include <cstdint>

namespace movarn::ui {

// Where a thumbnail cell picture puts its parts: the cell is size + 6 wide,
// the thumbnail box size wide and size x 0.75 high from x 3.

// The cell picture's height under captions of that height.
[[nodiscard]] std::int32_t cell_picture_height(std::int32_t size, std::int32_t caption);

// The thumbnail inside its box: centred at its own size when it fits, else
// scaled down by the smaller ratio, never enlarged. A side that scaling
// would make 0 pixels gets 1.
struct CellImage {
    std::int32_t x { 0 };
    std::int32_t y { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    double scale { 1 };
};
[[nodiscard]] CellImage cell_image(std::int32_t size, std::int32_t picture_width, std::int32_t picture_height);

// A badge over a thumbnail goes to the cell's top edge when the drawn
// thumbnail is too small to hold it.
[[nodiscard]] bool badge_outside(const CellImage& image, std::int32_t picture_width, std::int32_t picture_height,
    std::int32_t text_width);

// The origin a badge's slices and text are placed from: the format and
// size badge in the top right corner, the length badge in the top left.
struct BadgeOrigin {
    std::int32_t x { 0 };
    std::int32_t y { 0 };
};
[[nodiscard]] BadgeOrigin format_badge_origin(std::int32_t size, const CellImage& image, bool outside,
    std::int32_t text_width);
[[nodiscard]] BadgeOrigin length_badge_origin(const CellImage& image, bool outside);

// The format badge's origin, moved under the length badge when the two
// would touch (a long length such as 1:18:59 beside a size such as
// 1920 x 1080, or a format badge moved to the cell's top edge above a
// length badge left on the thumbnail): each badge spans its text's
// measured width + 10 and is 13 high.
[[nodiscard]] BadgeOrigin format_badge_clear_of_length(BadgeOrigin format, std::int32_t format_width,
    BadgeOrigin length, std::int32_t length_width);

// The left edge of a row of rating stars centred under the thumbnail.
[[nodiscard]] std::int32_t rating_left(std::int32_t size, std::int32_t rating);

// The rating strip of a selected cell: (size + 10) x 20; its stars' left.
[[nodiscard]] std::int32_t strip_stars_left(std::int32_t size);

}
