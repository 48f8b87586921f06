#include "ui/main/browser/ThumbnailResize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace movarn::ui {

double resize_start_for_press(double now, double ratio)
{
    return now - kThumbnailResizeSeconds * (1 - ratio) * (1 - ratio);
}

double resize_start_for_release(double now, double ratio)
{
    return now - kThumbnailResizeSeconds * ratio * ratio;
}

ResizeStep thumbnail_resize_step(double now, double start, bool pressing)
{
    const double t = std::clamp((now - start) / kThumbnailResizeSeconds, 0.0, 1.0);
    if (pressing) {
        const double ratio = 1 - std::sqrt(t);
        return { ratio, !(ratio > 0) };
    }
    const double ratio = std::sqrt(t);
    return { ratio, !(ratio < 1) };
}

int thumbnail_size_wheel_step(int deltaX, int deltaY)
{
    if (std::abs(deltaY) < std::abs(deltaX))
        return 2 * deltaX;
    return -2 * deltaY;
}

}
