#pragma once

#include <cstdint>

namespace movarn::ui {

// A rectangle in pixels, handed around by drawing code. Values are kept as
// given: a negative width or height is not turned round.
class RectBounds {
public:
    RectBounds() = default;
    RectBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
        : left(left), top(top), width(width), height(height)
    {
    }

    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
};

}
