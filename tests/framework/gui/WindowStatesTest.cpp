#include "framework/base/Replaceable.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/WindowPeer.h"
#include "framework/time/Clock.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using movarn::test::FakeDesktop;
using movarn::test::GuiDriver;

// A window that writes down its size and state events, with whether the
// desktop made each change.
struct Watched final : fw::Window {
    Watched()
    {
        SetBounds(100, 100, 300, 200);
        Resizing = [this] { events.push_back("resizing " + std::to_string(Width())); };
        Resized = [this] { events.push_back("resized " + std::to_string(Width())); };
        StateChanged = [this] { events.push_back(std::string(changed_by_desktop() ? "desktop " : "program ") + state_name()); };
    }
    [[nodiscard]] std::string state_name() const
    {
        if (IsFullScreen())
            return "full screen " + std::to_string(FullScreenScreen());
        return IsMaximized() ? "maximized" : "normal";
    }
    std::vector<std::string> events;
};

class WindowStatesTest : public ::testing::Test {
protected:
    WindowStatesTest() { window = fw::make_window<Watched>(); }
    ~WindowStatesTest() override { window->Close(); }

    // The user drags an edge one step: the desktop resizes the widget.
    void resize_step(int width)
    {
        QWidget& widget = *fw::backend::WindowAccess::peer(*window).widget;
        widget.resize(width, widget.height());
    }

    FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> use_clock { fw::clock_in_use, clock };
    std::shared_ptr<Watched> window;
};

TEST_F(WindowStatesTest, AResizeWithTheButtonHeldRaisesResizingAndResizedOnceItStaysStill)
{
    desktop.button_down = true;
    resize_step(320);
    movarn::test::let_time_pass(clock, 100);
    resize_step(340);
    movarn::test::let_time_pass(clock, 140);
    EXPECT_EQ(window->events, (std::vector<std::string> { "resizing 320", "resizing 340" }));
    movarn::test::let_time_pass(clock, 20);
    EXPECT_EQ(window->events, (std::vector<std::string> { "resizing 320", "resizing 340", "resized 340" }))
        << "150 ms without a step settles the size, the button still held";
    movarn::test::let_time_pass(clock, 500);
    EXPECT_EQ(window->events.size(), 3U) << "once";
}

TEST_F(WindowStatesTest, ReleasingTheButtonSettlesTheResizeAtOnce)
{
    desktop.button_down = true;
    resize_step(320);
    desktop.button_down = false;
    movarn::test::let_time_pass(clock, 20);
    EXPECT_EQ(window->events, (std::vector<std::string> { "resizing 320", "resized 320" }));
}

TEST_F(WindowStatesTest, ASizeTheWindowManagerOrTheProgramSetsRaisesResizedAlone)
{
    resize_step(320);
    window->SetWidth(330);
    movarn::test::let_time_pass(clock, 500);
    EXPECT_EQ(window->events, (std::vector<std::string> { "resized 320", "resized 330" }));
}

TEST_F(WindowStatesTest, TheProgramsStateRequestsReachTheWindowManagerOncePerChange)
{
    struct Step {
        void (*ask)(fw::Window&);
        const char* state;
        int requests;
    };
    const Step steps[] = {
        { [](fw::Window& w) { w.SetMaximized(true); }, "maximized", 1 },
        { [](fw::Window& w) { w.SetMaximized(true); }, "maximized", 1 },
        { [](fw::Window& w) { w.SetFullScreen(false); }, "maximized", 1 },
        { [](fw::Window& w) { w.SetFullScreen(true, 1); }, "full screen 1", 2 },
        { [](fw::Window& w) { w.SetMaximized(false); }, "full screen 1", 2 },
        { [](fw::Window& w) { w.SetFullScreen(false); }, "normal", 3 },
    };
    for (const Step& step : steps) {
        step.ask(*window);
        EXPECT_EQ(window->state_name(), step.state);
        EXPECT_EQ(static_cast<int>(desktop.state_requests.size()), step.requests) << step.state;
    }
    EXPECT_EQ(desktop.state_requests[1].state, fw::WindowState::FullScreen);
    EXPECT_EQ(desktop.state_requests[1].screen, 1);
    EXPECT_EQ(window->events,
        (std::vector<std::string> { "program maximized", "program full screen 1", "program normal" }));
}

TEST_F(WindowStatesTest, AStateTheWindowManagerChangesIsTheWindowsAndRaisesStateChanged)
{
    GuiDriver::window_manager_sets_state(*window, fw::WindowState::FullScreen, 1);
    EXPECT_TRUE(window->IsFullScreen());
    GuiDriver::window_manager_sets_state(*window, fw::WindowState::FullScreen, 1);
    GuiDriver::window_manager_sets_state(*window, fw::WindowState::Normal);
    EXPECT_EQ(window->events, (std::vector<std::string> { "desktop full screen 1", "desktop normal" }));
    EXPECT_TRUE(desktop.state_requests.empty()) << "nothing is asked back of the window manager";
}

TEST_F(WindowStatesTest, TheWindowManagersMaximiseThroughQtComesBackAsTheWindowsState)
{
    QWidget& widget = *fw::backend::WindowAccess::peer(*window).widget;
    widget.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(window->IsMaximized());
    widget.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(window->IsMaximized());
    const auto& events = window->events;
    EXPECT_NE(std::find(events.begin(), events.end(), "desktop maximized"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "desktop normal"), events.end());
}

TEST_F(WindowStatesTest, AMoveLeftToTheWindowManagerAnswersWhetherItTookIt)
{
    for (const bool taken : { false, true }) {
        desktop.takes_system_moves = taken;
        EXPECT_EQ(window->start_system_move(), taken);
    }
    EXPECT_EQ(desktop.system_moves, (std::vector<const fw::Window*> { window.get(), window.get() }));
}

}
