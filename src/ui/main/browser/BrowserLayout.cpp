#include "ui/main/browser/BrowserLayout.h"

#include "framework/base/Saturate.h"

#include <algorithm>
#include <cmath>

namespace movarn::ui {

namespace {

std::int32_t columns_for(std::int32_t width, std::int32_t size)
{
    // One column where not even one fits: the count divides below.
    return std::max(1, fw::saturating_cast<std::int32_t>(std::floor(double(width - MovieBorder) / double(size + MovieBorder))));
}

}

ThumbnailGrid thumbnail_grid(std::int32_t width, std::int32_t slider, std::int32_t slider_maximum, double ratio)
{
    ThumbnailGrid grid;
    grid.thumbnail_size = slider;
    grid.columns = columns_for(width, slider);
    const auto filling
        = fw::saturating_cast<std::int32_t>(std::floor(double(width - MovieBorder) / grid.columns) - MovieBorder);
    std::int32_t stretched = fw::saturating_cast<std::int32_t>(slider + (filling - slider) * ratio);
    const std::int32_t columns_stretched = columns_for(width, stretched);
    stretched = std::min(stretched, slider_maximum);
    if (columns_stretched == grid.columns && stretched != grid.thumbnail_size) {
        grid.thumbnail_size = stretched;
        grid.stretched = true;
    }
    return grid;
}

double thumbnail_grid_height(std::int32_t videos, const ThumbnailGrid& grid, std::int32_t caption)
{
    const double rows = std::ceil(double(videos) / grid.columns);
    return rows * (grid.thumbnail_size * screenRatio + caption + MovieBorder) + MovieBorder;
}

}
