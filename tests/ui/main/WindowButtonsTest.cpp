#include "ui/main/MainWindowTest.h"

#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"
#include "support/gui/FakeDesktop.h"
#include "ui/artwork/Artwork.h"
#include "util/HelperState.h"

namespace {

namespace art = movarn::artwork;

class WindowButtonsTest : public movarn::test::MainWindowTest {
protected:
    WindowButtonsTest() { made(); }

    movarn::ui::MainWindow& main() { return *window; }
    movarn::ui::TitleBarState& buttons() { return window->state.title_bar; }

    movarn::test::FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
};

TEST_F(WindowButtonsTest, APressIsTakenOnlyInsideItsColumnsDisc)
{
    struct Case {
        int x, y;
        bool taken;
        int column;
    };
    // Centres at (10, 10), (30, 10), (50, 10); radius 9, its edge included.
    const Case cases[] = {
        { 10, 10, true, 0 },
        { 10, 19, true, 0 },
        { 15, 3, true, 0 },
        { 10, 0, false, 0 },
        { 20, 10, false, 1 },
        { 17, 3, false, 0 },
        { 30, 10, true, 1 },
        { 59, 10, true, 2 },
        { 75, 10, false, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        buttons().WindowControlsPushed = false;
        EXPECT_EQ(main().WindowControls_MouseDown(c.x, c.y), c.taken);
        EXPECT_EQ(buttons().WindowControlsPushed, c.taken);
        EXPECT_EQ(buttons().WindowControlsIndex, c.column);
    }
}

TEST_F(WindowButtonsTest, InFullScreenTheMinimiseButtonIsDisabled)
{
    main().state.activity.WindowActivated = true;
    main().state.full_screen.FullScreenMode = true;
    EXPECT_FALSE(main().WindowControls_MouseDown(30, 10));
    EXPECT_FALSE(buttons().WindowControlsPushed);
    EXPECT_TRUE(main().window_button_picture(1) == art::window_button_disabled_image_yosemite());
    buttons().WindowControlsHover = true;
    EXPECT_TRUE(main().window_button_picture(1) == art::window_button_disabled_image_yosemite());
    EXPECT_TRUE(main().window_button_picture(2) == art::window_exit_hover_image_yosemite());
    EXPECT_TRUE(main().WindowControls_MouseDown(10, 10)) << "close still works";
}

TEST_F(WindowButtonsTest, CloseRunsWhenTheReleaseFindsThePressedButtonPushed)
{
    ASSERT_TRUE(main().WindowControls_MouseDown(10, 10));
    main().WindowControls_MouseDrag(40, 10);
    EXPECT_FALSE(buttons().WindowControlsPushed);
    main().WindowControls_MouseDrag(12, 12);
    EXPECT_TRUE(buttons().WindowControlsPushed);
    main().WindowControls_MouseUp(12, 12);
    EXPECT_TRUE(main().is_closed());
}

TEST_F(WindowButtonsTest, AReleaseOffThePressedButtonRunsNothing)
{
    struct Case {
        int press_x, release_x, release_y;
        bool hover_after;
    };
    // Close dragged out of its disc; minimise dragged onto the third button.
    const Case cases[] = { { 10, 40, 10, true }, { 10, 70, 30, false }, { 30, 50, 10, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release_x);
        ASSERT_TRUE(main().WindowControls_MouseDown(c.press_x, 10));
        main().WindowControls_MouseDrag(c.release_x, c.release_y);
        main().WindowControls_MouseUp(c.release_x, c.release_y);
        EXPECT_FALSE(main().is_closed());
        EXPECT_FALSE(main().IsMinimized());
        EXPECT_FALSE(buttons().WindowControlsPushed);
        EXPECT_EQ(buttons().WindowControlsHover, c.hover_after);
    }
}

TEST_F(WindowButtonsTest, MinimiseMinimisesTheWindow)
{
    ASSERT_TRUE(main().WindowControls_MouseDown(30, 10));
    main().WindowControls_MouseUp(30, 10);
    EXPECT_TRUE(main().IsMinimized());
    EXPECT_FALSE(main().is_closed());
}

TEST_F(WindowButtonsTest, AltHeldOverTheButtonsSwitchesToTheZoomSymbolWithinAQuarterSecond)
{
    main().state.activity.WindowActivated = true;
    main().WindowControls_MouseEnter();
    EXPECT_TRUE(buttons().WindowControlsHover);
    EXPECT_TRUE(main().window_button_picture(2) == art::window_enter_hover_image_yosemite());
    desktop.keys.option = true;
    movarn::test::let_time_pass(clock, 249);
    EXPECT_FALSE(buttons().YosemiteZoom);
    movarn::test::let_time_pass(clock, 1);
    EXPECT_TRUE(buttons().YosemiteZoom);
    EXPECT_TRUE(main().window_button_picture(2) == art::window_maximize_hover_image_yosemite());

    main().WindowControls_MouseExit();
    EXPECT_EQ(main().member_as<fw::Timer>("ZoomOptionTimer").Mode(), fw::TimerMode::Off);
    desktop.keys.option = false;
    movarn::test::let_time_pass(clock, 500);
    EXPECT_TRUE(buttons().YosemiteZoom) << "not followed once the pointer left";
}

TEST_F(WindowButtonsTest, EachStateShowsItsPictures)
{
    struct Case {
        bool active, hover, pushed;
        int index;
        bool graphite;
        fw::Picture (*close)();
        fw::Picture (*minimise)();
    };
    const Case cases[] = {
        { false, true, false, 0, false, art::window_button_disabled_image_yosemite,
            art::window_button_disabled_image_yosemite },
        { false, false, true, 0, false, art::window_close_pressed_image_yosemite,
            art::window_minimize_hover_image_yosemite },
        { true, false, false, 0, false, art::window_close_normal_image_yosemite,
            art::window_minimize_normal_image_yosemite },
        { true, true, false, 0, false, art::window_close_hover_image_yosemite,
            art::window_minimize_hover_image_yosemite },
        { true, true, true, 1, false, art::window_close_hover_image_yosemite,
            art::window_minimize_pressed_image_yosemite },
        { true, true, true, 1, true, art::window_close_hover_graphite_image_yosemite,
            art::window_minimize_pressed_graphite_image_yosemite },
        { true, false, false, 0, true, art::window_button_graphite_image_yosemite,
            art::window_button_graphite_image_yosemite },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << c.hover << c.pushed << c.index << c.graphite);
        main().state.activity.WindowActivated = c.active;
        buttons().WindowControlsHover = c.hover;
        buttons().WindowControlsPushed = c.pushed;
        buttons().WindowControlsIndex = c.index;
        movarn::Variables::helpers().AppleGraphite = c.graphite;
        EXPECT_TRUE(main().window_button_picture(0) == c.close());
        EXPECT_TRUE(main().window_button_picture(1) == c.minimise());
    }
}

TEST_F(WindowButtonsTest, TheFullScreenButtonRunsOnlyWhenReleasedInside)
{
    auto& canvas = *main().ControlNamed("WindowFullScreen");
    canvas.SetWidth(16);
    EXPECT_TRUE(main().WindowFullScreen_MouseDown(3, 3));
    main().WindowFullScreen_MouseDrag(30, 3);
    EXPECT_FALSE(buttons().WindowFullScreenPushed);
    main().WindowFullScreen_MouseUp(30, 3);
    EXPECT_FALSE(buttons().WindowFullScreenHover);
    EXPECT_TRUE(main().WindowFullScreen_MouseDown(3, 3));
    main().WindowFullScreen_MouseUp(15, 14);
    EXPECT_TRUE(buttons().WindowFullScreenHover);
    EXPECT_FALSE(buttons().WindowFullScreenPushed);
}

}
