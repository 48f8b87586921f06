#include "ui/toolkit/windows/WarpWindow.h"

#include "framework/time/Clock.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr double opening_seconds = 0.25;
constexpr double growing_seconds = 0.16;
constexpr double settling_seconds = 0.09;
constexpr double overshoot = 1.1;

double now_in_seconds()
{
    return fw::Microseconds() / 1'000'000.0;
}

}

WarpTimer::WarpTimer(WarpWindow& window)
    : warp_window(&window)
{
    Action = [this] { Event_Action(); };
    SetPeriod(1);
    SetMode(fw::TimerMode::Multiple);
}

void WarpTimer::close()
{
    warp_window = nullptr;
}

void WarpTimer::Event_Action()
{
    if (!warp_window) {
        SetMode(fw::TimerMode::Off);
        return;
    }
    // The first tick only marks the start.
    if (!start_time) {
        start_time = now_in_seconds();
        return;
    }
    if (!warp_window->animateOpen(now_in_seconds() - *start_time)) {
        warp_window->setOpacity(1);
        SetMode(fw::TimerMode::Off);
    }
}

double WarpWindow::opening_opacity(double t)
{
    return std::clamp(t / opening_seconds, 0.0, 1.0);
}

double WarpWindow::opening_scale(double t)
{
    if (t > growing_seconds)
        return overshoot - (overshoot - 1) * std::clamp((t - growing_seconds) / settling_seconds, 0.0, 1.0);
    return t / growing_seconds * overshoot;
}

void WarpWindow::setOpacity(float alpha)
{
    SetOpacity(alpha);
}

void WarpWindow::setScale(float)
{
}

bool WarpWindow::animateOpen(double t)
{
    const double opacity = opening_opacity(t);
    setOpacity(static_cast<float>(opacity));
    setScale(static_cast<float>(opening_scale(t)));
    return opacity < 1;
}

void WarpWindow::setMidpoint(float x, float y)
{
    midpoint = Point { static_cast<int>(x), static_cast<int>(y) };
}

void WarpWindow::Event_Open()
{
    setMidpoint(static_cast<float>(Width()) / 2, static_cast<float>(Height()) / 2);
    const int frame = Frame();
    if (frame == MovableModalFrame || frame == FloatingFrame || frame == GlobalFloatingFrame) {
        setOpacity(0);
        warp_timer = std::make_unique<WarpTimer>(*this);
    }
    fw::Window::Event_Open();
}

void WarpWindow::Event_Close()
{
    fw::Window::Event_Close();
    if (warp_timer) {
        warp_timer->close();
        warp_timer->SetMode(fw::TimerMode::Off);
        warp_timer.reset();
    }
}

}
