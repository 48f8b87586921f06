#include "ui/main/MainWindowTest.h"

#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

#include <string>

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

TEST_F(WindowDragTest, APressOnTheBottomBarDragsUnlessItFallsOnADisabledVolumeSlider)
{
    struct Case {
        bool slider_visible, slider_enabled, contextual;
        int x, y;
        bool taken;
    };
    // The slider stands at 20, 5 in the bar, 80 by 10.
    const Case cases[] = {
        { true, false, false, 25, 8, false },
        { true, false, false, 99, 14, false },
        { true, false, false, 100, 8, true },
        { true, true, false, 25, 8, true },
        { false, false, false, 25, 8, true },
        { true, true, true, 200, 8, false },
    };
    auto& main = *window;
    auto& bar = main.control_as<movarn::ui::FixedCanvas>("UnifiedBottomCanvas");
    bar.SetBounds(0, 400, 600, 31);
    auto& slider = *main.ControlNamed("VolumeSlider");
    slider.SetBounds(20, 405, 80, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        main.member_as<fw::Timer>("DragTimer").SetMode(fw::TimerMode::Off);
        slider.SetVisible(c.slider_visible);
        slider.SetEnabled(c.slider_enabled);
        bar.isContextualClick = c.contextual;
        EXPECT_EQ(main.UnifiedBottomCanvas_MouseDown(c.x, c.y), c.taken);
        EXPECT_EQ(dragging(), c.taken);
        if (c.taken) {
            EXPECT_EQ(main.state.title_bar.LastUnifiedTopMousePos_x, main.Left() + c.x);
            EXPECT_EQ(main.state.title_bar.LastUnifiedTopMousePos_y, main.Top() + 400 + c.y);
        }
    }
}

}

namespace {

using movarn::ui::MainWindow;

TEST(MainWindowKeyTests, ClassifyKeysAsTextReturnOrDelete)
{
    struct Case {
        std::string key;
        bool ctrl;
        bool allowed, return_key, delete_key;
    };
    const Case cases[] = {
        { "a", false, true, false, false },
        { "a", true, false, false, false },
        { " ", false, true, false, false },
        { "\x1f", false, false, false, false },
        { "", false, false, false, false },
        { "\xc3\xa9", false, true, false, false },
        { "\x0d", false, false, true, false },
        { "\x03", false, false, true, false },
        { "\x0a", false, false, false, false },
        { "\x08", false, false, false, true },
        { "\x7f", false, true, false, true },
    };
    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.key.empty() ? -1 : c.key.front()) << " ctrl " << c.ctrl);
        desktop.keys.command = c.ctrl;
        EXPECT_EQ(MainWindow::KeyAllowed(c.key), c.allowed);
        EXPECT_EQ(MainWindow::ReturnKeyPressed(c.key), c.return_key);
        EXPECT_EQ(MainWindow::DeleteKeyPressed(c.key), c.delete_key);
    }
}

}
