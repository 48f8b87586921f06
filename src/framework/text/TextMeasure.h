#pragma once

#include <string_view>

namespace fw {

// Measures text the way the drawing code draws it, without a window: the
// graphics of an offscreen picture fill this in, tests use a fixed-width
// fake. The text size and bold stay as the last caller set them, so every
// caller sets both before it measures.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    virtual void SetTextSize(double points) = 0;
    virtual void SetBold(bool bold) = 0;

    // The width of the text on one line, in pixels.
    [[nodiscard]] virtual double StringWidth(std::string_view text) = 0;
    // The height of the text when wrapped at wrap_width pixels.
    [[nodiscard]] virtual int StringHeight(std::string_view text, int wrap_width) = 0;
};

}
