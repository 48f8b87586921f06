#include "ui/toolkit/controls/SmallCheckbox.h"

#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/CurrentPage.h"
#include "util/HelperState.h"

namespace movarn::ui {

namespace {

struct BoxArt {
    fw::Picture face;
    fw::Picture mask;
};

BoxArt box_art(bool active, bool checked, bool pressed, bool graphite)
{
    using namespace artwork;
    if (!active) {
        if (checked)
            return { sm_checkbox_selected_disabled_yosemite(), sm_checkbox_selected_disabled_mask_yosemite() };
        return { sm_checkbox_disabled_yosemite(), sm_checkbox_disabled_mask_yosemite() };
    }
    if (!checked)
        return { pressed ? sm_checkbox_pushed_yosemite() : sm_checkbox_normal_yosemite(), sm_checkbox_mask_yosemite() };
    fw::Picture face;
    if (pressed)
        face = graphite ? sm_checkbox_selected_pushed_graphite_yosemite() : sm_checkbox_selected_pushed_yosemite();
    else
        face = graphite ? sm_checkbox_selected_graphite_yosemite() : sm_checkbox_selected_yosemite();
    return { face, sm_checkbox_selected_mask_yosemite() };
}

}

void SmallCheckbox::set_value(bool checked)
{
    value2 = checked;
    if (checked)
        Event_Action();
    update();
}

void SmallCheckbox::update()
{
    if (!Visible() || !on_current_page(*this))
        return;
    const int width = Width();
    const int height = Height();
    fw::Picture picture = fw::NewPicture(width, height, 32);
    fw::Graphics& mask = picture.Mask().Graphics();
    mask.SetForeColor(fw::grey(255));
    mask.FillRect(0, 0, width, height);
    const BoxArt art = box_art(activated2 && Enabled(), value2, pushed, Variables::helpers().AppleGraphite);
    picture.Graphics().DrawPicture(art.face, 0, 0);
    mask.DrawPicture(art.mask, 0, 0);
    SetBackdrop(picture);
}

void SmallCheckbox::activate()
{
    activated2 = true;
    update();
}

void SmallCheckbox::deactivate()
{
    activated2 = false;
    update();
}

bool SmallCheckbox::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (MouseDown(x, y))
        return false;
    if (!activated2 || !Enabled())
        return false;
    pushed = true;
    update();
    return true;
}

void SmallCheckbox::Event_MouseDrag(int x, int y)
{
    const bool over = x >= 0 && x < Width() && y >= 0 && y < Height();
    if (over == pushed)
        return;
    pushed = over;
    update();
}

void SmallCheckbox::Event_MouseUp(int, int)
{
    if (pushed) {
        value2 = !value2;
        Event_Action();
    }
    pushed = false;
    update();
}

void SmallCheckbox::Event_Paint(fw::Graphics&)
{
    // The backdrop is the whole content.
}

void SmallCheckbox::Event_Open()
{
    update();
    FixedCanvas::Event_Open();
}

void SmallCheckbox::Event_Action()
{
    Action();
}

}
