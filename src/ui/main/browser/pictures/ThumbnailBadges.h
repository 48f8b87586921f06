#pragma once

#include "framework/gui/Picture.h"

#include <cstdint>

namespace fw {
class Graphics;
}

namespace movarn::ui {

struct BrowserPicturesState;
struct BadgeOrigin;

// The white rounded badge behind a thumbnail's length, at opacity 155/255
// (12 x 13, the shape of the format badge's overlay), made on first use and
// kept for the window's life.
[[nodiscard]] const fw::Picture& lengths_overlay(BrowserPicturesState& pictures);

// A badge for a text of that width from a 12 x 13 overlay: its left cap, its
// middle stretched to text_width - 6 and its right cap, from origin + 3.
void draw_badge(fw::Graphics& g, const fw::Picture& overlay, const BadgeOrigin& origin, std::int32_t text_width);

}
