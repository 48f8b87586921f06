#include "framework/gui/backend/QtConvert.h"

#include "framework/base/Saturate.h"
#include "framework/text/Text.h"

#include <algorithm>

namespace fw::backend {

Color from_qcolor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

QFont qt_font(const FontSpec& wanted)
{
    const bool system = wanted.name.empty() || text::equals_ci(wanted.name, "System");
    QFont font(to_qstring(system ? desktop().system_font_family() : wanted.name));
    const int pixels = wanted.size > 0 ? saturating_round<int>(wanted.size) : default_text_size;
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

ModifierKeys modifier_keys_from(Qt::KeyboardModifiers modifiers)
{
    return { modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
        modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::MetaModifier) };
}

}
