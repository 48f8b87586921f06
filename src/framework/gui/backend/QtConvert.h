#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Font.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace fw::backend {

[[nodiscard]] inline QColor to_qcolor(Color color) { return QColor(color.red, color.green, color.blue); }
[[nodiscard]] Color from_qcolor(const QColor& color);

[[nodiscard]] inline QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
[[nodiscard]] inline std::string from_qstring(const QString& text) { return text.toStdString(); }

// The Qt font of a text style: "System" becomes the desktop's interface
// font, sizes are pixel sizes. Hinting is left to the platform's default so
// screen text stays crisp; measuring and drawing use the same font.
[[nodiscard]] QFont qt_font(const FontSpec& wanted);

[[nodiscard]] ModifierKeys modifier_keys_from(Qt::KeyboardModifiers modifiers);

}
