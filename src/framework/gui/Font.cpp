#include "framework/gui/Font.h"

#include "framework/gui/backend/QtConvert.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace fw {

double string_width(std::string_view text, const FontSpec& font)
{
    return QFontMetricsF(backend::qt_font(font)).horizontalAdvance(backend::to_qstring(text));
}

std::vector<std::string> font_families()
{
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families())
        names.push_back(backend::from_qstring(family));
    return names;
}

}
