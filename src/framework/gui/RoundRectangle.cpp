#include "framework/gui/RoundRectangle.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/QtConvert.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace fw {

RoundRectangle::RoundRectangle()
    : Control(backend::make_peer<backend::PeerWidget<QWidget>>())
{
    peer().draws_itself = true;
}

void RoundRectangle::draw(backend::Painting& painting)
{
    const double width = painting.width;
    const double height = painting.height;
    const double border = std::clamp<double>(m_border_width, 0, std::min(width, height) / 2);
    const double radius_x = std::max(m_oval_width, 0) / 2.0;
    const double radius_y = std::max(m_oval_height, 0) / 2.0;
    QPainter& painter = painting.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, width, height), radius_x, radius_y);
    // The border is the ring between the outer shape and the fill, which
    // keeps the corners' curve inset by the border's width.
    QPainterPath inner;
    inner.addRoundedRect(QRectF(border, border, width - 2 * border, height - 2 * border),
        std::max(radius_x - border, 0.0), std::max(radius_y - border, 0.0));
    painter.fillPath(outer.subtracted(inner), backend::to_qcolor(m_border));
    painter.fillPath(inner, backend::to_qcolor(m_fill));
    painter.restore();
}

void RoundRectangle::SetFillColor(Color color)
{
    m_fill = color;
    Invalidate();
}

void RoundRectangle::SetBorderColor(Color color)
{
    m_border = color;
    Invalidate();
}

void RoundRectangle::SetBorderWidth(int width)
{
    m_border_width = std::max(width, 0);
    Invalidate();
}

void RoundRectangle::SetOvalWidth(int width)
{
    m_oval_width = std::max(width, 0);
    Invalidate();
}

void RoundRectangle::SetOvalHeight(int height)
{
    m_oval_height = std::max(height, 0);
    Invalidate();
}

}
