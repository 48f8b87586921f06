#include "framework/gui/StaticText.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GraphicsBackend.h"

namespace fw {

StaticText::StaticText()
    : Control(backend::make_peer<backend::PeerWidget<QWidget>>())
{
    peer().draws_itself = true;
}

void StaticText::draw(backend::Painting& painting)
{
    if (m_text.empty())
        return;
    auto graphics = backend::GraphicsAccess::make(std::make_unique<backend::PainterSurface>(
        painting.painter, painting.width, painting.height, QColor(Qt::transparent)));
    Graphics& g = *graphics;
    g.set_font(m_font);
    g.SetForeColor(m_color);
    const int wrap = m_multiline ? painting.width : 0;
    int x = 0;
    if (!m_multiline && (m_alignment == AlignCenter || m_alignment == AlignRight)) {
        const double free = painting.width - g.StringWidth(m_text);
        x = saturating_cast<int>(m_alignment == AlignCenter ? free / 2 : free);
    }
    g.DrawString(m_text, x, g.TextAscent(), wrap);
}

const std::string& StaticText::Text() const { return m_text; }

void StaticText::SetText(std::string text)
{
    m_text = std::move(text);
    Invalidate();
}

const FontSpec& StaticText::font() const { return m_font; }

void StaticText::set_font(const FontSpec& font)
{
    m_font = font;
    Invalidate();
}

void StaticText::SetTextFont(std::string name)
{
    m_font.name = std::move(name);
    Invalidate();
}

void StaticText::SetTextSize(double size)
{
    m_font.size = size;
    Invalidate();
}

void StaticText::SetBold(bool bold)
{
    m_font.bold = bold;
    Invalidate();
}

Color StaticText::TextColor() const { return m_color; }

void StaticText::SetTextColor(Color color)
{
    m_color = color;
    Invalidate();
}

int StaticText::TextAlign() const { return m_alignment; }

void StaticText::SetTextAlign(int alignment)
{
    m_alignment = alignment;
    Invalidate();
}

bool StaticText::Multiline() const { return m_multiline; }

void StaticText::SetMultiline(bool multiline)
{
    m_multiline = multiline;
    Invalidate();
}

}
