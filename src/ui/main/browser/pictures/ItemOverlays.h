#pragma once

#include "framework/gui/Picture.h"

#include <cstdint>

namespace fw {
class Graphics;
}

namespace movarn::ui {

struct BrowserPicturesState;
struct BadgeOrigin;

// The translucent pictures the item pictures draw their name bands and
// badges with, made on first use and kept for the window's life: black at
// opacity 105/255 for the name band (1 x 1, drawn stretched); a black and a
// white rounded badge at opacity 155/255 (12 x 13, drawn in three slices).
[[nodiscard]] const fw::Picture& names_overlay(BrowserPicturesState& pictures);
[[nodiscard]] const fw::Picture& formats_overlay(BrowserPicturesState& pictures);
[[nodiscard]] const fw::Picture& lengths_overlay(BrowserPicturesState& pictures);

// A badge for a text of that width from an overlay: its left cap, its
// middle stretched to text_width - 6 and its right cap, from origin + 3.
void draw_badge(fw::Graphics& g, const fw::Picture& overlay, const BadgeOrigin& origin, std::int32_t text_width);

}
