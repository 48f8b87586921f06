#include "ui/toolkit/controls/NewScrollBar.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Window.h"
#include "framework/runtime/Thread.h"
#include "framework/time/Clock.h"
#include "store/Settings.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "util/HelperState.h"

#include <algorithm>
#include <cstdlib>

namespace movarn::ui {

namespace {

constexpr std::int32_t shown = 255;
constexpr int strip_margin = 2;
constexpr int shortest_knob = 20;
constexpr std::int64_t jump_without_animation = 10;
constexpr double smooth_seconds = 0.25;

double now_in_seconds()
{
    return fw::Microseconds() / 1'000'000;
}

}

void NewScrollBar::set_value(std::int32_t value)
{
    if (value == Value())
        return;
    SetValue(value);
    readjust();
}

void NewScrollBar::set_maximum(std::int32_t maximum)
{
    if (maximum == Maximum())
        return;
    SetMaximum(maximum);
    readjust();
    render_knob();
}

void NewScrollBar::bindScroller(NewScroller& knob)
{
    scroller = &knob;
    knob.scrollbar = this;
}

void NewScrollBar::readjust()
{
    if (!scroller || !Variables::settings().NewScrollers)
        return;
    NewScroller& knob = *scroller;
    if (Maximum() == 0) {
        knob.SetVisible(false);
        knob.opacity = 0;
        knob.update();
        return;
    }
    knob.SetVisible(Visible());
    if (!knob.Visible()) {
        knob.opacity = 0;
        knob.update();
    }
    if (NewScrollerTimer* fader = knob.fader.get()) {
        if (knob.Visible() && knob.opacity == shown && !fader->fade_in && !fader->fade_out)
            fader->hold();
        else if (may_fade_in(true))
            fader->start_fade_in();
    }
    place_knob();
}

void NewScrollBar::set_height(std::int32_t height)
{
    if (height == Height())
        return;
    SetHeight(height);
    readjust();
    render_knob();
}

void NewScrollBar::set_width(std::int32_t width)
{
    if (width == Width())
        return;
    SetWidth(width);
    readjust();
    render_knob();
}

void NewScrollBar::set_visible(bool visible)
{
    if (visible == Visible())
        return;
    SetVisible(visible);
    readjust();
}

void NewScrollBar::set_internal_left(std::int32_t left)
{
    if (left == internal_left2)
        return;
    internal_left2 = left;
    readjust();
}

void NewScrollBar::set_internal_top(std::int32_t top)
{
    if (top == internal_top2)
        return;
    internal_top2 = top;
    readjust();
}

void NewScrollBar::mouse_entered()
{
    if (mouse_inside)
        return;
    mouse_inside = true;
    readjust();
    if (may_fade_in(true))
        scroller->fader->start_fade_in();
}

void NewScrollBar::mouse_exited()
{
    if (!mouse_inside)
        return;
    mouse_inside = false;
    readjust();
    fade_out_if_shown();
}

void NewScrollBar::showScroller()
{
    if (show_scroller)
        return;
    show_scroller = true;
    readjust();
    if (may_fade_in(true))
        scroller->fader->start_fade_in();
}

void NewScrollBar::hideScroller()
{
    if (!show_scroller)
        return;
    show_scroller = false;
    readjust();
    fade_out_if_shown();
}

void NewScrollBar::set_pageStep(std::int32_t step)
{
    if (step == PageStep())
        return;
    SetPageStep(step);
    readjust();
    render_knob();
}

void NewScrollBar::testShowScroller(std::int32_t x, std::int32_t y)
{
    if (!Window())
        return;
    const std::int64_t left = std::int64_t(Window()->Left()) + internal_left2;
    const std::int64_t top = std::int64_t(Window()->Top()) + internal_top2;
    const bool over_strip = x >= left && x < left + Width() && y >= top && y < top + Height();
    if (over_strip && may_fade_in(false))
        scroller->fader->start_fade_in();
}

void NewScrollBar::callMouseDown(std::int32_t x, std::int32_t y)
{
    (void)MouseDown(x, y);
}

void NewScrollBar::set_smoothValue(std::int32_t value)
{
    const std::int32_t from = Value();
    const std::int32_t limited = std::clamp(value, std::min(0, Maximum()), std::max(0, Maximum()));
    const bool animate = std::llabs(std::int64_t(value) - from) > jump_without_animation
        && Variables::helpers().AppleSmoothScroll && from != limited;
    if (animate) {
        const double start = now_in_seconds();
        for (;;) {
            const double progress = std::clamp((now_in_seconds() - start) / smooth_seconds, 0.0, 1.0);
            set_value(fw::saturating_cast<std::int32_t>(from + progress * (double(value) - from)));
            if (Window())
                Window()->Refresh();
            if (progress >= 1)
                break;
            fw::yield();
        }
    }
    set_value(value);
}

void NewScrollBar::Event_Close()
{
    if (scroller) {
        scroller->close();
        scroller = nullptr;
    }
}

void NewScrollBar::render_knob()
{
    if (scroller)
        scroller->update();
}

bool NewScrollBar::may_fade_in(bool ask_visible) const
{
    if (!scroller || !scroller->fader)
        return false;
    const NewScroller& knob = *scroller;
    return (!ask_visible || knob.Visible()) && mouse_inside && show_scroller && !resizing && knob.opacity < shown
        && !knob.fader->fade_in;
}

void NewScrollBar::fade_out_if_shown()
{
    if (scroller && scroller->fader && scroller->opacity > 0 && !scroller->fader->fade_out)
        scroller->fader->start_fade_out();
}

void NewScrollBar::place_knob()
{
    NewScroller& knob = *scroller;
    const bool vertical = is_vertical;
    const double usable = double(vertical ? Height() : Width()) - 2 * strip_margin;
    // As though the visible extent were the usable length itself. A strip
    // shorter than its margins leaves nothing to scale: the shortest knob.
    const double extent = Maximum() + usable;
    const double scaled = extent > 0 ? usable * (usable / extent) : 0;
    const std::int32_t length = std::max(shortest_knob, fw::saturating_round<std::int32_t>(scaled));
    const double along = double(Value()) / Maximum() * (usable - length);
    if (vertical) {
        knob.SetLeft(fw::saturating_cast<std::int32_t>(double(internal_left2) + Width() - knob.Width() - strip_margin));
        knob.SetHeight(length);
        knob.SetTop(fw::saturating_cast<std::int32_t>(double(internal_top2) + strip_margin + along));
    } else {
        knob.SetTop(fw::saturating_cast<std::int32_t>(double(internal_top2) + Height() - knob.Height() - strip_margin));
        knob.SetWidth(length);
        knob.SetLeft(fw::saturating_cast<std::int32_t>(double(internal_left2) + strip_margin + along));
    }
}

}
