#include "ui/main/MainWindowTest.h"

#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"

namespace {

class WindowDragTest : public movarn::test::MainWindowTest {
protected:
    WindowDragTest() { made(); }

    void move_mouse(int x, int y)
    {
        desktop.mouse_left = x;
        desktop.mouse_top = y;
        movarn::test::let_time_pass(clock, 2);
    }
    [[nodiscard]] bool dragging() const
    {
        return window->member_as<fw::Timer>("DragTimer").Mode() != fw::TimerMode::Off;
    }

    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
};

TEST_F(WindowDragTest, TheWindowFollowsTheMouseWithItsGripUntilTheButtonIsUp)
{
    auto& main = *window;
    main.SetLeft(400);
    main.SetTop(22);
    desktop.button_down = true;
    main.startDragging(500, 30);
    EXPECT_EQ(main.state.title_bar.LastUnifiedTop_x, 400);
    EXPECT_EQ(main.state.title_bar.LastUnifiedTop_y, 22);
    EXPECT_TRUE(dragging());

    move_mouse(600, 130);
    EXPECT_EQ(main.Left(), 500);
    EXPECT_EQ(main.Top(), 122);

    move_mouse(-300, 0);
    EXPECT_EQ(main.Left(), -400) << "sideways the screen sets no limit";
    EXPECT_EQ(main.Top(), 31) << "never above the usable top (25) + 6";

    desktop.button_down = false;
    desktop.mouse_left = 650;
    desktop.mouse_top = 300;
    movarn::test::let_time_pass(clock, 2);
    EXPECT_FALSE(dragging());
    EXPECT_EQ(main.Left(), 550) << "the tick that finds the button up still takes the release point";
    EXPECT_EQ(main.Top(), 292);
}

TEST_F(WindowDragTest, TheScreenHoldingMostOfTheWindowWinsAndTiesGoToTheHigherIndex)
{
    struct Case {
        int left, top, width, height;
        int screen;
    };
    // Two screens side by side, 1440 and 1280 wide; the window is extended 6 pixels upward.
    const Case cases[] = {
        { 100, 100, 800, 600, 0 },
        { 1500, 100, 800, 600, 1 },
        { 1040, 100, 800, 600, 1 },
        { 1000, 100, 800, 600, 0 },
        { 5000, 100, 800, 600, 1 },
    };
    desktop.screen_list = { { 0, 0, 1440, 900, 0, 25, 1440, 875 }, { 1440, 0, 1280, 1024, 1440, 0, 1280, 1024 } };
    auto& main = *window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        main.SetBounds(c.left, c.top, c.width, c.height);
        EXPECT_EQ(main.withinScreen(), c.screen);
    }
}

}
