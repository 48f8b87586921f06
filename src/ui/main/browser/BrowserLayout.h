#pragma once

#include <cstdint>

namespace movarn::ui {

// The gap around the items of the thumbnail grid, and the height-to-width
// ratio of video pictures.
inline constexpr std::int32_t MovieBorder = 15;
inline constexpr double screenRatio = 0.75;

struct ThumbnailGrid {
    std::int32_t columns { 1 };
    std::int32_t thumbnail_size { 0 };
    // Whether the stretched size replaced the slider's value.
    bool stretched { false };
};

// The thumbnail grid for a content width and the size slider's value: as
// many columns as the slider's size allows (at least one, also where not
// even one fits), and the size stretched toward the width at which those
// columns fill the row by ratio (0: the slider's value, 1: filled), never
// past the slider's maximum.
[[nodiscard]] ThumbnailGrid thumbnail_grid(std::int32_t width, std::int32_t slider, std::int32_t slider_maximum,
    double ratio);

// The content height of the grid for n videos under captions of that height.
[[nodiscard]] double thumbnail_grid_height(std::int32_t videos, const ThumbnailGrid& grid, std::int32_t caption);

}
