#include "ui/main/browser/pictures/ThumbnailCellGeometry.h"

#include "ui/main/browser/BrowserLayout.h"

#include <algorithm>

namespace movarn::ui {

std::int32_t cell_picture_height(std::int32_t size, std::int32_t caption)
{
    return static_cast<std::int32_t>(size * screenRatio + caption + 4);
}

CellImage cell_image(std::int32_t size, std::int32_t picture_width, std::int32_t picture_height)
{
    const double box_height = size * screenRatio;
    CellImage image;
    if (picture_width <= size && !(box_height < picture_height)) {
        image.width = picture_width;
        image.height = picture_height;
    } else {
        image.scale = std::min(static_cast<double>(size) / std::max(picture_width, 1),
            box_height / std::max(picture_height, 1));
        image.width = std::max(1, static_cast<std::int32_t>(image.scale * picture_width));
        image.height = std::max(1, static_cast<std::int32_t>(image.scale * picture_height));
    }
    image.x = static_cast<std::int32_t>((size - image.scale * picture_width) / 2 + 3);
    image.y = static_cast<std::int32_t>((box_height - image.scale * picture_height) / 2);
    return image;
}

bool badge_outside(const CellImage& image, std::int32_t picture_width, std::int32_t picture_height,
    std::int32_t text_width)
{
    return image.scale * picture_width < text_width + 10 || image.scale * picture_height < 18;
}

BadgeOrigin format_badge_origin(std::int32_t size, const CellImage& image, bool outside, std::int32_t text_width)
{
    if (outside)
        return { size - text_width - 6, -2 };
    return { image.x + image.width - text_width - 10, image.y };
}

BadgeOrigin length_badge_origin(const CellImage& image, bool outside)
{
    if (outside)
        return { 1, -2 };
    return { image.x, image.y };
}

BadgeOrigin format_badge_clear_of_length(BadgeOrigin format, std::int32_t format_width, BadgeOrigin length,
    std::int32_t length_width)
{
    constexpr std::int32_t gap = 2;
    constexpr std::int32_t height = 13;
    // A badge spans x + 3 to x + text width + 7 (its caps included) and
    // y + 3 to y + 16.
    const bool across = format.x + 3 < length.x + length_width + 7 + gap
        && length.x + 3 < format.x + format_width + 7 + gap;
    const bool down = format.y < length.y + height + gap && length.y < format.y + height + gap;
    if (across && down)
        format.y = length.y + height + gap;
    return format;
}

std::int32_t rating_left(std::int32_t size, std::int32_t rating)
{
    return static_cast<std::int32_t>(size / 2.0 - 7.0 * rating) + 3;
}

std::int32_t strip_stars_left(std::int32_t size)
{
    return static_cast<std::int32_t>(size / 2.0 - 35) + 5;
}

}
