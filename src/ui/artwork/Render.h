#pragma once

#include "framework/gui/Picture.h"
#include "ui/artwork/Svg.h"

#include <functional>

namespace movarn::artwork {

// The ways a drawing becomes a picture of the catalogue. A picture whose
// shape comes from a mask picture is drawn opaque over the colour of its
// edge, so that the mask alone decides which pixels show and its soft edge
// never lets a foreign colour through; a mask is the same outline in black
// on white.

// Where the drawing leaves pixels transparent, the picture's mask hides them.
[[nodiscard]] fw::Picture with_alpha(const Svg& drawing);
// Every pixel covered: first the colour, then the drawing. No mask.
[[nodiscard]] fw::Picture opaque(const Svg& drawing, fw::Color under);
// Drawn over pure white, for pictures whose white is keyed out; the
// drawing itself must not use pure white.
[[nodiscard]] fw::Picture over_white(const Svg& drawing);
// A mask, drawn in black and white: black shows, white (the background,
// or white drawn over black) hides, greys of soft edges show in part.
[[nodiscard]] fw::Picture mask_of(const Svg& silhouette);

// A mask made pixel by pixel from how much of each pixel shows, 0 to 1.
[[nodiscard]] fw::Picture mask_by_pixel(int width, int height, const std::function<double(int x, int y)>& opacity);
// The picture with the mask drawn into its own mask (in place).
fw::Picture shaped_by(fw::Picture picture, const fw::Picture& mask);

// A grey level moved half-way to white, rounded down: 0 gives 127, 255
// stays 255. Disabled masks are the enabled ones lightened so.
[[nodiscard]] int lightened_level(int level);
// Each pixel of a grey picture (its red component) lightened, column by
// column from the left; after_pixel and after_column run between them.
void lighten(const fw::Picture& picture, const std::function<void()>& after_pixel = {},
    const std::function<void()>& after_column = {});
// A lightened copy of a mask.
[[nodiscard]] fw::Picture lightened(const fw::Picture& mask);

}
