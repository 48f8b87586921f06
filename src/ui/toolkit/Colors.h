#pragma once

#include "framework/gui/Color.h"

#include <cstdint>

// Colour arithmetic in hue, saturation and lightness, each a fraction from
// 0 to 1 (hue 0 and 1 are both red, 1/3 green, 2/3 blue). Reals become
// channels by truncation toward zero; values outside the ranges clamp.
namespace movarn::Colors {

[[nodiscard]] fw::Color HSL(float hue, float saturation, float lightness);
// One channel of HSL, from the two lightness bounds and the channel's hue.
[[nodiscard]] std::uint8_t hueToRGB(float p, float q, float t);
void getHSL(fw::Color color, float& hue, float& saturation, float& lightness);

// The look of a colour on a disabled control: less saturated and 30 % of
// the way toward white.
[[nodiscard]] fw::Color disabled(fw::Color color);
// The colour laid over below with an opacity from 0 (below shows) to 255.
[[nodiscard]] fw::Color covered(fw::Color color, fw::Color below, std::int32_t opacity);
// The blend at t (0 to 1) from the colour to another, taking hue the
// shorter way round the colour circle.
[[nodiscard]] fw::Color interpolated(fw::Color color, fw::Color other, double t);

}
