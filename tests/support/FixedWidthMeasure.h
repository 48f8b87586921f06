#pragma once

#include "core/TextWidthMeasure.h"
#include "framework/text/TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace movarn::test {

// A text measure with no font: every character is half the text size wide
// (one pixel more in bold), lines are as high as the text size plus 2, and
// wrapping breaks between any two characters. Results are exact, so tests
// can place widths on the boundaries they test. It counts its measurements.
class FixedWidthMeasure final : public core::TextWidthMeasure {
public:
    [[nodiscard]] static double character_width(std::int32_t size, bool bold) { return size / 2.0 + (bold ? 1 : 0); }

    [[nodiscard]] double string_width(std::string_view text, std::int32_t size, bool bold) const override
    {
        ++measurements;
        return characters(text) * character_width(size, bold);
    }

    [[nodiscard]] double string_height(std::string_view text, std::int32_t size, bool bold, std::int32_t wrap_width) const override
    {
        ++measurements;
        const double per_line = std::max(1.0, std::floor(wrap_width / character_width(size, bold)));
        const double lines = std::max(1.0, std::ceil(characters(text) / per_line));
        return lines * (size + 2);
    }

    mutable int measurements { 0 };

private:
    [[nodiscard]] static double characters(std::string_view text)
    {
        return static_cast<double>(fw::text::character_boundaries(text).size() - 1);
    }
};

}
