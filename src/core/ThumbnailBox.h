#pragma once

#include <algorithm>

namespace movarn::core {

// The height-to-width ratio of the browser's pictures.
inline constexpr double kScreenRatio = 0.75;

struct ThumbnailSize {
    int width { 0 };
    int height { 0 };

    friend bool operator==(const ThumbnailSize&, const ThumbnailSize&) = default;
};

// The size a video's thumbnail is made at from a picture of the given size:
// the picture's proportions in a box 240 wide and 3/4 as high, or 500 wide
// for a video without a picture of its own (its cover is shown larger). The
// box's width is filled unless the picture is taller than the box, and
// smaller pictures are enlarged. Fractions are dropped; neither side falls
// below 1, and a picture without a size fills the box.
[[nodiscard]] constexpr ThumbnailSize thumbnail_box(int picture_width, int picture_height, bool video_has_picture)
{
    int width = video_has_picture ? 240 : 500;
    if (picture_width < 1 || picture_height < 1)
        return { width, static_cast<int>(width * kScreenRatio) };
    const double ratio = static_cast<double>(picture_height) / picture_width;
    int height = static_cast<int>(std::min(width * ratio, 1e9));
    if (width * kScreenRatio < height) {
        height = static_cast<int>(width * kScreenRatio);
        width = static_cast<int>(height / ratio);
    }
    return { std::max(width, 1), std::max(height, 1) };
}

}
