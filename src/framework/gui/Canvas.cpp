#include "framework/gui/Canvas.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GraphicsBackend.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/WindowPeer.h"

namespace fw {

Canvas::Canvas()
    : Control(backend::make_peer<backend::PeerWidget<QWidget>>())
{
    peer().draws_itself = true;
}

void Canvas::draw(backend::Painting& painting)
{
    if (m_backdrop)
        painting.painter.drawImage(QPoint(0, 0), backend::PictureAccess::composite(m_backdrop));
    const QColor clear = Window() ? backend::WindowAccess::peer(*Window()).background() : QColor(Qt::white);
    auto graphics = backend::GraphicsAccess::make(
        std::make_unique<backend::PainterSurface>(painting.painter, painting.width, painting.height, clear));
    Event_Paint(*graphics);
}

void Canvas::double_clicked(int x, int y)
{
    Event_DoubleClick(x, y);
}

void Canvas::Event_Paint(Graphics& g)
{
    Paint(g);
}

void Canvas::Event_DoubleClick(int x, int y)
{
    DoubleClick(x, y);
}

const Picture& Canvas::Backdrop() const
{
    return m_backdrop;
}

void Canvas::SetBackdrop(Picture picture)
{
    m_backdrop = std::move(picture);
    Invalidate();
}

}
