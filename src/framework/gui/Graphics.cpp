#include "framework/gui/Graphics.h"

#include "framework/gui/Picture.h"
#include "framework/gui/backend/GraphicsBackend.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/QtConvert.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <limits>

namespace fw {

struct Graphics::Impl {
    std::unique_ptr<backend::Surface> surface;
    Color fore_color { 0, 0, 0 };
    FontSpec font;
    bool old_renderer { false };

    // The surface's painter, set for a shape: one-pixel cosmetic lines,
    // smoothing only where asked for.
    QPainter& shape_painter(bool smooth)
    {
        QPainter& painter = surface->painter();
        painter.setRenderHint(QPainter::Antialiasing, smooth && !old_renderer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return painter;
    }

    void outline(QPainter& painter)
    {
        QPen pen(backend::to_qcolor(fore_color));
        pen.setWidth(1);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
    }

    void fill(QPainter& painter)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backend::to_qcolor(fore_color));
    }
};

namespace {

constexpr qreal unlimited_width = std::numeric_limits<int>::max() / 4;

QString line_breaks_for_layout(std::string_view text)
{
    QString result = backend::to_qstring(text);
    result.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    result.replace(QChar('\r'), QChar::LineSeparator);
    result.replace(QChar('\n'), QChar::LineSeparator);
    return result;
}

// Lays the text out in lines line_height apart, the first line's top at 0.
void lay_out(QTextLayout& layout, int wrap_width, int line_height)
{
    QTextOption option;
    option.setWrapMode(wrap_width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap_width > 0 ? wrap_width : unlimited_width);
        line.setPosition(QPointF(0, top));
        top += line_height;
    }
    layout.endLayout();
}

}

Graphics::Graphics(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
}

Graphics::~Graphics() = default;

int Graphics::Width() const { return m_impl->surface->width(); }
int Graphics::Height() const { return m_impl->surface->height(); }

Color Graphics::ForeColor() const { return m_impl->fore_color; }
void Graphics::SetForeColor(Color color) { m_impl->fore_color = color; }

const std::string& Graphics::TextFont() const { return m_impl->font.name; }
void Graphics::SetTextFont(std::string name) { m_impl->font.name = std::move(name); }
double Graphics::TextSize() const { return m_impl->font.size; }
void Graphics::SetTextSize(double size) { m_impl->font.size = size; }
bool Graphics::Bold() const { return m_impl->font.bold; }
void Graphics::SetBold(bool bold) { m_impl->font.bold = bold; }
bool Graphics::Italic() const { return m_impl->font.italic; }
void Graphics::SetItalic(bool italic) { m_impl->font.italic = italic; }
bool Graphics::Underline() const { return m_impl->font.underline; }
void Graphics::SetUnderline(bool underline) { m_impl->font.underline = underline; }
const FontSpec& Graphics::font() const { return m_impl->font; }
void Graphics::set_font(const FontSpec& font) { m_impl->font = font; }

bool Graphics::UseOldRenderer() const { return m_impl->old_renderer; }
void Graphics::SetUseOldRenderer(bool old) { m_impl->old_renderer = old; }

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_impl->shape_painter(false).fillRect(QRect(x, y, width, height), backend::to_qcolor(m_impl->fore_color));
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (width <= 2 || height <= 2) {
        FillRect(x, y, width, height);
        return;
    }
    QPainter& painter = m_impl->shape_painter(false);
    m_impl->outline(painter);
    painter.drawRect(QRect(x, y, width - 1, height - 1));
}

void Graphics::FillOval(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    QPainter& painter = m_impl->shape_painter(true);
    m_impl->fill(painter);
    painter.drawEllipse(QRectF(x, y, width, height));
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    QPainter& painter = m_impl->shape_painter(false);
    m_impl->outline(painter);
    painter.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void Graphics::FillRoundRect(int x, int y, int width, int height, int arc_width, int arc_height)
{
    if (width <= 0 || height <= 0)
        return;
    QPainter& painter = m_impl->shape_painter(true);
    m_impl->fill(painter);
    painter.drawRoundedRect(QRectF(x, y, width, height), arc_width / 2.0, arc_height / 2.0);
}

void Graphics::DrawRoundRect(int x, int y, int width, int height, int arc_width, int arc_height)
{
    if (width <= 2 || height <= 2) {
        FillRect(x, y, width, height);
        return;
    }
    const bool smooth = !m_impl->old_renderer;
    QPainter& painter = m_impl->shape_painter(true);
    m_impl->outline(painter);
    // A smoothed one-pixel line is centred on half pixels to stay one pixel wide.
    const QRectF outline = smooth ? QRectF(x + 0.5, y + 0.5, width - 1, height - 1) : QRectF(x, y, width - 1, height - 1);
    painter.drawRoundedRect(outline, arc_width / 2.0, arc_height / 2.0);
}

void Graphics::ClearRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_impl->shape_painter(false).fillRect(QRect(x, y, width, height), m_impl->surface->clear_color());
}

void Graphics::DrawString(std::string_view text, int x, int y, int wrap_width)
{
    if (text.empty())
        return;
    const QFont font = backend::qt_font(m_impl->font);
    const QFontMetrics metrics(font);
    QTextLayout layout(line_breaks_for_layout(text), font);
    lay_out(layout, wrap_width, metrics.lineSpacing());
    QPainter& painter = m_impl->shape_painter(false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(backend::to_qcolor(m_impl->fore_color));
    layout.draw(&painter, QPointF(x, y - metrics.ascent()));
}

double Graphics::StringWidth(std::string_view text) const
{
    return string_width(text, m_impl->font);
}

double Graphics::StringHeight(std::string_view text, int wrap_width) const
{
    const QFont font = backend::qt_font(m_impl->font);
    const int line_height = QFontMetrics(font).lineSpacing();
    QTextLayout layout(line_breaks_for_layout(text), font);
    lay_out(layout, wrap_width, line_height);
    return static_cast<double>(layout.lineCount()) * line_height;
}

int Graphics::TextAscent() const
{
    return QFontMetrics(backend::qt_font(m_impl->font)).ascent();
}

int Graphics::TextHeight() const
{
    return QFontMetrics(backend::qt_font(m_impl->font)).lineSpacing();
}

void Graphics::DrawPicture(const Picture& picture, int x, int y)
{
    const QImage& image = backend::PictureAccess::composite(picture);
    DrawPicture(picture, x, y, image.width(), image.height(), 0, 0, image.width(), image.height());
}

void Graphics::DrawPicture(const Picture& picture, int x, int y, int width, int height,
    int source_x, int source_y, int source_width, int source_height)
{
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0)
        return;
    const QRect target(x, y, width, height);
    const QRect source(source_x, source_y, source_width, source_height);
    const bool into_itself = m_impl->surface->picture_identity() == &backend::PictureAccess::impl(picture);
    const QImage& image = backend::PictureAccess::composite(picture);
    if (into_itself) {
        const QImage copy = image.copy();
        m_impl->shape_painter(false).drawImage(target, copy, source);
        return;
    }
    m_impl->shape_painter(false).drawImage(target, image, source);
}

namespace backend {

std::unique_ptr<Graphics> GraphicsAccess::make(std::unique_ptr<Surface> surface)
{
    auto impl = std::make_unique<Graphics::Impl>();
    impl->surface = std::move(surface);
    return std::unique_ptr<Graphics>(new Graphics(std::move(impl)));
}

}

}
