#pragma once

#include <cstdint>

namespace fw {

// An opaque RGB colour, each component 0 to 255. Transparency is never part
// of a colour: pictures carry it in their mask.
struct Color {
    std::uint8_t red { 0 };
    std::uint8_t green { 0 };
    std::uint8_t blue { 0 };

    friend bool operator==(const Color&, const Color&) = default;
};

// The framework's RGB(r, g, b); components outside 0 to 255 are clamped.
[[nodiscard]] Color RGB(int red, int green, int blue);

// Grey n: RGB(n, n, n).
[[nodiscard]] Color grey(int level);

}
