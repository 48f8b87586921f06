#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Control.h"
#include "framework/gui/Font.h"

#include <string>

namespace fw {

// A label. Its text is drawn and measured like Graphics.DrawString in its
// font, so what fits in a Graphics fits in a label. Multiline labels wrap
// at their width; others stay on one line and are cut at the edge.
class StaticText : public Control {
public:
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    StaticText();

    [[nodiscard]] const std::string& Text() const;
    void SetText(std::string text);
    [[nodiscard]] const FontSpec& font() const;
    void set_font(const FontSpec& font);
    void SetTextFont(std::string name);
    void SetTextSize(double size);
    void SetBold(bool bold);
    [[nodiscard]] Color TextColor() const;
    void SetTextColor(Color color);
    [[nodiscard]] int TextAlign() const;
    void SetTextAlign(int alignment);
    [[nodiscard]] bool Multiline() const;
    void SetMultiline(bool multiline);

private:
    void draw(backend::Painting& painting) override;

    std::string m_text;
    FontSpec m_font;
    Color m_color { 0, 0, 0 };
    int m_alignment { AlignDefault };
    bool m_multiline { false };
};

}
