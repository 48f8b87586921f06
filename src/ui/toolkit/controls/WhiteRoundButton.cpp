#include "ui/toolkit/controls/WhiteRoundButton.h"

#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/controls/SlicedArt.h"

#include <utility>

namespace movarn::ui {

namespace {

constexpr int body_height = 17;
constexpr StripSlices body_slices { 0, 20, 20, 20 };
constexpr int text_size = 11;
constexpr int baseline = 12;

}

void WhiteRoundButton::set_text(std::string caption)
{
    text2 = std::move(caption);
    update();
}

void WhiteRoundButton::update()
{
    Invalidate();
}

void WhiteRoundButton::activate()
{
    activated2 = true;
    update();
}

void WhiteRoundButton::deactivate()
{
    activated2 = false;
    update();
}

bool WhiteRoundButton::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (MouseDown(x, y))
        return false;
    pushed = true;
    update();
    return true;
}

void WhiteRoundButton::Event_MouseDrag(int x, int y)
{
    const bool over = x >= 0 && x < Width() && y >= 0 && y < Height();
    if (over == pushed)
        return;
    pushed = over;
    update();
}

void WhiteRoundButton::Event_MouseUp(int, int)
{
    if (pushed) {
        pushed = false;
        Event_Action();
    }
    update();
}

void WhiteRoundButton::Event_Paint(fw::Graphics& g)
{
    const int width = Width();
    const fw::Picture body = pushed ? artwork::savebuttondarkpushed() : artwork::savebuttondark();
    draw_strip(g, body, 0, 0, width, body_height, body_slices);
    g.SetTextSize(text_size);
    g.SetForeColor(activated2 && Enabled() ? fw::grey(255) : fw::grey(180));
    g.DrawString(text2, centred_left(width, g.StringWidth(text2)), baseline);
}

void WhiteRoundButton::Event_Open()
{
    initial_width = Width();
    FixedCanvas::Event_Open();
}

void WhiteRoundButton::Event_Action()
{
    Action();
}

}
