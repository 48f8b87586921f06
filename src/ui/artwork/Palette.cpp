#include "ui/artwork/Palette.h"

#include "framework/gui/Desktop.h"

#include <cmath>

namespace movarn::artwork {

namespace {

double lightness(fw::Color color)
{
    return (0.299 * color.red + 0.587 * color.green + 0.114 * color.blue) / 255;
}

// White marks need a fill at least this dark.
constexpr double lightest_accent = 0.58;

fw::Color desktop_accent()
{
    const fw::Color highlight = fw::HighlightColor();
    const double level = lightness(highlight);
    if (level <= lightest_accent)
        return highlight;
    return mix(highlight, colors::black, 1 - lightest_accent / level);
}

Palette light(fw::Color accent)
{
    Palette p;
    p.accent = accent;
    p.accent_pressed = mix(accent, colors::black, 0.2);
    p.on_accent = colors::white;
    p.face = fw::RGB(0xfc, 0xfc, 0xfc);
    p.face_pressed = fw::RGB(0xdc, 0xdb, 0xd8);
    p.border = fw::RGB(0xbd, 0xbb, 0xb8);
    p.border_pressed = fw::RGB(0xa8, 0xa6, 0xa2);
    p.glyph = fw::RGB(0x3d, 0x38, 0x46);
    return p;
}

}

fw::Color mix(fw::Color from, fw::Color to, double amount)
{
    auto channel = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return fw::RGB(channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue));
}

Palette palette(Look look)
{
    switch (look) {
    case Look::Graphite: {
        // The active drawing in slate: the accent, and a hint of it in what
        // is pressed.
        Palette p = light(colors::slate);
        p.face_pressed = mix(p.face_pressed, colors::slate, 0.22);
        p.border_pressed = mix(p.border_pressed, colors::slate, 0.3);
        return p;
    }
    case Look::Inactive: {
        Palette p = light(mix(desktop_accent(), colors::white, 0.45));
        p.accent_pressed = p.accent;
        p.face = fw::RGB(0xfa, 0xfa, 0xfa);
        p.face_pressed = p.face;
        p.border = colors::grey_1;
        p.border_pressed = colors::grey_1;
        p.glyph = fw::RGB(0xa8, 0xa7, 0xa5);
        return p;
    }
    case Look::Active:
        break;
    }
    return light(desktop_accent());
}

}
