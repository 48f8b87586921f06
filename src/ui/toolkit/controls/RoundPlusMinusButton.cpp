#include "ui/toolkit/controls/RoundPlusMinusButton.h"

#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/PictureInitializer.h"

namespace movarn::ui {

namespace {

// A hit mask level below this is on the button.
constexpr int on_the_shape_below = 240;

}

void RoundPlusMinusButton::Activate()
{
    activated2 = true;
    Invalidate();
}

void RoundPlusMinusButton::Deactivate()
{
    activated2 = false;
    Invalidate();
}

void RoundPlusMinusButton::push()
{
    if (!Enabled())
        return;
    ButtonDown = true;
    Refresh();
    Event_Action();
    ButtonDown = false;
    Refresh();
}

bool RoundPlusMinusButton::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (!on_shape(x, y))
        return false;
    ButtonDown = true;
    Refresh();
    return true;
}

void RoundPlusMinusButton::Event_MouseDrag(int x, int y)
{
    const bool inside = x >= 0 && x < Width() && y >= 0 && y < Height() && on_shape(x, y);
    if (inside == ButtonDown)
        return;
    ButtonDown = inside;
    Refresh();
}

void RoundPlusMinusButton::Event_MouseUp(int, int)
{
    if (ButtonDown)
        Event_Action();
    ButtonDown = false;
    Refresh();
}

void RoundPlusMinusButton::Event_Open()
{
    Picture_initializer::RoundPlusMinusButton_initialize();
}

void RoundPlusMinusButton::Event_Paint(fw::Graphics& g)
{
    using namespace artwork;
    g.SetUseOldRenderer(true);
    if (Event_NewPaint(g))
        return;
    fw::Picture picture;
    if (!activated2 || !Enabled())
        picture = minus ? MinusRoundButtonDisabledYosemite() : PlusRoundButtonDisabledYosemite();
    else if (ButtonDown)
        picture = minus ? MinusRoundButtonPushedYosemite() : PlusRoundButtonPushedYosemite();
    else
        picture = minus ? MinusRoundButtonYosemite() : PlusRoundButtonYosemite();
    g.DrawPicture(picture, 0, 0);
    if (!Enabled())
        SetHelpTag("");
}

void RoundPlusMinusButton::Event_Action()
{
    Action();
}

bool RoundPlusMinusButton::Event_NewPaint(fw::Graphics& g)
{
    return NewPaint(g);
}

bool RoundPlusMinusButton::on_shape(int x, int y)
{
    const fw::Picture mask = Variables::PlusMinusDisabledButtonMask();
    if (!mask || x < 0 || y < 0 || x >= mask.Width() || y >= mask.Height())
        return false;
    return mask.Pixel(x, y).red < on_the_shape_below;
}

}
