#pragma once

#include "framework/gui/Picture.h"

#include <algorithm>

namespace movarn::test {

// The lowest and the highest red level in a rectangle of a picture: where
// grey text is drawn over a plain ground, its full-strength strokes show
// the text's colour.
inline int darkest_red(const fw::Picture& picture, int left, int top, int width, int height)
{
    int level = 255;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            level = std::min<int>(level, picture.Pixel(x, y).red);
    return level;
}

inline int brightest_red(const fw::Picture& picture, int left, int top, int width, int height)
{
    int level = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            level = std::max<int>(level, picture.Pixel(x, y).red);
    return level;
}

}
