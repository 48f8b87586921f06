#include "drawing/PictureTextMeasure.h"

#include "framework/gui/Graphics.h"

namespace movarn::drawing {

PictureTextMeasure::PictureTextMeasure()
    : m_surface(fw::NewPicture(1, 1))
{
}

fw::Graphics& PictureTextMeasure::graphics(std::int32_t text_size, bool bold) const
{
    fw::Graphics& g = m_surface.Graphics();
    g.SetTextSize(text_size);
    g.SetBold(bold);
    return g;
}

double PictureTextMeasure::string_width(std::string_view text, std::int32_t text_size, bool bold) const
{
    return graphics(text_size, bold).StringWidth(text);
}

double PictureTextMeasure::string_height(std::string_view text, std::int32_t text_size, bool bold, std::int32_t wrap_width) const
{
    return graphics(text_size, bold).StringHeight(text, wrap_width);
}

}
