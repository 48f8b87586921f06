#include "ui/toolkit/controls/BevelButtonClass.h"

#include "framework/gui/Graphics.h"
#include "ui/toolkit/controls/SlicedArt.h"

#include <utility>

namespace movarn::ui {

namespace {

constexpr int corner = 4;
constexpr int text_size = 11;
constexpr int baseline = 13;

}

void BevelButtonClass::activate()
{
    activated2 = true;
    Refresh();
}

void BevelButtonClass::deactivate()
{
    activated2 = false;
    Refresh();
}

void BevelButtonClass::setCaption(std::string text)
{
    caption = std::move(text);
    Refresh();
}

void BevelButtonClass::setEnabled(bool enabled)
{
    enab = enabled;
    Refresh();
}

void BevelButtonClass::setValue(bool pushed_in)
{
    value = pushed_in;
    Refresh();
}

void BevelButtonClass::drawIntoGraphics(fw::Graphics& g, int x, int y)
{
    const int width = Width();
    const int height = Height();
    g.SetTextSize(text_size);
    if (activated2 && enab) {
        g.SetForeColor(fw::grey(pushed || value ? 200 : 250));
        g.FillRoundRect(x + 1, y + 1, width - 2, height - 2, corner, corner);
        g.SetForeColor(fw::grey(140));
    } else {
        g.SetForeColor(fw::grey(200));
    }
    g.DrawRoundRect(x + 1, y + 1, width - 2, height - 2, corner, corner);
    g.SetForeColor(fw::grey(activated2 || enab ? 65 : 135));
    g.DrawString(caption, centred_left(width, g.StringWidth(caption), x), y + baseline);
}

bool BevelButtonClass::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (!enab)
        return false;
    if (MouseDown(x, y))
        return false;
    pushed = true;
    Refresh();
    return true;
}

void BevelButtonClass::Event_MouseDrag(int x, int y)
{
    const bool over = x >= 0 && x < Width() && y >= 0 && y < Height();
    if (over == pushed)
        return;
    pushed = over;
    Refresh();
}

void BevelButtonClass::Event_MouseUp(int, int)
{
    if (pushed)
        Event_Action();
    pushed = false;
    Refresh();
}

void BevelButtonClass::Event_Open()
{
    enab = true;
    pushed = false;
    value = false;
}

void BevelButtonClass::Event_Paint(fw::Graphics& g)
{
    drawIntoGraphics(g, 0, 0);
}

void BevelButtonClass::Event_Action()
{
    Action();
}

}
