#pragma once

#include "framework/text/TextFunctions.h"
#include "framework/text/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace movarn::test {

// A text measure with no font: every character is half the text size wide
// (one pixel more in bold), lines are as high as the text size plus 2, and
// wrapping breaks between any two characters. Results are exact, so tests
// can place widths on the boundaries they test.
class FixedWidthMeasure final : public fw::TextMeasure {
public:
    void SetTextSize(double points) override { m_size = points; }
    void SetBold(bool bold) override { m_bold = bold; }

    [[nodiscard]] double character_width() const { return m_size / 2 + (m_bold ? 1 : 0); }
    [[nodiscard]] int line_height() const { return static_cast<int>(m_size) + 2; }

    [[nodiscard]] double StringWidth(std::string_view text) override
    {
        ++measurements;
        return static_cast<double>(fw::text::Len(text)) * character_width();
    }

    [[nodiscard]] int StringHeight(std::string_view text, int wrap_width) override
    {
        ++measurements;
        const auto per_line = std::max(1.0, std::floor(wrap_width / character_width()));
        const auto lines = std::max(1.0, std::ceil(static_cast<double>(fw::text::Len(text)) / per_line));
        return static_cast<int>(lines) * line_height();
    }

    int measurements { 0 };

private:
    double m_size { 12 };
    bool m_bold { false };
};

}
