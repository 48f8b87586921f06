#include "ui/artwork/Render.h"

#include "framework/base/Log.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Palette.h"

#include <algorithm>
#include <cmath>

namespace movarn::artwork {

namespace {

fw::Picture rendered(const Svg& drawing, std::optional<fw::Color> background)
{
    auto picture = fw::Picture::FromSVG(drawing.text(background), drawing.width(), drawing.height());
    if (!picture) {
        fw::log(fw::LogLevel::Error, "movarn.artwork", "cannot draw a picture: " + picture.error().message);
        return {};
    }
    return picture.value();
}

}

fw::Picture with_alpha(const Svg& drawing)
{
    return rendered(drawing, std::nullopt);
}

fw::Picture opaque(const Svg& drawing, fw::Color under)
{
    return rendered(drawing, under);
}

fw::Picture over_white(const Svg& drawing)
{
    return rendered(drawing, fw::RGB(255, 255, 255));
}

fw::Picture mask_of(const Svg& silhouette)
{
    // Over white, black and the greys of soft edges are the mask's levels;
    // white drawn over black cuts holes.
    return rendered(silhouette, colors::white);
}

fw::Picture mask_by_pixel(int width, int height, const std::function<double(int x, int y)>& opacity)
{
    fw::Picture mask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.SetPixel(x, y, fw::grey(255 - static_cast<int>(std::lround(255 * std::clamp(opacity(x, y), 0.0, 1.0)))));
    return mask;
}

fw::Picture shaped_by(fw::Picture picture, const fw::Picture& mask)
{
    if (picture && mask)
        picture.Mask().Graphics().DrawPicture(mask, 0, 0);
    return picture;
}

int lightened_level(int level)
{
    return level + (255 - level) / 2;
}

void lighten(const fw::Picture& picture, const std::function<void()>& after_pixel, const std::function<void()>& after_column)
{
    fw::Picture target = picture;
    for (int x = 0; x < target.Width(); ++x) {
        for (int y = 0; y < target.Height(); ++y) {
            const int level = lightened_level(target.Pixel(x, y).red);
            target.SetPixel(x, y, fw::grey(level));
            if (after_pixel)
                after_pixel();
        }
        if (after_column)
            after_column();
    }
}

fw::Picture lightened(const fw::Picture& mask)
{
    if (!mask)
        return {};
    fw::Picture copy(mask.Width(), mask.Height());
    copy.Graphics().DrawPicture(mask, 0, 0);
    lighten(copy);
    return copy;
}

}
