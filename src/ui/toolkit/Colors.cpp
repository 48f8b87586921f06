#include "ui/toolkit/Colors.h"

#include "framework/base/Saturate.h"

#include <algorithm>
#include <cmath>

namespace movarn::Colors {

namespace {

// The thirds are these doubles, so that results match to the last channel.
constexpr double one_third = 0.3333333333333333;
constexpr double two_thirds = 0.6666666666666666;

std::uint8_t channel(double fraction)
{
    return fw::saturating_cast<std::uint8_t>(fraction * 255);
}

std::uint8_t weighted(int top, float top_weight, int below, float below_weight)
{
    return fw::saturating_cast<std::uint8_t>(top * static_cast<double>(top_weight) + below * static_cast<double>(below_weight));
}

}

fw::Color HSL(float hue, float saturation, float lightness)
{
    if (saturation == 0) {
        const std::uint8_t grey = channel(lightness);
        return { grey, grey, grey };
    }
    const float q = lightness <= 0.5f ? lightness * (1 + saturation) : (lightness + saturation) - lightness * saturation;
    const float p = 2 * lightness - q;
    return {
        hueToRGB(p, q, static_cast<float>(hue + one_third)),
        hueToRGB(p, q, hue),
        hueToRGB(p, q, static_cast<float>(hue - one_third)),
    };
}

std::uint8_t hueToRGB(float p, float q, float t)
{
    if (t < 0)
        t += 1;
    else if (t > 1)
        t -= 1;
    const float d = q - p;
    double v = p;
    if (6 * static_cast<double>(t) < 1)
        v = p + static_cast<double>(d) * t * 6;
    else if (2 * static_cast<double>(t) < 1)
        v = q;
    else if (3 * static_cast<double>(t) < 2)
        v = p + static_cast<double>(d) * (two_thirds - t) * 6;
    return channel(v);
}

void getHSL(fw::Color color, float& hue, float& saturation, float& lightness)
{
    const float r = color.red / 255.0f;
    const float g = color.green / 255.0f;
    const float b = color.blue / 255.0f;
    hue = 0;
    saturation = 0;
    const float max = std::max({ r, g, b });
    const float min = std::min({ r, g, b });
    lightness = (max + min) / 2;
    if (lightness <= 0)
        return;
    const float delta = max - min;
    saturation = delta;
    if (delta <= 0)
        return;
    saturation = lightness > 0.5f ? delta / (2 - max - min) : delta / (max + min);
    const float rr = (max - r) / delta;
    const float gg = (max - g) / delta;
    const float bb = (max - b) / delta;
    float sixths = 0;
    if (r == max)
        sixths = g == min ? 5 + bb : 1 - gg;
    else if (g == max)
        sixths = b == min ? 1 + rr : 3 - bb;
    else
        sixths = r == min ? 3 + gg : 5 - rr;
    hue = sixths / 6;
}

fw::Color disabled(fw::Color color)
{
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    getHSL(color, hue, saturation, lightness);
    return HSL(hue, static_cast<float>(saturation * 0.8), static_cast<float>((lightness - 1) * 0.7 + 1));
}

fw::Color covered(fw::Color color, fw::Color below, std::int32_t opacity)
{
    const float top_weight = opacity / 255.0f;
    const float below_weight = 1 - top_weight;
    return {
        weighted(color.red, top_weight, below.red, below_weight),
        weighted(color.green, top_weight, below.green, below_weight),
        weighted(color.blue, top_weight, below.blue, below_weight),
    };
}

fw::Color interpolated(fw::Color color, fw::Color other, double t)
{
    float h1 = 0;
    float s1 = 0;
    float l1 = 0;
    float h2 = 0;
    float s2 = 0;
    float l2 = 0;
    getHSL(color, h1, s1, l1);
    getHSL(other, h2, s2, l2);
    const double d = h2 - h1;
    double hue = h1 + d * t;
    if (std::abs(d) > 0.5 && h1 < h2) {
        hue = h1 + ((h2 - 1.0) - h1) * t;
        if (hue < 0)
            hue += 1;
    } else if (std::abs(d) > 0.5) {
        hue = h1 + ((h2 + 1.0) - h1) * t;
        if (hue > 1)
            hue -= 1;
    }
    return HSL(static_cast<float>(hue), static_cast<float>(s1 + (s2 - s1) * t), static_cast<float>(l1 + (l2 - l1) * t));
}

}
