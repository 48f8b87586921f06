#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"
#include "framework/gui/Font.h"

#include <string>

namespace fw {

// The desktop's text field, one line or (made with multiline true) several.
// KeyDown sees each key first; answering true keeps it from the field.
// TextChange comes at every change of the text, by the user or the program;
// SelChange at every move of the caret or change of the selection.
//
// Positions and lengths count characters (Unicode code points) of Text,
// never bytes. Setting SelStart puts the caret there with nothing selected;
// SelLength then selects from SelStart on. Setting SelText replaces the
// selection and leaves the caret after the new text.
//
// The field keeps no typing history of its own and has no menu of its own:
// the keys of undo, redo, cut, copy, paste and select all do nothing in it
// unless its owner's KeyDown or the program's menus take them, and it never
// claims them ahead of the menus' keys. A middle click pastes the desktop's
// selection as text that was not typed.
class EditField : public Control {
public:
    explicit EditField(bool multiline = false);

    [[nodiscard]] bool Multiline() const;
    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& text);
    // A single-line field that shows its characters as dots; a multiline
    // field always shows its text.
    [[nodiscard]] bool Password() const;
    void SetPassword(bool hidden);
    [[nodiscard]] bool ReadOnly() const;
    void SetReadOnly(bool read_only);

    [[nodiscard]] int SelStart() const;
    void SetSelStart(int start);
    [[nodiscard]] int SelLength() const;
    void SetSelLength(int length);
    [[nodiscard]] std::string SelText() const;
    void SetSelText(const std::string& text);
    void SelectAll();

    // The first line shown (several lines only; a one-line field answers 0)
    // and the horizontal scroll in pixels.
    [[nodiscard]] int ScrollPosition() const;
    void SetScrollPosition(int line);
    [[nodiscard]] int ScrollPositionX() const;
    void SetScrollPositionX(int pixels);

    // The most characters typing and pasting may leave in a one-line field;
    // 0 for no limit.
    [[nodiscard]] int LimitText() const;
    void SetLimitText(int characters);

    [[nodiscard]] Color TextColor() const;
    void SetTextColor(Color color);

    [[nodiscard]] const FontSpec& font() const;
    void set_font(const FontSpec& font);
    [[nodiscard]] double TextSize() const;
    void SetTextSize(double size);
    [[nodiscard]] const std::string& TextFont() const;
    void SetTextFont(const std::string& name);
    [[nodiscard]] bool Bold() const;
    void SetBold(bool bold);
    [[nodiscard]] bool Italic() const;
    void SetItalic(bool italic);
    [[nodiscard]] bool Underline() const;
    void SetUnderline(bool underline);

    // The character position nearest to a point in the field's pixels.
    [[nodiscard]] int CharPosAtXY(int x, int y) const;

    Event<void()> TextChange;
    Event<void()> SelChange;

protected:
    virtual void Event_TextChange();
    virtual void Event_SelChange();

private:
    bool m_multiline;
    int m_limit_text { 0 };
    Color m_text_color { 0, 0, 0 };
    FontSpec m_font;
};

}
