#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Font.h"

#include <QColor>
#include <QFile>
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

// File names go to and come from Qt through these alone (the system's file
// name encoding). A name whose bytes are not valid UTF-8 does not survive
// a QString: code that must keep every name (writing files) hands Qt bytes
// or a device, never such a path.
[[nodiscard]] inline QString to_qt_file_name(const std::string& path) { return QFile::decodeName(path.c_str()); }
[[nodiscard]] inline std::string from_qt_file_name(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The Qt font of a text style: "System" becomes the desktop's interface
// font, sizes are pixel sizes. Hinting is left to the platform's default so
// screen text stays crisp; measuring and drawing use the same font.
[[nodiscard]] QFont qt_font(const FontSpec& wanted);

[[nodiscard]] ModifierKeys modifier_keys_from(Qt::KeyboardModifiers modifiers);

}
