#pragma once

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <QColor>
#include <QPainter>

#include <memory>

namespace fw::backend {

// Where a Graphics draws: a picture, or the painter of a paint event.
class Surface {
public:
    virtual ~Surface() = default;
    [[nodiscard]] virtual QPainter& painter() = 0;
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    [[nodiscard]] virtual QColor clear_color() const = 0;
    // The pixels drawn into when they belong to a picture, so that drawing a
    // picture into itself copies it first; null for a paint event.
    [[nodiscard]] virtual const void* picture_identity() const { return nullptr; }
};

// A paint event's painter, borrowed for the event.
class PainterSurface final : public Surface {
public:
    PainterSurface(QPainter& painter, int width, int height, QColor clear_color)
        : m_painter(painter), m_width(width), m_height(height), m_clear_color(clear_color) { }
    [[nodiscard]] QPainter& painter() override { return m_painter; }
    [[nodiscard]] int width() const override { return m_width; }
    [[nodiscard]] int height() const override { return m_height; }
    [[nodiscard]] QColor clear_color() const override { return m_clear_color; }

private:
    QPainter& m_painter;
    int m_width;
    int m_height;
    QColor m_clear_color;
};

struct GraphicsAccess {
    [[nodiscard]] static std::unique_ptr<Graphics> make(std::unique_ptr<Surface> surface);
};

}
