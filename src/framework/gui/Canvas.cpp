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
    peer().paint = [this](QPainter& painter, int width, int height) {
        if (m_backdrop)
            painter.drawImage(QPoint(0, 0), backend::PictureAccess::composite(m_backdrop));
        if (!Paint)
            return;
        const QColor clear = Window() ? backend::WindowAccess::peer(*Window()).background() : QColor(Qt::white);
        auto graphics = backend::GraphicsAccess::make(std::make_unique<backend::PainterSurface>(painter, width, height, clear));
        Paint(*graphics);
    };
    peer().double_click = [this](int x, int y) { DoubleClick(x, y); };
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
