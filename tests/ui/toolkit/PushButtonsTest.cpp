#include "ControlWindow.h"
#include "PixelChecks.h"
#include "StateSheet.h"
#include "core/TextWidthMeasure.h"
#include "drawing/PictureTextMeasure.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PagePanel.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "model/ModelState.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/MainWindowGlow.h"
#include "ui/toolkit/controls/RoundPlusMinusButton.h"
#include "ui/toolkit/controls/SmallPushButton.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using movarn::test::ControlWindow;
using movarn::test::GuiDriver;
using movarn::test::MouseButton;
using movarn::ui::AquaButton;
using movarn::ui::BevelButtonClass;
using movarn::ui::iOSButton;
using movarn::ui::RoundPlusMinusButton;
using movarn::ui::SmallPushButton;
using movarn::ui::WhiteButton;
using movarn::ui::WhiteRoundButton;

namespace {

// A press at a point of the control, moves, and the release at the last
// point, in the control's own pixels.
struct Gesture {
    std::pair<int, int> press;
    std::vector<std::pair<int, int>> moves;
};

template <class T>
void perform(GuiDriver& driver, ControlWindow<T>& window, const Gesture& gesture, MouseButton button = MouseButton::Left,
    const std::function<void()>& after_press = {})
{
    auto [x, y] = gesture.press;
    driver.mouse_down(window, window.x_of(x), window.y_of(y), button);
    if (after_press)
        after_press();
    for (const auto& [mx, my] : gesture.moves) {
        x = mx;
        y = my;
        driver.mouse_move(window, window.x_of(x), window.y_of(y));
    }
    driver.mouse_up(window, window.x_of(x), window.y_of(y));
}

// What the buttons have in common: a press that the owner may refuse, an
// Action at the release over the button.
struct PressCase {
    const char* what;
    Gesture gesture;
    bool owner_refuses;
    int actions;
};

// Each test has its own program context (the artwork catalogue lives there).
class PushButtons : public testing::Test {
protected:
    fw::ScopedProgramContext program;
    GuiDriver driver;
};

// Answers the same width for every text, so that widths computed from a
// caption are known.
class FortyPixelTexts final : public movarn::core::TextWidthMeasure {
public:
    [[nodiscard]] double string_width(std::string_view, std::int32_t, bool) const override { return 40; }
};

}

// The bevel button.

TEST_F(PushButtons, BevelButtonActsOnAReleaseOverItself)
{
    // 80 by 20.
    const std::vector<PressCase> cases {
        { "click", { { 40, 10 }, {} }, false, 1 },
        { "dragged off and released there", { { 40, 10 }, { { 200, 10 } } }, false, 0 },
        { "dragged off and back", { { 40, 10 }, { { 200, 10 }, { 40, 12 } } }, false, 1 },
        { "dragged to x = Width", { { 40, 10 }, { { 80, 10 } } }, false, 0 },
        { "dragged to y = Height", { { 40, 10 }, { { 40, 20 } } }, false, 0 },
        { "dragged to 0, 0", { { 40, 10 }, { { 0, 0 } } }, false, 1 },
        { "refused by the owner", { { 40, 10 }, {} }, true, 0 },
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        int actions = 0;
        int presses = 0;
        auto window = fw::make_window<ControlWindow<BevelButtonClass>>(20, 20, 80, 20);
        BevelButtonClass& button = *window->control;
        button.Action = [&] { ++actions; };
        button.MouseDown = [&](int, int) {
            ++presses;
            return c.owner_refuses;
        };
        perform(driver, *window, c.gesture);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(actions, c.actions);
        EXPECT_FALSE(button.pushed);
        window->Close();
    }
}

TEST_F(PushButtons, BevelButtonTakesPressesOnlyWhileItsOwnFlagIsSet)
{
    auto window = fw::make_window<ControlWindow<BevelButtonClass>>(20, 20, 80, 20);
    BevelButtonClass& button = *window->control;
    int actions = 0;
    int presses = 0;
    button.Action = [&] { ++actions; };
    button.MouseDown = [&](int, int) { return ++presses, false; };
    EXPECT_TRUE(button.getEnabled()) << "set when it opens";

    button.setEnabled(false);
    perform(driver, *window, { { 40, 10 }, {} });
    EXPECT_EQ(presses + actions, 0);

    button.setEnabled(true);
    button.deactivate();
    perform(driver, *window, { { 40, 10 }, {} });
    EXPECT_EQ(actions, 1) << "an inactive window's button still acts";

    perform(driver, *window, { { 40, 10 }, {} }, MouseButton::Right);
    EXPECT_EQ(presses, 1) << "a contextual click is not offered";

    button.setValue(true);
    perform(driver, *window, { { 40, 10 }, {} });
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(button.getValue()) << "a click leaves the value alone";
    window->Close();
}

TEST_F(PushButtons, BevelButtonLooks)
{
    struct Case {
        const char* what;
        bool active;
        bool enabled;
        bool pushed_in;
        int body;   // -1: not filled
        int outline;
        int caption;
    };
    const std::vector<Case> cases {
        { "normal", true, true, false, 250, 140, 65 },
        { "shown pushed", true, true, true, 200, 140, 65 },
        { "inactive window", false, true, false, -1, 200, 65 },
        { "disabled", true, false, false, -1, 200, 65 },
        { "disabled in an inactive window", false, false, false, -1, 200, 135 },
    };
    auto window = fw::make_window<ControlWindow<BevelButtonClass>>(20, 20, 100, 20);
    window->SetHasBackColor(true);
    window->SetBackColor({ 255, 255, 255 });
    BevelButtonClass& button = *window->control;
    button.setCaption("Rename");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.active ? button.activate() : button.deactivate();
        button.setEnabled(c.enabled);
        button.setValue(c.pushed_in);
        const fw::Picture shot = button.capture();
        EXPECT_EQ(shot.Pixel(1, 10), fw::grey(c.outline)) << "outline";
        EXPECT_EQ(shot.Pixel(50, 2), fw::grey(c.body < 0 ? 255 : c.body)) << "body";
        EXPECT_EQ(shot.Pixel(0, 10), fw::grey(255)) << "outside the outline";
        EXPECT_NEAR(movarn::test::darkest_red(shot, 20, 3, 60, 12), c.caption, 2) << "caption, its strokes' full strength";
    }
}

// The white round button.

TEST_F(PushButtons, WhiteRoundButtonActsOnAReleaseOverItselfAfterLettingGo)
{
    const std::vector<PressCase> cases {
        { "click", { { 40, 8 }, {} }, false, 1 },
        { "dragged off and released there", { { 40, 8 }, { { 40, 30 } } }, false, 0 },
        { "dragged off and back", { { 40, 8 }, { { 300, 8 }, { 40, 8 } } }, false, 1 },
        { "dragged to x = Width", { { 40, 8 }, { { 90, 8 } } }, false, 0 },
        { "refused by the owner", { { 40, 8 }, {} }, true, 0 },
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = fw::make_window<ControlWindow<WhiteRoundButton>>(20, 20, 90, 17);
        WhiteRoundButton& button = *window->control;
        int actions = 0;
        bool pushed_during_action = true;
        button.Action = [&] {
            ++actions;
            pushed_during_action = button.pushed;
        };
        button.MouseDown = [&](int, int) { return c.owner_refuses; };
        perform(driver, *window, c.gesture);
        EXPECT_EQ(actions, c.actions);
        if (actions > 0) {
            EXPECT_FALSE(pushed_during_action);
        }
        EXPECT_FALSE(button.pushed);
        window->Close();
    }
}

TEST_F(PushButtons, WhiteRoundButtonKeepsItsOpeningWidth)
{
    int seen_by_open = 0;
    auto window = fw::make_window<ControlWindow<WhiteRoundButton>>(20, 20, 96, 17, [&](WhiteRoundButton& button) {
        button.Open = [&seen_by_open, &button] {
            seen_by_open = button.initial_width;
            button.set_text("Empty trash...");
        };
    });
    EXPECT_EQ(seen_by_open, 96) << "recorded before the owner's Open";
    window->control->SetWidth(140);
    EXPECT_EQ(window->control->initial_width, 96);
    EXPECT_EQ(window->control->text(), "Empty trash...");
    window->Close();
}

TEST_F(PushButtons, WhiteRoundButtonLooks)
{
    struct Case {
        const char* what;
        bool active;
        bool enabled;
        bool pushed;
        int caption;
    };
    const std::vector<Case> cases {
        { "normal", true, true, false, 255 },
        { "pushed", true, true, true, 255 },
        { "inactive window", false, true, false, 180 },
        { "disabled", true, false, false, 180 },
    };
    auto window = fw::make_window<ControlWindow<WhiteRoundButton>>(20, 20, 100, 17);
    WhiteRoundButton& button = *window->control;
    button.set_text("Put back");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.active ? button.activate() : button.deactivate();
        button.SetEnabled(c.enabled);
        button.pushed = c.pushed;
        const fw::Picture shot = button.capture();
        const fw::Picture body = c.pushed ? movarn::artwork::savebuttondarkpushed() : movarn::artwork::savebuttondark();
        EXPECT_EQ(shot.Pixel(50, 2), body.Pixel(20, 2)) << "the stretched middle";
        EXPECT_EQ(shot.Pixel(5, 8), body.Pixel(5, 8)) << "the left cap";
        EXPECT_EQ(shot.Pixel(96, 8), body.Pixel(body.Width() - 4, 8)) << "the right cap";
        EXPECT_EQ(movarn::test::brightest_red(shot, 20, 4, 60, 10), c.caption) << "caption";
    }
    EXPECT_FALSE(movarn::artwork::savebuttondarkpushed().Pixel(20, 2) == movarn::artwork::savebuttondark().Pixel(20, 2));

    button.SetWidth(40);
    button.set_text("");
    const fw::Picture caps_meeting = button.capture();
    EXPECT_EQ(caps_meeting.Pixel(19, 8), movarn::artwork::savebuttondark().Pixel(19, 8));
    EXPECT_EQ(caps_meeting.Pixel(20, 8), movarn::artwork::savebuttondark().Pixel(movarn::artwork::savebuttondark().Width() - 20, 8));
    window->Close();
}

// The small push button: 100 by 28.

TEST_F(PushButtons, SmallPushButtonTakesPressesInsideItsPressAreaOnly)
{
    struct Case {
        const char* what;
        Gesture gesture;
        bool owner_refuses;
        bool taken;
        int actions;
    };
    const std::vector<Case> cases {
        { "4 from the left", { { 4, 14 }, { { 50, 14 } } }, false, false, 0 },
        { "5 from the left", { { 5, 14 }, {} }, false, true, 1 },
        { "5 from the right", { { 95, 14 }, {} }, false, false, 0 },
        { "6 from the right", { { 94, 14 }, {} }, false, true, 1 },
        { "3 from the top", { { 50, 3 }, {} }, false, false, 0 },
        { "4 from the top", { { 50, 4 }, {} }, false, true, 1 },
        { "4 from the bottom", { { 50, 24 }, {} }, false, false, 0 },
        { "dragged out and released there", { { 50, 14 }, { { 50, 26 } } }, false, true, 0 },
        { "dragged out and back", { { 50, 14 }, { { 2, 14 }, { 60, 14 } } }, false, true, 1 },
        { "refused by the owner", { { 50, 14 }, {} }, true, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = fw::make_window<ControlWindow<SmallPushButton>>(20, 20, 100, 28);
        SmallPushButton& button = *window->control;
        int actions = 0;
        bool pushed_during_action = false;
        bool pushed_after_press = false;
        button.Action = [&] {
            ++actions;
            pushed_during_action = button.pushed;
        };
        button.MouseDown = [&](int, int) { return c.owner_refuses; };
        perform(driver, *window, c.gesture, MouseButton::Left, [&] { pushed_after_press = button.pushed; });
        EXPECT_EQ(pushed_after_press, c.taken);
        EXPECT_EQ(actions, c.actions);
        if (actions > 0) {
            EXPECT_TRUE(pushed_during_action);
        }
        EXPECT_FALSE(button.pushed);
        window->Close();
    }
}

TEST_F(PushButtons, SmallPushButtonLooks)
{
    using namespace movarn::artwork;
    struct Case {
        const char* what;
        bool active;
        bool enabled;
        bool pushed;
        bool graphite;
        fw::Picture face;
        int caption;
    };
    const std::vector<Case> cases {
        { "normal", true, true, false, false, new_sm_button_normal_yosemite(), 0 },
        { "pressed", true, true, true, false, new_sm_button_pushed_yosemite(), 255 },
        { "pressed, graphite", true, true, true, true, new_sm_button_graphite_yosemite(), 255 },
        { "pressed in an inactive window", false, true, true, false, new_sm_button_normal_yosemite(), 70 },
        { "disabled", true, false, false, false, new_sm_button_normal_yosemite(), 70 },
    };
    auto window = fw::make_window<ControlWindow<SmallPushButton>>(20, 20, 120, 28);
    SmallPushButton& button = *window->control;
    button.caption = "Remove";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::Variables::helpers().AppleGraphite = c.graphite;
        button.activated2 = c.active;
        button.pushed = c.pushed;
        button.set_enabled(c.enabled);
        const fw::Picture picture = button.Backdrop();
        ASSERT_EQ(picture.Height(), new_sm_button_normal().Height());
        EXPECT_EQ(picture.Pixel(60, 6), c.face.Pixel(18, 6)) << "the stretched middle";
        EXPECT_EQ(picture.Pixel(2, 14), c.face.Pixel(2, 14)) << "the left cap";
        EXPECT_EQ(picture.Pixel(117, 14), c.face.Pixel(c.face.Width() - 3, 14)) << "the right cap";
        const int caption = c.caption > 128 ? movarn::test::brightest_red(picture, 35, 8, 50, 10)
                                             : movarn::test::darkest_red(picture, 35, 8, 50, 10);
        EXPECT_EQ(caption, c.caption) << "caption";
    }
    window->Close();
}

TEST_F(PushButtons, SmallPushButtonPushShowsItPressedDuringActionOnly)
{
    auto window = fw::make_window<ControlWindow<SmallPushButton>>(20, 20, 100, 28);
    SmallPushButton& button = *window->control;
    const fw::Picture pressed_face = movarn::artwork::new_sm_button_pushed_yosemite();
    int actions = 0;
    const fw::Picture normal_face = movarn::artwork::new_sm_button_normal_yosemite();
    ASSERT_FALSE(pressed_face.Pixel(18, 6) == normal_face.Pixel(18, 6));
    button.Action = [&] {
        ++actions;
        EXPECT_EQ(button.Backdrop().Pixel(50, 6), pressed_face.Pixel(18, 6));
    };
    button.push();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button.pushed);
    EXPECT_EQ(button.Backdrop().Pixel(50, 6), normal_face.Pixel(18, 6));
    window->Close();
}

TEST_F(PushButtons, SmallPushButtonRendersOnlyWhileItShows)
{
    class PagedWindow final : public fw::Window {
    public:
        PagedWindow()
        {
            SetBounds(100, 100, 300, 100);
            Pages = add<fw::PagePanel>("Pages");
            Pages->SetBounds(0, 0, 300, 100);
            Pages->SetPanelCount(2);
            Button = add_in<SmallPushButton>(*Pages, "Button");
            Button->SetBounds(10, 10, 100, 28);
            Button->SetPanelIndex(1);
        }
        fw::PagePanel* Pages { nullptr };
        SmallPushButton* Button { nullptr };
    };
    auto window = fw::make_window<PagedWindow>();
    SmallPushButton& button = *window->Button;
    EXPECT_FALSE(button.Backdrop()) << "its page does not show";
    window->Pages->SetValue(1);
    button.update();
    const fw::Picture shown = button.Backdrop();
    ASSERT_TRUE(shown);

    button.SetVisible(false);
    button.deactivate();
    EXPECT_EQ(button.Backdrop(), shown) << "a hidden button keeps its last picture";
    button.SetVisible(true);
    button.update();
    EXPECT_FALSE(button.Backdrop() == shown);
    window->Close();
}

TEST_F(PushButtons, SmallPushButtonNarrowerThanItsEndsDrawsBothEnds)
{
    auto window = fw::make_window<ControlWindow<SmallPushButton>>(20, 20, 30, 28);
    const fw::Picture face = movarn::artwork::new_sm_button_normal_yosemite();
    const fw::Picture picture = window->control->Backdrop();
    ASSERT_EQ(picture.Width(), 30);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(picture.Pixel(x, 14), face.Pixel(x, 14)) << x;
    for (int x = 12; x < 30; ++x)
        EXPECT_EQ(picture.Pixel(x, 14), face.Pixel(face.Width() - 30 + x, 14)) << x;
    window->Close();
}

// The touch-style button.

TEST_F(PushButtons, TouchButtonWidthFollowsItsCaption)
{
    FortyPixelTexts forty;
    movarn::test::install_unowned<movarn::core::TextWidthMeasure>(forty);
    for (const bool cancel : { false, true }) {
        auto window = fw::make_window<ControlWindow<iOSButton>>(20, 20, 55, 24, [cancel](iOSButton& button) { button.isCancel = cancel; });
        window->control->set_caption("Cancel");
        EXPECT_EQ(window->control->Width(), cancel ? 63 : 60);
        window->Close();
    }
}

TEST_F(PushButtons, TouchButtonPresses)
{
    struct Case {
        const char* what;
        bool cancel;
        Gesture gesture;
        int actions;
    };
    const std::vector<Case> cases {
        { "beside the point", true, { { 0, 0 }, {} }, 0 },
        { "below the point", true, { { 5, 22 }, {} }, 0 },
        { "on the point", true, { { 6, 12 }, {} }, 1 },
        { "the same corner of a plain button", false, { { 0, 0 }, {} }, 1 },
        { "dragged out and released there", false, { { 30, 12 }, { { 30, 40 } } }, 0 },
        { "dragged out and back", false, { { 30, 12 }, { { 30, 40 }, { 30, 10 } } }, 1 },
        { "dragged beside the point", true, { { 30, 12 }, { { 0, 0 } } }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = fw::make_window<ControlWindow<iOSButton>>(20, 20, 55, 24, [&c](iOSButton& button) { button.isCancel = c.cancel; });
        iOSButton& button = *window->control;
        int actions = 0;
        button.Action = [&] { ++actions; };
        perform(driver, *window, c.gesture);
        EXPECT_EQ(actions, c.actions);
        EXPECT_FALSE(button.pushed);
        perform(driver, *window, { { 30, 12 }, {} }, MouseButton::Right);
        EXPECT_EQ(actions, c.actions) << "a contextual click never presses it";
        window->Close();
    }
}

TEST_F(PushButtons, TouchButtonPushActsOncePressed)
{
    auto window = fw::make_window<ControlWindow<iOSButton>>(20, 20, 55, 24);
    iOSButton& button = *window->control;
    int actions = 0;
    bool pressed = false;
    button.Action = [&] {
        ++actions;
        pressed = button.pushed;
    };
    button.push();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(button.pushed);
    window->Close();
}

TEST_F(PushButtons, TouchButtonBodyColours)
{
    struct Case {
        const char* what;
        bool active;
        bool pushed;
        fw::Color body;
    };
    const fw::Color back { 200, 100, 50 };
    const std::vector<Case> cases {
        { "normal", true, false, back },
        { "pressed", true, true, { 172, 86, 43 } },
        { "pressed in an inactive window", false, true, { 172, 86, 43 } },
        { "inactive window", false, false, movarn::Colors::disabled(back) },
    };
    auto window = fw::make_window<ControlWindow<iOSButton>>(20, 20, 55, 24);
    iOSButton& button = *window->control;
    button.set_backColor(back);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.active ? button.activate() : button.deactivate();
        button.pushed = c.pushed;
        (void)button.capture();
        EXPECT_EQ(button.iOSButtonFillImage.Pixel(20, 12), c.body);
    }
    window->Close();
}

// The aqua button.

TEST_F(PushButtons, AquaButtonIsUsableOnceItOpensAndLeavesPressesToItsOwner)
{
    bool usable_before_open = true;
    auto window = fw::make_window<ControlWindow<AquaButton>>(20, 20, 30, 30, [&](AquaButton& button) { usable_before_open = button.usable(); });
    AquaButton& button = *window->control;
    EXPECT_FALSE(usable_before_open);
    EXPECT_TRUE(button.usable());
    button.setUsable(false);
    EXPECT_FALSE(button.usable());

    std::vector<std::string> presses;
    button.MouseDown = [&](int x, int y) {
        presses.push_back(std::to_string(x) + "," + std::to_string(y) + (button.isContextualClick ? " contextual" : ""));
        return false;
    };
    driver.click(*window, window->x_of(7), window->y_of(9));
    driver.click(*window, window->x_of(3), window->y_of(4), MouseButton::Right);
    EXPECT_EQ(presses, (std::vector<std::string> { "7,9", "3,4 contextual" }));
    window->Close();
}

// What a person looks at: every button in its states, on a light bar and
// on a dark bar.

TEST_F(PushButtons, SheetOfButtonStates)
{
    using movarn::test::StateSheet;
    movarn::drawing::PictureTextMeasure measure;
    movarn::test::install_unowned<movarn::core::TextWidthMeasure>(measure);
    const std::vector<std::string> rows { "bevel button", "white round button", "toolbar button", "small push button",
        "touch button", "touch cancel button", "round add button", "round remove button" };
    auto sheet = fw::make_window<StateSheet>(StateSheet::control_states(), rows, 150, 44);
    // The sheet stands in for the main window, so that a pressed toolbar
    // button shows its glow.
    class SheetGlow final : public movarn::ui::MainWindowGlow {
    public:
        const fw::Window* window { nullptr };
        fw::Canvas* glow { nullptr };
        [[nodiscard]] bool is_main_window(const fw::Window& w) const override { return &w == window; }
        [[nodiscard]] fw::Canvas* ButtonTapCanvas() override { return glow; }
    } glows;
    glows.window = sheet.get();
    movarn::test::install_unowned<movarn::ui::MainWindowGlow>(glows);
    movarn::Variables::state().MainWinOpen = true;
    enum State { Normal, Pressed, Inactive, Disabled };
    struct Placed {
        BevelButtonClass* bevel;
        WhiteRoundButton* round;
        fw::Canvas* glow;
        WhiteButton* toolbar;
        SmallPushButton* small;
        iOSButton* touch;
        iOSButton* cancel;
        RoundPlusMinusButton* add;
        RoundPlusMinusButton* remove;
    };
    std::vector<Placed> placed;
    for (int bar : { StateSheet::light_bar, StateSheet::dark_bar }) {
        for (int column = Normal; column <= Disabled; ++column) {
            const int left = sheet->cell_left(column);
            auto top = [&](int row, int height) { return sheet->cell_top(row, bar) + (44 - height) / 2; };
            Placed p {};
            p.bevel = sheet->add<BevelButtonClass>("Bevel");
            p.bevel->SetBounds(left, top(0, 20), 110, 20);
            p.bevel->setCaption("Batch Rename...");
            p.round = sheet->add<WhiteRoundButton>("Round");
            p.round->SetBounds(left, top(1, 17), 110, 17);
            p.round->set_text("Empty trash...");
            p.glow = sheet->add<movarn::ui::FixedCanvas>("ButtonTapCanvas");
            p.glow->SetBounds(0, 0, 39, 39);
            p.glow->SetVisible(false);
            p.toolbar = sheet->add<WhiteButton>("Toolbar");
            p.toolbar->SetBounds(left + 30, top(2, 30), 40, 30);
            p.toolbar->setIcon(movarn::artwork::ToolbarSearchIconYosemite(), movarn::artwork::ToolbarSearchDisabledIconYosemite());
            p.small = sheet->add<SmallPushButton>("Small");
            p.small->SetBounds(left, top(3, 28), 110, 28);
            p.small->caption = "Remove";
            p.small->update();
            p.touch = sheet->add<iOSButton>("Touch");
            p.touch->SetBounds(left, top(4, 24), 55, 24);
            p.touch->set_caption("OK");
            p.cancel = sheet->add<iOSButton>("Cancel");
            p.cancel->isCancel = true;
            p.cancel->SetBounds(left, top(5, 24), 55, 24);
            p.cancel->set_caption("Cancel");
            p.add = sheet->add<RoundPlusMinusButton>("Add");
            p.add->SetBounds(left + 30, top(6, 24), 24, 24);
            p.remove = sheet->add<RoundPlusMinusButton>("Remove");
            p.remove->minus = true;
            p.remove->SetBounds(left + 30, top(7, 24), 24, 24);
            switch (column) {
            case Pressed:
                p.bevel->pushed = true;
                p.round->pushed = true;
                glows.glow = p.glow;
                p.toolbar->callMouseDown(20, 15);
                p.small->pushed = true;
                p.small->update();
                p.touch->pushed = true;
                p.cancel->pushed = true;
                p.add->ButtonDown = true;
                p.remove->ButtonDown = true;
                break;
            case Inactive:
                p.bevel->deactivate();
                p.round->deactivate();
                p.toolbar->deactivate();
                p.small->deactivate();
                p.touch->deactivate();
                p.cancel->deactivate();
                p.add->Deactivate();
                p.remove->Deactivate();
                break;
            case Disabled:
                p.bevel->setEnabled(false);
                p.round->SetEnabled(false);
                p.toolbar->SetEnabled(false);
                p.small->set_enabled(false);
                p.touch->SetEnabled(false);
                p.cancel->SetEnabled(false);
                p.add->SetEnabled(false);
                p.remove->SetEnabled(false);
                break;
            default:
                break;
            }
            placed.push_back(p);
        }
    }
    const fw::Picture shot = sheet->capture();
    movarn::test::save_screenshot(shot, "controls-buttons");

    // Spot checks of what the picture shows, on the light bar.
    const Placed& normal = placed[Normal];
    const Placed& pressed = placed[Pressed];
    const Placed& inactive = placed[Inactive];
    auto at = [&](const fw::Control& control, int x, int y) { return shot.Pixel(control.Left() + x, control.Top() + y); };
    EXPECT_EQ(at(*normal.bevel, 55, 2), fw::grey(250));
    EXPECT_EQ(at(*pressed.bevel, 55, 2), fw::grey(200)) << "pressed bevel body";
    EXPECT_EQ(movarn::test::brightest_red(shot, normal.round->Left() + 15, normal.round->Top() + 4, 80, 10), 255) << "white caption";
    EXPECT_EQ(movarn::test::brightest_red(shot, inactive.round->Left() + 15, inactive.round->Top() + 4, 80, 10), 180)
        << "light grey caption in an inactive window";
    EXPECT_EQ(pressed.touch->iOSButtonFillImage.Pixel(20, 12), fw::grey(180 * 220 / 255)) << "pressed touch body";
    EXPECT_TRUE(pressed.glow->Visible());
    EXPECT_FALSE(at(*pressed.toolbar, 20, 28) == at(*normal.toolbar, 20, 28)) << "the glow shows behind the pressed toolbar button";
    sheet->Close();
}
