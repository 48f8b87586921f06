#include "ui/toolkit/controls/WhiteButton.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/controls/MainWindowGlow.h"
#include "ui/toolkit/controls/PopoutGlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::test::MouseButton;
using movarn::ui::FixedCanvas;

namespace {

// A white button that notes its drag notifications, so that a test can
// line Scrub up with them.
class NotingButton final : public movarn::ui::WhiteButton {
public:
    std::vector<std::string>* log { nullptr };

protected:
    void Event_MouseDrag(int x, int y) override
    {
        if (log)
            log->push_back("drag");
        movarn::ui::WhiteButton::Event_MouseDrag(x, y);
    }
};

// A toolbar: one button of 40 by 30 at 100, 20 and two glow canvases below
// it, hidden until a press shows one.
class ToolbarWindow final : public fw::Window {
public:
    ToolbarWindow()
    {
        SetBounds(100, 100, 300, 120);
        MainGlow = add<FixedCanvas>("ButtonTapCanvas");
        MainGlow->SetBounds(0, 0, 39, 39);
        MainGlow->SetVisible(false);
        PopoutGlow = add<FixedCanvas>("PopoutTapCanvas");
        PopoutGlow->SetBounds(0, 0, 39, 39);
        PopoutGlow->SetVisible(false);
        Button = add<NotingButton>("Button");
        Button->SetBounds(100, 20, 40, 30);
        Button->log = &log;
        Button->MouseDown = [this](int x, int y) {
            log.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
            return owner_takes_presses;
        };
        Button->MouseDrag = [this](int, int) { log.push_back("MouseDrag"); };
        Button->MouseUp = [this](int, int) { log.push_back("MouseUp"); };
        Button->Action = [this] {
            log.push_back("Action");
            down_during_action = Button->ButtonDown;
        };
        Button->Scrub = [this] { log.push_back("Scrub"); };
    }

    [[nodiscard]] int count(const std::string& event) const
    {
        int n = 0;
        for (const auto& entry : log)
            n += entry == event;
        return n;
    }

    FixedCanvas* MainGlow { nullptr };
    FixedCanvas* PopoutGlow { nullptr };
    NotingButton* Button { nullptr };
    bool owner_takes_presses { false };
    bool down_during_action { false };
    std::vector<std::string> log;
};

// The main window and the popout as the button asks them: each says which
// window it is and hands over its glow.
class FakeMainWindow final : public movarn::ui::MainWindowGlow {
public:
    const fw::Window* window { nullptr };
    fw::Canvas* glow { nullptr };
    [[nodiscard]] bool is_main_window(const fw::Window& w) const override { return &w == window; }
    [[nodiscard]] fw::Canvas* ButtonTapCanvas() override { return glow; }
};

class FakePopout final : public movarn::ui::PopoutGlow {
public:
    bool open { false };
    const fw::Window* window { nullptr };
    fw::Canvas* glow { nullptr };
    [[nodiscard]] bool opened() const override { return open; }
    [[nodiscard]] bool is_popout(const fw::Window& w) const override { return &w == window; }
    [[nodiscard]] fw::Canvas* ButtonTapCanvas() override { return glow; }
};

// A context in which the test window is the open main window.
class WhiteButton : public testing::Test {
protected:
    WhiteButton()
    {
        movarn::Variables::state().MainWinOpen = true;
        main_window.window = window.get();
        main_window.glow = window->MainGlow;
        movarn::test::install_unowned<movarn::ui::MainWindowGlow>(main_window);
        movarn::test::install_unowned<movarn::ui::PopoutGlow>(popout);
    }
    ~WhiteButton() override { window->Close(); }

    [[nodiscard]] movarn::ui::WhiteButton& button() const { return *window->Button; }
    [[nodiscard]] fw::Canvas& glow() const { return *window->MainGlow; }

    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> manual { fw::clock_in_use, clock };
    fw::ScopedProgramContext program;
    std::shared_ptr<ToolbarWindow> window { fw::make_window<ToolbarWindow>() };
    FakeMainWindow main_window;
    FakePopout popout;
    GuiDriver driver;
};

}

TEST_F(WhiteButton, OnlyPressesInsideTheHitAreaAreTaken)
{
    struct Case {
        int x;
        int y;
        bool taken;
    };
    // The button is 40 by 30.
    const std::vector<Case> cases {
        { 1, 10, false }, { 2, 10, true }, { 20, 0, false }, { 20, 1, true },
        { 20, 27, true }, { 20, 28, false }, { 38, 10, true }, { 39, 10, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        window->log.clear();
        driver.mouse_down(*window, 100 + c.x, 20 + c.y);
        EXPECT_EQ(button().ButtonDown, c.taken);
        EXPECT_EQ(glow().Visible(), c.taken);
        driver.mouse_up(*window, 100 + c.x, 20 + c.y);
        const std::vector<std::string> expected_press { "MouseDown " + std::to_string(c.x) + "," + std::to_string(c.y) };
        ASSERT_FALSE(window->log.empty());
        EXPECT_EQ(window->log.front(), expected_press.front()) << "the owner hears of every press first";
        EXPECT_EQ(window->count("Action"), c.taken ? 1 : 0);
        EXPECT_FALSE(glow().Visible());
    }
}

TEST_F(WhiteButton, AContextualClickRaisesNothing)
{
    driver.click(*window, 120, 35, MouseButton::Right);
    EXPECT_TRUE(window->log.empty());
    EXPECT_FALSE(glow().Visible());
    EXPECT_FALSE(button().ButtonDown);
}

TEST_F(WhiteButton, TheGlowFollowsThePressOutOfTheButtonAndBack)
{
    driver.mouse_down(*window, 120, 35);
    EXPECT_TRUE(glow().Visible());
    EXPECT_EQ(glow().Backdrop(), movarn::artwork::button_tap_image());
    EXPECT_EQ(glow().Left(), 100) << "100 + 40 / 2 - 39 / 2, truncated";
    EXPECT_EQ(glow().Top(), 15) << "20 + 30 / 2 - 39 / 2, truncated";

    glow().SetLeft(0);
    driver.mouse_move(*window, 200, 35);
    EXPECT_FALSE(button().ButtonDown);
    EXPECT_FALSE(glow().Visible());
    EXPECT_EQ(glow().Top(), -10000) << "parked while the pointer is outside";

    driver.mouse_move(*window, 110, 30);
    EXPECT_TRUE(button().ButtonDown);
    EXPECT_TRUE(glow().Visible());
    EXPECT_EQ(glow().Left(), 100) << "100 + 40 / 2 - 39 / 2, truncated";
    EXPECT_EQ(glow().Top(), 15) << "20 + 30 / 2 - 39 / 2, truncated";

    driver.mouse_move(*window, 200, 35);
    driver.mouse_up(*window, 200, 35);
    EXPECT_EQ(window->count("Action"), 0) << "released outside";
    EXPECT_FALSE(glow().Visible());
    EXPECT_EQ(glow().Top(), -100000);
}

TEST_F(WhiteButton, TheGlowIsTheOpenMainWindowsOrTheOpenPopoutsOnly)
{
    enum class Glow { None, Main, Popout };
    struct Case {
        const char* what;
        bool main_window_open;
        bool is_main_window;
        bool popout_open;
        bool is_popout;
        Glow shown;
    };
    const std::vector<Case> cases {
        { "the open main window", true, true, false, false, Glow::Main },
        { "the main window while it is not open", false, true, false, false, Glow::None },
        { "the open popout", false, false, true, true, Glow::Popout },
        { "the popout while it is not open", false, false, false, true, Glow::None },
        { "another window", true, false, true, false, Glow::None },
    };
    popout.glow = window->PopoutGlow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->log.clear();
        movarn::Variables::state().MainWinOpen = c.main_window_open;
        main_window.window = c.is_main_window ? window.get() : nullptr;
        popout.open = c.popout_open;
        popout.window = c.is_popout ? window.get() : nullptr;
        driver.mouse_down(*window, 120, 35);
        EXPECT_EQ(window->MainGlow->Visible(), c.shown == Glow::Main);
        EXPECT_EQ(window->PopoutGlow->Visible(), c.shown == Glow::Popout);
        driver.mouse_up(*window, 120, 35);
        EXPECT_EQ(window->count("Action"), 1) << "with or without a glow";
    }
}

TEST_F(WhiteButton, AShortClickOnAScrubbingButtonScrubsOnceAndActs)
{
    button().canScrub = true;
    driver.mouse_down(*window, 120, 35);
    movarn::test::let_time_pass(clock, 100);
    driver.mouse_up(*window, 120, 35);
    EXPECT_EQ(window->count("Scrub"), 1);
    EXPECT_EQ(window->count("Action"), 1);
    EXPECT_EQ(window->log.back(), "Action");
}

TEST_F(WhiteButton, AHeldScrubbingButtonScrubsAtEveryDragNotificationAfterHalfASecond)
{
    button().canScrub = true;
    driver.mouse_down(*window, 120, 35);
    ASSERT_EQ(window->log, (std::vector<std::string> { "MouseDown 20,15", "Scrub" }));
    window->log.clear();

    movarn::test::let_time_pass(clock, 500);
    EXPECT_GT(window->count("drag"), 20) << "the desktop repeats drags while the button is held";
    EXPECT_EQ(window->count("Scrub"), 0) << "nothing in the first half second";

    window->log.clear();
    movarn::test::let_time_pass(clock, 200);
    EXPECT_GT(window->count("drag"), 5);
    EXPECT_EQ(window->count("Scrub"), window->count("drag")) << "one per drag notification";
    for (std::size_t i = 0; i + 1 < window->log.size(); i += 2) {
        EXPECT_EQ(window->log[i], "drag");
        EXPECT_EQ(window->log[i + 1], "Scrub");
    }

    window->log.clear();
    driver.mouse_move(*window, 200, 35);
    const int scrubs_outside = window->count("Scrub");
    driver.mouse_up(*window, 200, 35);
    EXPECT_EQ(scrubs_outside, 0) << "not while the pointer is outside";
    EXPECT_EQ(window->count("Action"), 0) << "a press that scrubbed raises no Action";
}

TEST_F(WhiteButton, AnOwnerThatTakesThePressGetsItsDragsAndRelease)
{
    window->owner_takes_presses = true;
    button().canScrub = true;
    driver.mouse_down(*window, 120, 35);
    EXPECT_TRUE(button().CustomMouseDown);
    driver.mouse_move(*window, 125, 36);
    driver.mouse_up(*window, 125, 36);
    EXPECT_EQ(window->count("MouseDrag"), 1);
    EXPECT_EQ(window->count("MouseUp"), 1);
    EXPECT_EQ(window->count("Scrub") + window->count("Action"), 0);
    EXPECT_FALSE(button().ButtonDown);
    EXPECT_FALSE(glow().Visible());
    EXPECT_FALSE(button().CustomMouseDown) << "clear again after the release";

    window->owner_takes_presses = false;
    window->log.clear();
    driver.mouse_down(*window, 1, 1);
    driver.mouse_up(*window, 1, 1);
    driver.click(*window, 120, 35);
    EXPECT_EQ(window->count("Action"), 1) << "the next press is the button's own again";
}

TEST_F(WhiteButton, PushActsPressedWithoutTheGlowAndOnlyWhileEnabled)
{
    button().push();
    EXPECT_EQ(window->count("Action"), 1);
    EXPECT_TRUE(window->down_during_action);
    EXPECT_FALSE(button().ButtonDown);
    EXPECT_FALSE(glow().Visible());
    button().pushNonVisibly();
    EXPECT_EQ(window->count("Action"), 2);

    button().SetEnabled(false);
    button().push();
    button().pushNonVisibly();
    EXPECT_EQ(window->count("Action"), 2);
}

TEST_F(WhiteButton, PaintsItsIconOrDisabledIconCentredOneBelowTheTop)
{
    struct Case {
        const char* what;
        bool active;
        bool enabled;
        bool with_icon;
        bool with_disabled_icon;
        const char* shown;
    };
    const std::vector<Case> cases {
        { "live", true, true, true, true, "icon" },
        { "inactive window", false, true, true, true, "disabled" },
        { "disabled", true, false, true, true, "disabled" },
        { "no icon", true, true, false, true, "disabled" },
        { "inactive, no disabled icon", false, true, true, false, "nothing" },
    };
    const fw::Color red { 220, 20, 20 };
    const fw::Color blue { 20, 20, 220 };
    auto solid = [](fw::Color colour) {
        fw::Picture picture(10, 6);
        picture.Graphics().SetForeColor(colour);
        picture.Graphics().FillRect(0, 0, 10, 6);
        return picture;
    };
    const fw::Color background = window->capture().Pixel(120, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button().setIcon(c.with_icon ? solid(red) : fw::Picture(), c.with_disabled_icon ? solid(blue) : fw::Picture());
        button().activated2 = c.active;
        button().SetEnabled(c.enabled);
        button().SetHelpTag("Search");
        const fw::Picture shot = button().capture();
        const std::string shown = c.shown;
        const fw::Color expected = shown == "icon" ? red : shown == "disabled" ? blue : background;
        EXPECT_EQ(shot.Pixel(15, 1), expected) << "top left of the centred picture";
        EXPECT_EQ(shot.Pixel(24, 6), expected) << "bottom right";
        EXPECT_EQ(shot.Pixel(14, 3), background);
        EXPECT_EQ(shot.Pixel(20, 0), background);
        EXPECT_EQ(button().HelpTag(), c.enabled ? "Search" : "") << "painting a disabled button empties its help tag";
    }
}
