#include "framework/gui/Font.h"

#include "framework/gui/backend/QtConvert.h"

#include <QFontMetricsF>

namespace fw {

double string_width(std::string_view text, const FontSpec& font)
{
    return QFontMetricsF(backend::qt_font(font)).horizontalAdvance(backend::to_qstring(text));
}

}
