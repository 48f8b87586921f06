#pragma once

#include "framework/gui/StaticText.h"

#include <string>
#include <string_view>

namespace movarn::ui {

// A label that shortens its text to its width when the text is set: cut at
// the end with "...", or with truncate_center in the middle, so that names
// that differ only at their end stay apart. The text is fitted once, at
// set_text; a later change of width or size does not fit it again.
//
// Widths are measured with the program's text measure at the label's size,
// not in the label's own font; a middle cut is measured plain even in a
// bold label.
class StaticText_truncator : public fw::StaticText {
public:
    bool truncate_center { false };

    // Fits the whole text and shows the result.
    void set_text(std::string_view full);
    // What the label shows: the fitted text, with its "..." when cut.
    [[nodiscard]] const std::string& text() const;
};

}
