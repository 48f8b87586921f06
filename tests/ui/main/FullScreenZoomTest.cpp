#include "ui/main/MainWindowTest.h"

#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "store/Settings.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/HelperState.h"

#include <ostream>

namespace {

using movarn::test::GuiDriver;

struct Frame {
    int left, top, width, height;
    friend bool operator==(const Frame&, const Frame&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Frame& f)
    {
        return out << f.left << ", " << f.top << ", " << f.width << " x " << f.height;
    }
};

// Screen 0 is 1440 by 900 with a 25-pixel panel: its zoom frame starts 6
// below the panel.
constexpr Frame zoomed_on_0 { 0, 31, 1440, 869 };
constexpr Frame full_screen_on_0 { 0, 5, 1440, 895 };
constexpr Frame start { 100, 100, 800, 500 };
constexpr Frame standard { 50, 60, 700, 450 };

class FullScreenZoomTest : public movarn::test::MainWindowTest {
protected:
    FullScreenZoomTest()
    {
        movarn::ui::carbon_menu_bar().initialize();
        made();
        auto& zoom = window->state.full_screen;
        zoom.restored_left_2 = standard.left;
        zoom.restored_top_2 = standard.top;
        zoom.restored_width_2 = standard.width;
        zoom.restored_height_2 = standard.height;
        zoom.restored_left = standard.left;
        zoom.restored_top = standard.top;
        zoom.restored_width = standard.width;
        zoom.restored_height = standard.height;
        place(start);
    }

    void place(const Frame& f) { window->SetBounds(f.left, f.top, f.width, f.height); }
    [[nodiscard]] Frame frame() const { return { window->Left(), window->Top(), window->Width(), window->Height() }; }
    [[nodiscard]] bool zooming() const { return window->member_as<fw::Timer>("ZoomTimer").Mode() != fw::TimerMode::Off; }
    [[nodiscard]] bool covered() const { return window->ControlNamed("CoverWindowCanvas")->Visible(); }
    // One tick of the zoom timer.
    void tick() { movarn::test::let_time_pass(clock, 2); }
    void zoom_button()
    {
        window->WindowZoom(false);
        tick();
    }
    void full_screen_command()
    {
        window->MenuFullScreen();
        tick();
    }
    // The mouse on the screen at a point of the title bar.
    void mouse_on_title_bar(int x, int y)
    {
        const auto& bar = *window->ControlNamed("UnifiedTopCanvas");
        desktop.mouse_left = bar.Left() + x + window->Left();
        desktop.mouse_top = bar.Top() + y + window->Top();
    }
    [[nodiscard]] std::string full_screen_item() const { return movarn::ui::carbon_menu_bar().MoviePlayFullScreen->text(); }

    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
};

TEST_F(FullScreenZoomTest, ZoomMaximisesOnTheAvailableAreaAndComesBack)
{
    window->WindowZoom(false);
    EXPECT_TRUE(zooming());
    EXPECT_TRUE(covered()) << "the cover takes keys and clicks while the change runs";
    EXPECT_EQ(frame(), start) << "nothing moves before the tick";
    tick();
    EXPECT_FALSE(zooming());
    EXPECT_FALSE(covered());
    EXPECT_EQ(frame(), zoomed_on_0);
    EXPECT_TRUE(window->IsMaximized());
    const auto& zoom = window->state.full_screen;
    EXPECT_EQ((Frame { zoom.restored_left, zoom.restored_top, zoom.restored_width, zoom.restored_height }), start);

    zoom_button();
    EXPECT_EQ(frame(), start);
    EXPECT_FALSE(window->IsMaximized());
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(FullScreenZoomTest, ARequestWhileAChangeRunsIsIgnoredSilently)
{
    window->WindowZoom(false);
    window->MenuFullScreen();
    tick();
    EXPECT_EQ(frame(), zoomed_on_0);
    EXPECT_FALSE(window->state.full_screen.FullScreenMode);
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(FullScreenZoomTest, AWindowPutOnTheZoomFrameByHandCountsAsZoomed)
{
    place(zoomed_on_0);
    zoom_button();
    EXPECT_EQ(frame(), standard) << "back to the restore frame";
}

TEST_F(FullScreenZoomTest, FullScreenFromZoomedReturnsZoomedThenZoomGoesToTheDefaultFrame)
{
    zoom_button();
    full_screen_command();
    EXPECT_TRUE(window->state.full_screen.FullScreenMode);
    EXPECT_TRUE(window->IsFullScreen()) << "the window manager's full screen";
    EXPECT_FALSE(window->IsMaximized());
    EXPECT_EQ(frame(), full_screen_on_0);
    EXPECT_EQ(full_screen_item(), "Exit Full Screen");
    EXPECT_FALSE(window->isResizeable());

    full_screen_command();
    EXPECT_FALSE(window->state.full_screen.FullScreenMode);
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_TRUE(window->IsMaximized());
    EXPECT_EQ(frame(), zoomed_on_0);
    EXPECT_EQ(full_screen_item(), "Enter Full Screen");
    EXPECT_TRUE(window->isResizeable());

    zoom_button();
    EXPECT_EQ(frame(), standard) << "on the zoom frame and on the restore frame at once";
    EXPECT_FALSE(window->IsMaximized());
}

TEST_F(FullScreenZoomTest, TheOwnFullScreenFramesTheScreenAndHidesTheMenuBarOnTheMainScreenOnly)
{
    movarn::Variables::settings().UseNativeFullScreen = false;
    desktop.screen_list.push_back({ 1440, 0, 1280, 1024, 1440, 0, 1280, 1024 });
    struct Case {
        Frame placed;
        Frame full;
        bool menu_bar_shown;
    };
    const Case cases[] = {
        { start, full_screen_on_0, false },
        { { 1600, 100, 800, 500 }, { 1440, 5, 1280, 1019 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed.left);
        place(c.placed);
        full_screen_command();
        EXPECT_EQ(frame(), c.full);
        EXPECT_FALSE(window->IsFullScreen()) << "the window frames the screen itself";
        EXPECT_EQ(movarn::WindowManager::state().MenuBarShown, c.menu_bar_shown);
        EXPECT_EQ(window->member_as<fw::bzTimer>("FullScreenMouseTimer").mode(), 2) << "the edge tracking starts";
        full_screen_command();
        EXPECT_EQ(frame(), c.placed);
        EXPECT_TRUE(movarn::WindowManager::state().MenuBarShown);
    }
}

TEST_F(FullScreenZoomTest, WithTheBarsHiddenTheFullScreenFramePutsThemOffTheScreen)
{
    movarn::Variables::settings().HideNavigationBars = true;
    window->ControlNamed("Rectangle1")->SetTop(33);
    full_screen_command();
    EXPECT_EQ(frame(), (Frame { 0, -34, 1440, 965 }));
}

TEST_F(FullScreenZoomTest, AMissingScreenBeepsOnEnteringOnly)
{
    desktop.screen_list.push_back({ 1440, 0, 1280, 1024, 1440, 0, 1280, 1024 });
    movarn::Variables::settings().FullScreen_MonitorIndex = 2;
    window->WindowZoom(false);
    window->MenuFullScreen();
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_FALSE(zooming());
    EXPECT_FALSE(covered());
    EXPECT_EQ(frame(), start);
}

TEST_F(FullScreenZoomTest, LeavingFullScreenWorksAfterItsScreenWasUnplugged)
{
    struct Case {
        Frame before;
        Frame after;
    };
    // The restore frame stays where a screen still shows it, and is fitted
    // to the main screen otherwise.
    const Case cases[] = {
        { start, start },
        { { 1500, 100, 800, 500 }, { 640, 100, 800, 500 } },
        { { 1500, 100, 1600, 1000 }, { 0, 31, 1440, 869 } },
    };
    movarn::Variables::settings().FullScreen_MonitorIndex = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.left);
        desktop.screen_list = { { 0, 0, 1440, 900, 0, 25, 1440, 875 }, { 1440, 0, 1280, 1024, 1440, 0, 1280, 1024 } };
        place(c.before);
        full_screen_command();
        ASSERT_TRUE(window->state.full_screen.FullScreenMode);
        ASSERT_EQ(window->FullScreenScreen(), 1);
        desktop.screen_list.pop_back();
        full_screen_command();
        EXPECT_FALSE(window->state.full_screen.FullScreenMode);
        EXPECT_EQ(frame(), c.after);
        EXPECT_EQ(desktop.beeps, 0);
    }
}

TEST_F(FullScreenZoomTest, TheWindowManagersStateChangesAreTheWindows)
{
    GuiDriver::window_manager_sets_state(*window, fw::WindowState::FullScreen, 0);
    const auto& zoom = window->state.full_screen;
    EXPECT_TRUE(zoom.FullScreenMode);
    EXPECT_EQ(full_screen_item(), "Exit Full Screen");
    EXPECT_EQ((Frame { zoom.restored_left, zoom.restored_top, zoom.restored_width, zoom.restored_height }), start);
    EXPECT_FALSE(covered());

    GuiDriver::window_manager_sets_state(*window, fw::WindowState::Normal);
    EXPECT_FALSE(zoom.FullScreenMode);
    EXPECT_EQ(full_screen_item(), "Enter Full Screen");

    // Maximised by the window manager: the window is zoomed, and the zoom
    // button gives back the frame it had.
    GuiDriver::window_manager_sets_state(*window, fw::WindowState::Maximized);
    place(zoomed_on_0);
    zoom_button();
    EXPECT_EQ(frame(), start);
    EXPECT_FALSE(window->IsMaximized());
}

TEST_F(FullScreenZoomTest, TheFullScreenCommandTakesTheFocusFromTheSearchField)
{
    auto& search = window->control_as<movarn::ui::FocusEditField>("SearchField");
    search.hasFocus = true;
    window->MenuFullScreen();
    EXPECT_FALSE(search.hasFocus);
    EXPECT_TRUE(zooming());
}

TEST_F(FullScreenZoomTest, ADoubleClickOnTheTitleBarZoomsOnlyAtTheSamePixelWithinTheInterval)
{
    struct Case {
        int second_x;
        int after_ms;
        bool contextual_first;
        bool zooms;
    };
    const Case cases[] = {
        { 500, 499, false, true },
        { 500, 500, false, false },
        { 501, 100, false, false },
        { 500, 300, true, true },
    };
    auto& bar = window->control_as<movarn::ui::FixedCanvas>("UnifiedTopCanvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.second_x << " after " << c.after_ms);
        window->state.title_bar = {};
        mouse_on_title_bar(500, 20);
        bar.isContextualClick = c.contextual_first;
        EXPECT_TRUE(window->UnifiedTopCanvas_MouseDown(500, 20));
        bar.isContextualClick = false;
        clock.advance_microseconds(c.after_ms * 1000);
        mouse_on_title_bar(c.second_x, 20);
        EXPECT_TRUE(window->UnifiedTopCanvas_MouseDown(c.second_x, 20));
        EXPECT_EQ(zooming(), c.zooms);
        window->member_as<fw::Timer>("ZoomTimer").SetMode(fw::TimerMode::Off);
        window->member_as<fw::Timer>("DragTimer").SetMode(fw::TimerMode::Off);
    }
}

TEST_F(FullScreenZoomTest, ADoubleClickMinimisesWhenTheDesktopSaysSoAndNothingIsTakenInFullScreen)
{
    movarn::Variables::helpers().AppleDoubleClickMinimize = true;
    mouse_on_title_bar(400, 20);
    EXPECT_TRUE(window->UnifiedTopCanvas_MouseDown(400, 20));
    EXPECT_TRUE(window->UnifiedTopCanvas_MouseDown(400, 20));
    EXPECT_TRUE(window->IsMinimized());
    EXPECT_FALSE(zooming());

    window->state.full_screen.FullScreenMode = true;
    window->state.title_bar = {};
    EXPECT_FALSE(window->UnifiedTopCanvas_MouseDown(400, 20));
    EXPECT_EQ(window->state.title_bar.LastUnifiedTopMouseClick, 0);
}

TEST_F(FullScreenZoomTest, AMoveTheWindowManagerTakesEndsThePress)
{
    desktop.takes_system_moves = true;
    mouse_on_title_bar(400, 20);
    EXPECT_FALSE(window->UnifiedTopCanvas_MouseDown(400, 20)) << "no drag or release follows";
    EXPECT_EQ(desktop.system_moves.size(), 1U);
    EXPECT_EQ(window->member_as<fw::Timer>("DragTimer").Mode(), fw::TimerMode::Off);
    const auto& title_bar = window->state.title_bar;
    EXPECT_EQ(title_bar.LastUnifiedTopMousePos_x, desktop.mouse_left) << "the press is still remembered for a double click";
    EXPECT_EQ(title_bar.LastUnifiedTop_x, 100);

    desktop.takes_system_moves = false;
    EXPECT_TRUE(window->UnifiedBottomCanvas_MouseDown(300, 10));
    EXPECT_NE(window->member_as<fw::Timer>("DragTimer").Mode(), fw::TimerMode::Off) << "refused: the window's own drag";
}

}

namespace {

TEST_F(FullScreenZoomTest, TheWatchFullScreenButtonHandsTheFocusBackToItsArea)
{
    struct Case {
        bool player;
        int focus_on;
        const char* focused;
    };
    const Case cases[] = {
        { true, 0, "MovieCanvas" },
        { false, 1, "MainCanvas" },
        { false, 0, "ListBox1" },
        { false, 2, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus_on);
        window->ControlNamed("BackButton")->SetVisible(c.player);
        window->ControlNamed("MovieCanvas")->SetVisible(c.player);
        window->state.activity.FocusOn = c.focus_on;
        window->ControlNamed("SearchField")->SetFocus();
        EXPECT_FALSE(window->FullScreenCanvas_MouseDown(5, 5));
        const fw::Control* focus = window->Focus();
        if (c.focused)
            EXPECT_EQ(focus, window->ControlNamed(c.focused));
        else
            EXPECT_EQ(focus, nullptr);
    }
}

}
