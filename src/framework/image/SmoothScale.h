#pragma once

namespace fw {

class Picture;

// The picture scaled to width by height with smoothing between pixels, for
// photographs such as covers (drawing a picture stretched repeats pixels,
// which suits artwork). The mask is scaled alike. Sizes below 1 become 1.
[[nodiscard]] Picture SmoothScaled(const Picture& picture, int width, int height);

}
