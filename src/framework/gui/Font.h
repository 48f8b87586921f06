#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The text style of a Graphics or a control. The name "System" (or an empty
// name) stands for the desktop's interface font (Desktop::system_font_family).
// Sizes are in pixels: the program's layouts were made where a point was a
// pixel, so text of size 11 is 11 pixels high on every screen. Size 0 means
// default_text_size.
struct FontSpec {
    std::string name { "System" };
    double size { 0 };
    bool bold { false };
    bool italic { false };
    bool underline { false };

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr int default_text_size = 12;

// The width in pixels of the text drawn in that style, as Graphics'
// StringWidth measures it, for code that measures without drawing (an
// implementation of a text-measuring interface that non-window code is
// given). Needs the application object.
[[nodiscard]] double string_width(std::string_view text, const FontSpec& font);

// The names of the installed font families, in the desktop's order.
[[nodiscard]] std::vector<std::string> font_families();

}
