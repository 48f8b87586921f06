#pragma once

namespace fw {
class Graphics;
class Picture;
}

namespace movarn::ui {

struct BrowserPicturesState;

// Pieces that the thumbnail cells and the gallery items draw alike.

// The drop shadow around a thumbnail drawn at (x, y), width x height: eight
// slices of the shadow artwork, the sides stretched along the thumbnail,
// each overlapping its outermost pixel row or column by one. Drawn with the
// graphics' renderer as it is set.
void draw_thumbnail_shadow(fw::Graphics& g, int x, int y, int width, int height);

// The translucent black drawn stretched into the band behind a name (1 x 1,
// opacity 105/255), and the dark rounded tag behind a format name (12 x 13,
// opacity 155/255 inside a rounded rectangle with corner arcs 4 x 4): made
// on first use and kept for the window's life.
[[nodiscard]] const fw::Picture& names_overlay(BrowserPicturesState& pictures);
[[nodiscard]] const fw::Picture& formats_overlay(BrowserPicturesState& pictures);

}
