#include "framework/gui/Color.h"

#include <algorithm>

namespace fw {

namespace {

std::uint8_t component(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}

Color RGB(int red, int green, int blue)
{
    return { component(red), component(green), component(blue) };
}

Color grey(int level)
{
    return RGB(level, level, level);
}

}
