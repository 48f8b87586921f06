#pragma once

#include "core/TextWidthMeasure.h"
#include "framework/gui/Picture.h"

namespace movarn::drawing {

// Measures text with the graphics of a 1 x 1 picture, in the default font,
// so that no window is needed. The start-up makes one, keeps it for the
// run and installs it with core::set_text_width_measure; the texts the
// program fits then measure as the windows draw them.
class PictureTextMeasure final : public core::TextWidthMeasure {
public:
    PictureTextMeasure();

    [[nodiscard]] double string_width(std::string_view text, std::int32_t text_size, bool bold) const override;
    [[nodiscard]] double string_height(std::string_view text, std::int32_t text_size, bool bold, std::int32_t wrap_width) const override;

private:
    fw::Graphics& graphics(std::int32_t text_size, bool bold) const;

    fw::Picture m_surface;
};

}
