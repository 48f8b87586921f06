#include "framework/gui/Rectangle.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/QtConvert.h"

#include <algorithm>

namespace fw {

Rectangle::Rectangle()
    : Control(backend::make_peer<backend::PeerWidget<QWidget>>())
{
    peer().draws_itself = true;
}

void Rectangle::draw(backend::Painting& painting)
{
    const int width = painting.width;
    const int height = painting.height;
    const int border = std::clamp(m_border_width, 0, std::min(width, height) / 2);
    painting.painter.fillRect(0, 0, width, height, backend::to_qcolor(m_border));
    painting.painter.fillRect(border, border, width - 2 * border, height - 2 * border, backend::to_qcolor(m_fill));
}

Color Rectangle::FillColor() const { return m_fill; }

void Rectangle::SetFillColor(Color color)
{
    m_fill = color;
    Invalidate();
}

Color Rectangle::BorderColor() const { return m_border; }

void Rectangle::SetBorderColor(Color color)
{
    m_border = color;
    Invalidate();
}

int Rectangle::BorderWidth() const { return m_border_width; }

void Rectangle::SetBorderWidth(int width)
{
    m_border_width = std::max(width, 0);
    Invalidate();
}

}
