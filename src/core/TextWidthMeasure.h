#pragma once

#include <cstdint>
#include <string_view>

namespace movarn::core {

// Measures text the way the program draws it (the framework's default font
// at a size, plain or bold), in pixels. The windowed start-up installs the
// real measure in the program context (the design's Variables.truncator);
// until then every text measures 0.
class TextWidthMeasure {
public:
    virtual ~TextWidthMeasure() = default;
    [[nodiscard]] virtual double string_width(std::string_view, std::int32_t /*text_size*/, bool /*bold*/) const
    {
        return 0;
    }
    // The height of the text wrapped at wrap_width pixels: its lines times
    // the line height.
    [[nodiscard]] virtual double string_height(std::string_view, std::int32_t /*text_size*/, bool /*bold*/,
        std::int32_t /*wrap_width*/) const
    {
        return 0;
    }
};

// The measure in use: fw::program_context().service<TextWidthMeasure>().
[[nodiscard]] const TextWidthMeasure& text_width_measure();

}
