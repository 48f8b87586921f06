#include "ui/main/browser/BrowserHitTest.h"

#include "framework/base/Saturate.h"
#include "ui/main/browser/BrowserLayout.h"

#include <algorithm>
#include <cmath>

namespace movarn::ui {

namespace {

constexpr double kStarWidth = 14;
constexpr std::int32_t kRatingColumn = 3;

std::int32_t star_at(double from_strip_left)
{
    return fw::saturating_cast<std::int32_t>(std::ceil(from_strip_left / kStarWidth));
}

// A browser narrower than one thumbnail still lays its videos out in one
// column.
std::int32_t columns_of(const GridGeometry& grid) { return std::max(1, grid.columns); }

double gap_of(const GridGeometry& grid)
{
    const std::int32_t columns = columns_of(grid);
    return double(grid.content_width - grid.thumbnail_size * columns) / (columns + 1);
}

double picture_height(const GridGeometry& grid) { return grid.thumbnail_size * screenRatio; }

}

GridHit grid_hit(const GridGeometry& grid, int x, int y)
{
    const double size = grid.thumbnail_size;
    const double gap = gap_of(grid);
    const double caption = grid.caption;
    const double content_x = x + grid.scroll_x;
    const double content_y = y + grid.scroll_y;
    GridHit hit;
    hit.row = fw::saturating_cast<std::int32_t>(std::floor(content_y / (picture_height(grid) + caption + MovieBorder)));
    const auto column = fw::saturating_cast<std::int32_t>(std::floor(content_x / (size + gap)));
    hit.cell_left = std::trunc(column * (size + gap) + gap);
    hit.cell_top = fw::saturating_cast<std::int32_t>(
        std::trunc(hit.row * (picture_height(grid) + caption + MovieBorder) + MovieBorder - grid.scroll_y));
    const bool inside = hit.cell_left <= content_x && content_x < hit.cell_left + size && hit.cell_top <= y
        && y < hit.cell_top + picture_height(grid) + caption;
    if (inside && hit.row >= 0 && column >= 0) {
        const std::int64_t position = std::int64_t(hit.row) * columns_of(grid) + column + 1;
        if (position <= grid.videos)
            hit.position = static_cast<std::int32_t>(position);
    }
    return hit;
}

PictureBox picture_in_box(double width, double height, std::int32_t thumbnail_size)
{
    const double box_width = thumbnail_size;
    const double box_height = thumbnail_size * screenRatio;
    PictureBox box { 0, 0, width, height };
    if (!(width <= box_width && height <= box_height)) {
        const double scale = std::min(box_width / width, box_height / height);
        box.width = width * scale;
        box.height = height * scale;
    }
    box.left = fw::saturating_cast<std::int32_t>(std::trunc((box_width - box.width) / 2));
    box.top = fw::saturating_cast<std::int32_t>(std::trunc((box_height - box.height) / 2));
    return box;
}

std::int32_t band_hit(std::int32_t content_y, std::int32_t band, std::int32_t videos)
{
    if (band <= 0)
        return -1;
    const auto position = fw::saturating_cast<std::int32_t>(std::ceil(double(content_y) / band));
    return position < 1 || position > videos ? -1 : position;
}

std::optional<StarHit> grid_stars(const GridGeometry& grid, const GridHit& hit, int x, int y)
{
    const double content_x = x + grid.scroll_x;
    const double strip_left = hit.cell_left + grid.thumbnail_size / 2.0 - 35;
    const double picture_and_caption = picture_height(grid) + grid.caption;
    const double row_top = hit.row * (picture_and_caption + MovieBorder);
    const bool on_strip = strip_left <= content_x && content_x < strip_left + 70
        && y + grid.scroll_y >= row_top + 2 + picture_and_caption && y < hit.cell_top + picture_and_caption;
    if (!on_strip)
        return std::nullopt;
    return StarHit { fw::saturating_cast<std::int32_t>(std::trunc(strip_left - grid.scroll_x)),
        star_at(content_x - strip_left) };
}

std::optional<StarHit> list_stars(const std::vector<model::ListBoxHeading>& columns, std::int32_t scroll_x, int x)
{
    std::int32_t left = -scroll_x;
    for (const model::ListBoxHeading& column : columns) {
        if (column.type == kRatingColumn) {
            if (!column.visible || !(left < x && x < left + column.width))
                return std::nullopt;
            const std::int32_t strip_left = left + 5;
            return StarHit { strip_left, star_at(x - strip_left) };
        }
        if (column.visible)
            left += column.width;
    }
    return std::nullopt;
}

std::optional<StarHit> gallery_stars(
    std::int32_t canvas_width, std::int32_t item_height, std::int32_t position, std::int32_t scroll_y, int x, int y)
{
    const std::int32_t strip_left = canvas_width - 78;
    const std::int64_t item_top = std::int64_t(item_height) * (position - 1);
    const std::int64_t content_y = std::int64_t(y) + scroll_y;
    if (!(strip_left <= x && x < canvas_width - 8 && item_top < content_y && content_y <= item_top + 20))
        return std::nullopt;
    return StarHit { strip_left, star_at(x - strip_left) };
}

std::int32_t dragged_rating(int x, std::int32_t strip_left)
{
    return std::clamp(star_at(double(x) - strip_left), 0, 5);
}

}
