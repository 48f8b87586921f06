#include "ui/toolkit/Colors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Colors = movarn::Colors;
using fw::Color;

namespace {

std::string text_of(Color c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

}

TEST(Colors, HSLGivesGreysAndPureHues)
{
    struct Case {
        float hue;
        float saturation;
        float lightness;
        Color expected;
    };
    const std::vector<Case> cases {
        { 0.0f, 0, 0.5f, { 127, 127, 127 } },
        { 0.3f, 0, 0.5f, { 127, 127, 127 } },
        { 0.9f, 0, 0.5f, { 127, 127, 127 } },
        { 0.0f, 0, 1.0f, { 255, 255, 255 } },
        { 0.0f, 1, 0.5f, { 255, 0, 0 } },
        { 1.0f, 1, 0.5f, { 255, 0, 0 } },
        { static_cast<float>(1.0 / 3), 1, 0.5f, { 0, 255, 0 } },
        { static_cast<float>(2.0 / 3), 1, 0.5f, { 0, 0, 255 } },
        { 0.0f, 1, 0.25f, { 127, 0, 0 } },
        { 0.0f, 1, 0.75f, { 255, 127, 127 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Colors::HSL(c.hue, c.saturation, c.lightness), c.expected)
            << c.hue << " " << c.saturation << " " << c.lightness;
}

TEST(Colors, GetHSLReadsHueSaturationAndLightness)
{
    struct Case {
        Color color;
        float hue;
        float saturation;
        float lightness;
    };
    const std::vector<Case> cases {
        { { 255, 255, 255 }, 0, 0, 1 },
        { { 0, 0, 0 }, 0, 0, 0 },
        // Red comes out at the top end of the circle, where hue 1 is red too.
        { { 255, 0, 0 }, 1, 1, 0.5f },
        { { 255, 128, 0 }, 128.0f / 1530, 1, 0.5f },
        { { 255, 128, 128 }, 1, 1, 383.0f / 510 },
        { { 0, 255, 0 }, 1.0f / 3, 1, 0.5f },
        { { 0, 0, 255 }, 2.0f / 3, 1, 0.5f },
        { { 255, 0, 255 }, 5.0f / 6, 1, 0.5f },
    };
    for (const auto& c : cases) {
        float hue = -1;
        float saturation = -1;
        float lightness = -1;
        Colors::getHSL(c.color, hue, saturation, lightness);
        EXPECT_FLOAT_EQ(hue, c.hue) << text_of(c.color);
        EXPECT_FLOAT_EQ(saturation, c.saturation) << text_of(c.color);
        EXPECT_FLOAT_EQ(lightness, c.lightness) << text_of(c.color);
    }
}

TEST(Colors, DisabledMovesTowardWhite)
{
    EXPECT_EQ(Colors::disabled({ 0, 0, 0 }), (Color { 76, 76, 76 }));
    EXPECT_EQ(Colors::disabled({ 255, 255, 255 }), (Color { 255, 255, 255 }));
    const Color red = Colors::disabled({ 255, 0, 0 });
    EXPECT_EQ(red.green, red.blue) << text_of(red);
    EXPECT_GT(red.red, red.green) << "still red, paler: " << text_of(red);
    EXPECT_GT(red.green, 0) << text_of(red);
}

TEST(Colors, CoveredLaysOneColourOverAnother)
{
    struct Case {
        Color top;
        Color below;
        int opacity;
        Color expected;
    };
    const std::vector<Case> cases {
        { { 255, 100, 7 }, { 0, 0, 0 }, 220, { 220, 86, 6 } },
        { { 255, 100, 7 }, { 0, 0, 0 }, 255, { 255, 100, 7 } },
        { { 255, 100, 7 }, { 10, 20, 30 }, 0, { 10, 20, 30 } },
        { { 200, 0, 0 }, { 0, 0, 200 }, 128, { 100, 0, 99 } },
        // Opacities out of range clamp each channel instead of wrapping.
        { { 255, 255, 255 }, { 0, 0, 0 }, 300, { 255, 255, 255 } },
        { { 255, 255, 255 }, { 0, 0, 0 }, -30, { 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Colors::covered(c.top, c.below, c.opacity), c.expected) << text_of(c.top) << " over " << text_of(c.below) << " at " << c.opacity;
}

TEST(Colors, OutOfRangeLightnessClamps)
{
    EXPECT_EQ(Colors::HSL(0, 0, 1.5f), (Color { 255, 255, 255 }));
    EXPECT_EQ(Colors::HSL(0, 0, -0.5f), (Color { 0, 0, 0 }));
    EXPECT_EQ(Colors::HSL(0, 1, 1.5f), (Color { 255, 255, 255 }));
    EXPECT_EQ(Colors::hueToRGB(0, 2, 0.5f), 255);
}

TEST(Colors, InterpolatedTakesTheShorterWayRoundTheHues)
{
    const auto hue_of = [](Color c) {
        float hue = 0;
        float saturation = 0;
        float lightness = 0;
        Colors::getHSL(c, hue, saturation, lightness);
        return hue;
    };
    const Color magenta_red = Colors::HSL(0.9f, 1, 0.5f);
    const Color orange = Colors::HSL(0.1f, 1, 0.5f);
    const Color middle = Colors::interpolated(magenta_red, orange, 0.5);
    EXPECT_EQ(middle.red, 255) << text_of(middle);
    EXPECT_LE(middle.green, 2) << "through red, not through cyan: " << text_of(middle);
    EXPECT_LE(middle.blue, 2) << text_of(middle);

    struct Case {
        Color from;
        Color to;
        double t;
        float hue;
    };
    const std::vector<Case> cases {
        { magenta_red, orange, 0.25, 0.95f },
        { orange, magenta_red, 0.25, 0.05f },
        { Color { 0, 255, 0 }, Color { 0, 0, 255 }, 0.5, 0.5f },
        { Color { 0, 0, 255 }, Color { 0, 255, 0 }, 0.25, 7.0f / 12 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(hue_of(Colors::interpolated(c.from, c.to, c.t)), c.hue, 0.01)
            << text_of(c.from) << " to " << text_of(c.to) << " at " << c.t;
}

TEST(Colors, InterpolatedEndsAtBothColours)
{
    const std::vector<std::pair<Color, Color>> pairs {
        { { 255, 0, 0 }, { 0, 0, 255 } },
        { { 12, 200, 90 }, { 240, 240, 240 } },
        { { 0, 0, 0 }, { 200, 100, 50 } },
        { { 128, 64, 32 }, { 10, 10, 200 } },
    };
    const auto close = [](Color a, Color b) {
        return std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1 && std::abs(a.blue - b.blue) <= 1;
    };
    for (const auto& [from, to] : pairs) {
        EXPECT_PRED2(close, Colors::interpolated(from, to, 0), from) << text_of(from);
        EXPECT_PRED2(close, Colors::interpolated(from, to, 1), to) << text_of(to);
    }
}
