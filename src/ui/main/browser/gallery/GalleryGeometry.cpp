#include "ui/main/browser/gallery/GalleryGeometry.h"

#include "framework/base/Saturate.h"

#include <algorithm>
#include <cmath>

namespace movarn::ui {

BoxPlacement place_in_box(std::int32_t box_width, double box_height, std::int32_t width, std::int32_t height)
{
    BoxPlacement place;
    if (width > box_width || height > box_height)
        place.scale = std::min(static_cast<double>(box_width) / width, box_height / height);
    const double drawn_width = width * place.scale;
    const double drawn_height = height * place.scale;
    place.x_offset = fw::saturating_cast<std::int32_t>((box_width - drawn_width) / 2);
    place.y_offset = fw::saturating_cast<std::int32_t>((box_height - drawn_height) / 2);
    place.width = fw::saturating_cast<std::int32_t>(drawn_width);
    place.height = fw::saturating_cast<std::int32_t>(drawn_height);
    return place;
}

bool gallery_picture_reusable(std::int32_t picture_width, std::int32_t canvas_width)
{
    return picture_width >= canvas_width && picture_width <= canvas_width + 100;
}

std::int32_t gallery_picture_width(std::int32_t canvas_width)
{
    return canvas_width + 100;
}

GalleryRows visible_gallery_rows(std::int32_t scroll, std::int32_t visible_height, std::int32_t row_height,
    std::int32_t last_position)
{
    if (row_height <= 0)
        return {};
    const double pitch = row_height;
    GalleryRows rows;
    rows.first = fw::saturating_cast<std::int32_t>(std::floor(scroll / pitch));
    rows.last = std::min(fw::saturating_cast<std::int32_t>(std::ceil((scroll + static_cast<double>(visible_height)) / pitch)),
        last_position);
    return rows;
}

}
