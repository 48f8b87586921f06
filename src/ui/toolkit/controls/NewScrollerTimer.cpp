#include "ui/toolkit/controls/NewScrollerTimer.h"

#include "framework/base/Saturate.h"
#include "framework/time/Clock.h"
#include "store/Settings.h"
#include "ui/toolkit/controls/NewScroller.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr double fade_seconds = 0.3;
constexpr std::int64_t tick_milliseconds = 1;
constexpr std::int64_t hold_milliseconds = 2000;
constexpr std::int32_t shown = 255;

double now_in_seconds()
{
    return fw::Microseconds() / 1'000'000;
}

}

NewScrollerTimer::NewScrollerTimer()
{
    SetMode(fw::TimerMode::Off);
    Action = [this] { Event_Action(); };
}

void NewScrollerTimer::start_fade_in()
{
    const std::int32_t opacity = scroller ? scroller->opacity : 0;
    fade_in = true;
    fade_out = false;
    start_time = now_in_seconds() - opacity / double(shown) * fade_seconds;
    start_opacity = opacity;
    SetPeriod(tick_milliseconds);
    SetMode(fw::TimerMode::Multiple);
}

void NewScrollerTimer::start_fade_out()
{
    const std::int32_t opacity = scroller ? scroller->opacity : 0;
    fade_out = true;
    fade_in = false;
    start_time = now_in_seconds() - (shown - opacity) / double(shown) * fade_seconds;
    start_opacity = opacity;
    SetPeriod(tick_milliseconds);
    SetMode(fw::TimerMode::Multiple);
}

void NewScrollerTimer::close()
{
    SetMode(fw::TimerMode::Off);
    scroller = nullptr;
}

void NewScrollerTimer::Event_Action()
{
    if (!scroller || !Variables::settings().NewScrollers) {
        SetMode(fw::TimerMode::Off);
        return;
    }
    NewScroller& knob = *scroller;
    const double progress = std::clamp((now_in_seconds() - start_time) / fade_seconds, 0.0, 1.0);
    if (fade_in) {
        knob.opacity = fw::saturating_cast<std::int32_t>(start_opacity + progress * (shown - start_opacity));
        knob.update();
        if (knob.opacity >= shown)
            hold();
    } else if (fade_out) {
        knob.opacity = fw::saturating_cast<std::int32_t>(start_opacity * (1 - progress));
        knob.update();
        if (knob.opacity <= 0) {
            fade_out = false;
            SetMode(fw::TimerMode::Off);
        }
    } else if (knob.opacity >= 1 && !knob.pushed) {
        start_fade_out();
    } else {
        SetMode(fw::TimerMode::Off);
    }
}

void NewScrollerTimer::hold()
{
    fade_in = false;
    fade_out = false;
    SetPeriod(hold_milliseconds);
    SetMode(fw::TimerMode::Off);
    SetMode(fw::TimerMode::Multiple);
}

}
