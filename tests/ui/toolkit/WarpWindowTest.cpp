#include "ui/toolkit/windows/WarpWindow.h"

#include "framework/base/Replaceable.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using movarn::ui::WarpWindow;

namespace {

// Notes what its Open saw of the animation's preparation.
class Warped final : public WarpWindow {
public:
    explicit Warped(int frame)
    {
        SetFrame(frame);
        SetBounds(200, 200, 301, 201);
        Open = [this] {
            opacity_at_open = Opacity();
            timer_at_open = warp_timer != nullptr;
            midpoint_at_open = midpoint;
        };
    }

    std::optional<double> opacity_at_open;
    bool timer_at_open { false };
    std::optional<Point> midpoint_at_open;
};

}

TEST(WarpWindow, TheOpeningCurveFadesInOverAQuarterSecondWhileTheScaleOvershoots)
{
    struct Case {
        double t;
        double opacity;
        double scale;
        bool running;
    };
    const std::vector<Case> cases {
        { 0, 0, 0, true },
        { 0.08, 0.32, 0.55, true },
        { 0.16, 0.64, 1.1, true },
        { 0.205, 0.82, 1.05, true },
        { 0.25, 1, 1.0, false },
        { 0.4, 1, 1.0, false },
    };
    auto window = fw::make_window<Warped>(fw::Window::DocumentFrame);
    for (const auto& c : cases) {
        EXPECT_NEAR(WarpWindow::opening_opacity(c.t), c.opacity, 1e-9) << c.t;
        EXPECT_NEAR(WarpWindow::opening_scale(c.t), c.scale, 1e-9) << c.t;
        EXPECT_EQ(window->animateOpen(c.t), c.running) << c.t;
        EXPECT_NEAR(window->Opacity(), c.opacity, 1e-6) << c.t;
    }
    window->Close();
}

TEST(WarpWindow, DialogFramesFadeInOnTheirTimerAndDocumentsOpenPlainly)
{
    struct Case {
        int frame;
        bool animates;
    };
    const std::vector<Case> cases {
        { fw::Window::DocumentFrame, false },
        { fw::Window::MovableModalFrame, true },
        { fw::Window::FloatingFrame, true },
        { fw::Window::GlobalFloatingFrame, true },
    };
    fw::ManualClock clock;
    const fw::ScopedOverride use(fw::clock_in_use, clock);
    for (const auto& c : cases) {
        auto window = fw::make_window<Warped>(c.frame);
        EXPECT_EQ(window->midpoint_at_open, (WarpWindow::Point { 150, 100 })) << c.frame;
        EXPECT_EQ(window->timer_at_open, c.animates) << c.frame;
        EXPECT_DOUBLE_EQ(*window->opacity_at_open, c.animates ? 0.0 : 1.0) << c.frame;
        movarn::test::let_time_pass(clock, 120);
        if (c.animates) {
            EXPECT_GT(window->Opacity(), 0.3) << c.frame;
            EXPECT_LT(window->Opacity(), 0.6) << c.frame;
        }
        movarn::test::let_time_pass(clock, 200);
        EXPECT_DOUBLE_EQ(window->Opacity(), 1.0) << c.frame;
        if (c.animates) {
            ASSERT_NE(window->warp_timer, nullptr);
            EXPECT_EQ(window->warp_timer->Mode(), fw::TimerMode::Off) << "finished";
        }
        window->Close();
    }
}

TEST(WarpWindow, ClosingDuringTheAnimationLeavesNoTimer)
{
    fw::ManualClock clock;
    const fw::ScopedOverride use(fw::clock_in_use, clock);
    auto window = fw::make_window<Warped>(fw::Window::MovableModalFrame);
    movarn::test::let_time_pass(clock, 50);
    int closes = 0;
    window->CloseEvent = [&] {
        ++closes;
        EXPECT_NE(window->warp_timer, nullptr) << "Close comes before the animation is torn down";
    };
    window->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(window->warp_timer, nullptr);
    const double opacity = window->Opacity();
    movarn::test::let_time_pass(clock, 300);
    EXPECT_EQ(window->Opacity(), opacity) << "nothing animates a closed window";
}

TEST(WarpWindow, TheMidpointDropsFractions)
{
    auto window = fw::make_window<Warped>(fw::Window::DocumentFrame);
    window->setMidpoint(10.9f, -3.7f);
    EXPECT_EQ(window->midpoint, (WarpWindow::Point { 10, -3 }));
    window->Close();
}
