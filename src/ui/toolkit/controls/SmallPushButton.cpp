#include "ui/toolkit/controls/SmallPushButton.h"

#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/CurrentPage.h"
#include "ui/toolkit/controls/SlicedArt.h"
#include "util/HelperState.h"

namespace movarn::ui {

namespace {

constexpr StripSlices button_slices { 0, 18, 18, 18 };
constexpr int text_size = 11;
constexpr int baseline = 17;

}

void SmallPushButton::activate()
{
    activated2 = true;
    update();
}

void SmallPushButton::deactivate()
{
    activated2 = false;
    update();
}

void SmallPushButton::update()
{
    using namespace artwork;
    if (!Visible() || !on_current_page(*this))
        return;
    fw::Picture picture = fw::NewPicture(Width(), new_sm_button_normal().Height(), 32);
    const bool active = Enabled() && activated2;
    fw::Picture face = new_sm_button_normal_yosemite();
    fw::Picture mask = new_sm_button_mask_yosemite();
    fw::Color text = fw::grey(active ? 0 : 70);
    if (active && pushed) {
        face = Variables::helpers().AppleGraphite ? new_sm_button_graphite_yosemite() : new_sm_button_pushed_yosemite();
        mask = new_sm_button_pushed_mask_yosemite();
        text = fw::grey(255);
    }
    fw::Graphics& g = picture.Graphics();
    draw_button(g, face);
    draw_button(picture.Mask().Graphics(), mask);
    g.SetForeColor(text);
    if (!caption.empty()) {
        g.SetTextSize(text_size);
        g.DrawString(caption, centred_left(Width(), g.StringWidth(caption)), baseline);
    }
    SetBackdrop(picture);
}

void SmallPushButton::draw_button(fw::Graphics& g, const fw::Picture& art) const
{
    draw_strip(g, art, 0, 0, Width(), art.Height(), button_slices);
}

void SmallPushButton::push()
{
    pushed = true;
    update();
    Event_Action();
    pushed = false;
    update();
}

void SmallPushButton::set_enabled(bool enabled)
{
    SetEnabled(enabled);
    update();
}

bool SmallPushButton::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (MouseDown(x, y))
        return false;
    if (!in_press_area(x, y))
        return false;
    pushed = true;
    update();
    return true;
}

void SmallPushButton::Event_MouseDrag(int x, int y)
{
    const bool inside = in_press_area(x, y);
    if (inside == pushed)
        return;
    pushed = inside;
    update();
}

void SmallPushButton::Event_MouseUp(int, int)
{
    if (pushed)
        Event_Action();
    pushed = false;
    update();
}

void SmallPushButton::Event_Open()
{
    FixedCanvas::Event_Open();
    update();
}

void SmallPushButton::Event_Action()
{
    Action();
}

bool SmallPushButton::in_press_area(int x, int y) const
{
    return x >= 5 && x < Width() - 5 && y >= 4 && y < Height() - 4;
}

}
