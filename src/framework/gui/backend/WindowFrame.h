#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QSize>

namespace fw::backend {

class WindowWidget;

// The edges (window_edge bits) that a press at the point of a frameless
// window's widget of that size resizes: those within 4 pixels, and along
// an edge within 12 pixels of a corner both edges of that corner. 0 when
// the point is inside.
[[nodiscard]] int resize_edges_at(QPoint point, QSize size);

// What shows of a frameless window's widget of that size: the content
// area below the band and the band's pixels that are at least half opaque
// in its picture.
[[nodiscard]] QRegion visible_region(const QImage& band_picture, QSize widget_size);

// Watches the native window of a frameless window: a press on a resize
// edge of a Resizable window goes to the desktop's window manager before
// any control sees it, and the pointer shows the size cursor over the
// edges.
class FrameEdges final : public QObject {
public:
    explicit FrameEdges(WindowWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] int edges_at(QPoint point) const;
    void show_cursor_for(QPoint point, int edges);

    WindowWidget& m_widget;
    bool m_size_cursor { false };
    // A press taken for a resize: its moves and release go nowhere else.
    bool m_resizing { false };
};

}
