#include "framework/gui/backend/WindowFrame.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/WindowPeer.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

namespace fw::backend {

namespace {

constexpr int edge_width = 4;
constexpr int corner_length = 12;

Qt::CursorShape size_cursor(int edges)
{
    const bool horizontal = (edges & (window_edge::Left | window_edge::Right)) != 0;
    const bool vertical = (edges & (window_edge::Top | window_edge::Bottom)) != 0;
    if (horizontal && vertical) {
        const bool falling = edges == (window_edge::Left | window_edge::Top) || edges == (window_edge::Right | window_edge::Bottom);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

}

int resize_edges_at(QPoint point, QSize size)
{
    const int x = point.x();
    const int y = point.y();
    const int width = size.width();
    const int height = size.height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const bool near_left = x < edge_width;
    const bool near_right = x >= width - edge_width;
    const bool near_top = y < edge_width;
    const bool near_bottom = y >= height - edge_width;
    int edges = 0;
    if (near_left || ((near_top || near_bottom) && x < corner_length))
        edges |= window_edge::Left;
    if (near_right || ((near_top || near_bottom) && x >= width - corner_length))
        edges |= window_edge::Right;
    if (near_top || ((near_left || near_right) && y < corner_length))
        edges |= window_edge::Top;
    if (near_bottom || ((near_left || near_right) && y >= height - corner_length))
        edges |= window_edge::Bottom;
    // A window narrower than two corners resizes from the nearer side.
    if ((edges & window_edge::Left) && (edges & window_edge::Right))
        edges &= x < width / 2 ? ~window_edge::Right : ~window_edge::Left;
    if ((edges & window_edge::Top) && (edges & window_edge::Bottom))
        edges &= y < height / 2 ? ~window_edge::Bottom : ~window_edge::Top;
    return edges;
}

QRegion visible_region(const QImage& band_picture, QSize widget_size)
{
    const int band_height = band_picture.height();
    QRegion region(0, band_height, widget_size.width(), widget_size.height() - band_height);
    for (int y = 0; y < band_height; ++y) {
        int run_start = -1;
        for (int x = 0; x <= band_picture.width(); ++x) {
            const bool shows = x < band_picture.width() && qAlpha(band_picture.pixel(x, y)) >= 128;
            if (shows && run_start < 0) {
                run_start = x;
            } else if (!shows && run_start >= 0) {
                region += QRect(run_start, y, x - run_start, 1);
                run_start = -1;
            }
        }
    }
    return region;
}

FrameEdges::FrameEdges(WindowWidget& widget)
    : QObject(&widget)
    , m_widget(widget)
{
}

int FrameEdges::edges_at(QPoint point) const
{
    const WindowPeer* peer = m_widget.peer;
    if (!peer || !peer->resizable || !peer->opened || peer->closed)
        return 0;
    return resize_edges_at(point, m_widget.size());
}

void FrameEdges::show_cursor_for(QPoint point, int edges)
{
    QWindow* handle = m_widget.windowHandle();
    if (!handle)
        return;
    if (edges != 0) {
        handle->setCursor(size_cursor(edges));
        m_size_cursor = true;
    } else if (m_size_cursor) {
        // Back to the cursor of what lies under the pointer.
        const QWidget* under = m_widget.childAt(point);
        handle->setCursor((under ? under : &m_widget)->cursor());
        m_size_cursor = false;
    }
}

bool FrameEdges::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        const int edges = press.button() == Qt::LeftButton ? edges_at(press.position().toPoint()) : 0;
        if (edges == 0)
            break;
        m_resizing = true;
        WindowPeer* peer = m_widget.peer;
        dispatch([&] { desktop().start_system_resize(peer->owner, edges); });
        return true;
    }
    case QEvent::MouseMove: {
        if (m_resizing)
            return true;
        const auto& move = static_cast<const QMouseEvent&>(*event);
        if (move.buttons() == Qt::NoButton)
            show_cursor_for(move.position().toPoint(), edges_at(move.position().toPoint()));
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_resizing) {
            m_resizing = false;
            return true;
        }
        break;
    case QEvent::Leave:
        show_cursor_for(QPoint(-1, -1), 0);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}
