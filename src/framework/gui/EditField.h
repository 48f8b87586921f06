#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/Font.h"

#include <string>

namespace fw {

// The desktop's text field, one line or (made with multiline true) several.
// KeyDown sees each key first; answering true keeps it from the field.
// TextChange comes at every change of the text, by the user or the program.
class EditField : public Control {
public:
    explicit EditField(bool multiline = false);

    [[nodiscard]] bool Multiline() const;
    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& text);
    [[nodiscard]] bool ReadOnly() const;
    void SetReadOnly(bool read_only);
    void set_font(const FontSpec& font);

    Event<void()> TextChange;

private:
    bool m_multiline;
};

}
