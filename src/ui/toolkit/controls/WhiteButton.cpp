#include "ui/toolkit/controls/WhiteButton.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/controls/MainWindowGlow.h"
#include "ui/toolkit/controls/PopoutGlow.h"
#include "ui/toolkit/controls/SlicedArt.h"

#include <utility>

namespace movarn::ui {

namespace {

constexpr double scrub_delay_seconds = 0.5;
// Where a glow is parked while the pointer is outside, and after the release.
constexpr int glow_parked_top = -10000;
constexpr int glow_put_away_top = -100000;

double now_in_seconds()
{
    return fw::Microseconds() / 1'000'000;
}

}

void WhiteButton::activate()
{
    activated2 = true;
    Invalidate();
}

void WhiteButton::deactivate()
{
    activated2 = false;
    Invalidate();
}

void WhiteButton::setIcon(fw::Picture normal, fw::Picture disabled)
{
    icon = std::move(normal);
    disabledIcon = std::move(disabled);
    Invalidate();
}

void WhiteButton::push()
{
    if (!Enabled())
        return;
    ButtonDown = true;
    Refresh();
    Event_Action();
    ButtonDown = false;
    Refresh();
}

void WhiteButton::pushNonVisibly()
{
    if (Enabled())
        Event_Action();
}

bool WhiteButton::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (MouseDown(x, y)) {
        CustomMouseDown = true;
        return true;
    }
    if (!in_hit_area(x, y))
        return false;
    ButtonDown = true;
    if (fw::Canvas* tap = glow()) {
        tap->SetVisible(true);
        tap->SetBackdrop(artwork::button_tap_image());
        centre_glow(*tap);
    }
    scrubbing = false;
    start_time = now_in_seconds();
    Refresh();
    if (canScrub)
        Event_Scrub();
    return true;
}

void WhiteButton::Event_MouseDrag(int x, int y)
{
    if (CustomMouseDown) {
        MouseDrag(x, y);
        return;
    }
    const bool inside = in_hit_area(x, y);
    if (inside != ButtonDown) {
        ButtonDown = inside;
        if (fw::Canvas* tap = glow()) {
            tap->SetVisible(inside);
            centre_glow(*tap);
            if (!inside)
                tap->SetTop(glow_parked_top);
        }
        Refresh();
    }
    if (ButtonDown && canScrub) {
        if (now_in_seconds() - start_time > scrub_delay_seconds)
            scrubbing = true;
        if (scrubbing)
            Event_Scrub();
    }
}

void WhiteButton::Event_MouseUp(int x, int y)
{
    if (CustomMouseDown) {
        CustomMouseDown = false;
        MouseUp(x, y);
        return;
    }
    if (fw::Canvas* tap = glow()) {
        tap->SetTop(glow_put_away_top);
        tap->SetVisible(false);
    }
    if (ButtonDown) {
        if (!scrubbing)
            Event_Action();
        ButtonDown = false;
        Refresh();
    }
}

void WhiteButton::Event_Paint(fw::Graphics& g)
{
    g.SetUseOldRenderer(true);
    if (!Event_NewPaint(g)) {
        const fw::Picture& shown = activated2 && Enabled() && icon ? icon : disabledIcon;
        if (shown)
            g.DrawPicture(shown, centred_left(Width(), shown.Width()), 1);
    }
    if (!Enabled())
        SetHelpTag("");
}

void WhiteButton::Event_Action()
{
    Action();
}

bool WhiteButton::Event_NewPaint(fw::Graphics& g)
{
    return NewPaint(g);
}

void WhiteButton::Event_Scrub()
{
    Scrub();
}

bool WhiteButton::in_hit_area(int x, int y) const
{
    return x >= 2 && x <= Width() - 2 && y >= 1 && y <= Height() - 3;
}

fw::Canvas* WhiteButton::glow() const
{
    const fw::Window* window = Window();
    if (!window)
        return nullptr;
    if (Variables::state().MainWinOpen) {
        MainWindowGlow& main_window = main_window_glow();
        if (main_window.is_main_window(*window))
            return main_window.ButtonTapCanvas();
    }
    PopoutGlow& popout = popout_glow();
    if (popout.opened() && popout.is_popout(*window))
        return popout.ButtonTapCanvas();
    return nullptr;
}

void WhiteButton::centre_glow(fw::Canvas& glow) const
{
    glow.SetLeft(centred_left(Width(), glow.Width(), Left()));
    glow.SetTop(centred_left(Height(), glow.Height(), Top()));
}

}
