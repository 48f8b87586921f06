#include "ui/main/MainWindowTest.h"

#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"
#include "ui/toolkit/fields/FocusEditField.h"

namespace {

class OverlayPanelTest : public movarn::test::MainWindowTest {
protected:
    OverlayPanelTest() { made(); }

    [[nodiscard]] int opacity() const { return window->state.overlay.OverlayOpacity; }
    [[nodiscard]] bool timer_on(const char* name) const
    {
        return window->member_as<fw::Timer>(name).Mode() != fw::TimerMode::Off;
    }
    // Starts a fade in from the current opacity, as showing the panel does.
    void fade_in()
    {
        auto& overlay = window->state.overlay;
        overlay.OverlayFadingIn = true;
        overlay.OverlayStartOpacity = overlay.OverlayOpacity;
        overlay.OverlayStartTime = movarn::ui::now_seconds();
        window->member_as<fw::Timer>("OverlayTimer").SetMode(fw::TimerMode::Multiple);
    }
};

TEST_F(OverlayPanelTest, TheOpacityIsKeptBetween0And255)
{
    struct Case {
        int asked, stored;
    };
    const Case cases[] = { { 300, 255 }, { 128, 128 }, { -5, 0 }, { 255, 255 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        window->SetOverlayOpacity(c.asked);
        EXPECT_EQ(opacity(), c.stored);
    }
}

TEST_F(OverlayPanelTest, TheBarsOverlaysShowOnlyWhileFadingAndTheButtonsOnlyAtFullOpacity)
{
    struct Case {
        int opacity;
        bool middle, bar_pictures, cancel;
    };
    const Case cases[] = { { 1, true, true, false }, { 254, true, true, false }, { 255, true, false, true },
        { 0, false, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        window->SetOverlayOpacity(c.opacity);
        EXPECT_EQ(window->ControlNamed("UnifiedMiddleOverlay")->Visible(), c.middle);
        EXPECT_EQ(window->ControlNamed("UnifiedTopOverlay")->Visible(), c.bar_pictures);
        EXPECT_EQ(window->ControlNamed("UnifiedBottomOverlay")->Visible(), c.bar_pictures);
        EXPECT_EQ(window->ControlNamed("CanceliOSButton")->Visible(), c.cancel);
    }
}

TEST_F(OverlayPanelTest, AFadeTakesHalfASecondFromWhereverItStarts)
{
    for (const int start : { 0, 200 }) {
        SCOPED_TRACE(start);
        window->SetOverlayOpacity(start);
        fade_in();
        movarn::test::let_time_pass(clock, 125);
        // A quarter of the way in time is half of the way in opacity.
        EXPECT_NEAR(opacity(), start + (255 - start) / 2, 2);
        movarn::test::let_time_pass(clock, 370);
        EXPECT_LT(opacity(), 255);
        movarn::test::let_time_pass(clock, 10);
        EXPECT_EQ(opacity(), 255);
        EXPECT_FALSE(timer_on("OverlayTimer"));
    }
    window->HideOverlay();
    movarn::test::let_time_pass(clock, 495);
    EXPECT_GT(opacity(), 0);
    movarn::test::let_time_pass(clock, 10);
    EXPECT_EQ(opacity(), 0);
    EXPECT_FALSE(timer_on("OverlayTimer"));
    EXPECT_FALSE(window->ControlNamed("PasswordPanel")->Visible()) << "closed: every panel goes";
}

TEST_F(OverlayPanelTest, AShakeSwingsThePanels4PixelsEachWayForHalfASecondAndEndsCentred)
{
    window->SetWidth(1000);
    window->SetOverlayOpacity(255);
    auto& panel = *window->ControlNamed("PasswordPanel");
    const int centred = panel.Left();
    window->ShakeOverlay();
    movarn::test::let_time_pass(clock, 40);
    EXPECT_EQ(panel.Left(), centred - 4);
    movarn::test::let_time_pass(clock, 40);
    EXPECT_EQ(panel.Left(), centred + 4);
    movarn::test::let_time_pass(clock, 480);
    EXPECT_FALSE(timer_on("ShakeOverlayTimer"));
    EXPECT_EQ(window->state.overlay.ShakeOverlayOffset, 0);
    EXPECT_EQ(panel.Left(), centred);
}

}
