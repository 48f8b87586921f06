#include "ui/toolkit/controls/SmallCheckbox.h"

#include "ControlWindow.h"
#include "StateSheet.h"
#include "framework/gui/StaticText.h"
#include "framework/base/ProgramContext.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::ControlWindow;
using movarn::test::GuiDriver;
using movarn::test::MouseButton;

namespace {

using Box = movarn::ui::SmallCheckbox;
using BoxWindow = ControlWindow<Box>;

// A "remember password" box: 150 by 16, its Actions noted with the value
// they saw.
class SmallCheckbox : public testing::Test {
protected:
    SmallCheckbox()
    {
        box().Action = [this] {
            actions.push_back(box().value());
            picture_during_action = box().Backdrop();
        };
    }
    ~SmallCheckbox() override { window->Close(); }

    [[nodiscard]] Box& box() const { return *window->control; }
    void press(int x, int y, MouseButton button = MouseButton::Left)
    {
        driver.mouse_down(*window, window->x_of(x), window->y_of(y), button);
    }
    void move(int x, int y) { driver.mouse_move(*window, window->x_of(x), window->y_of(y)); }
    void release(int x, int y) { driver.mouse_up(*window, window->x_of(x), window->y_of(y)); }
    // The box face the backdrop shows, recognised by the art's pixels.
    [[nodiscard]] bool shows(const fw::Picture& face) const
    {
        const fw::Picture shown = box().Backdrop();
        for (int y = 0; y < face.Height(); ++y)
            for (int x = 0; x < face.Width(); ++x)
                if (!(shown.Pixel(x, y) == face.Pixel(x, y)))
                    return false;
        return true;
    }

    fw::ScopedProgramContext program;
    std::shared_ptr<BoxWindow> window { fw::make_window<BoxWindow>(20, 20, 150, 16) };
    GuiDriver driver;
    std::vector<bool> actions;
    fw::Picture picture_during_action;
};

}

TEST_F(SmallCheckbox, AClickAnywhereInTheControlTogglesItOnce)
{
    for (const int x : { 5, 140, 60 }) {
        SCOPED_TRACE(x);
        const bool before = box().value();
        driver.click(*window, window->x_of(x), window->y_of(8));
        EXPECT_EQ(box().value(), !before);
    }
    EXPECT_EQ(actions, (std::vector<bool> { true, false, true })) << "Action sees the new value";
}

TEST_F(SmallCheckbox, ActionSeesTheNewValueWhileTheOldPressedLookShows)
{
    using namespace movarn::artwork;
    driver.click(*window, window->x_of(5), window->y_of(8));
    ASSERT_EQ(actions, std::vector<bool> { true });
    const fw::Picture shown_after = box().Backdrop();
    box().SetBackdrop(picture_during_action);
    EXPECT_TRUE(shows(sm_checkbox_pushed_yosemite())) << "during Action: the unchecked box, pressed";
    box().SetBackdrop(shown_after);
    EXPECT_TRUE(shows(sm_checkbox_selected_yosemite())) << "after it: checked";
}

TEST_F(SmallCheckbox, DraggedOutTheBoxLetsGoAndComesBack)
{
    using namespace movarn::artwork;
    press(5, 8);
    EXPECT_TRUE(shows(sm_checkbox_pushed_yosemite()));
    move(5, 16);
    EXPECT_FALSE(box().pushed) << "y = Height is outside";
    EXPECT_TRUE(shows(sm_checkbox_normal_yosemite()));
    move(149, 15);
    EXPECT_TRUE(box().pushed);
    move(150, 15);
    release(150, 15);
    EXPECT_FALSE(box().value());
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(shows(sm_checkbox_normal_yosemite()));
}

TEST_F(SmallCheckbox, AnInactiveOrDisabledOrContextualPressDoesNothing)
{
    struct Case {
        const char* what;
        bool active;
        bool enabled;
        MouseButton button;
    };
    const std::vector<Case> cases {
        { "inactive window", false, true, MouseButton::Left },
        { "disabled", true, false, MouseButton::Left },
        { "contextual click", true, true, MouseButton::Right },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.active ? box().activate() : box().deactivate();
        box().SetEnabled(c.enabled);
        press(5, 8, c.button);
        EXPECT_FALSE(box().pushed);
        release(5, 8);
        EXPECT_FALSE(box().value());
        EXPECT_TRUE(actions.empty());
    }
}

TEST_F(SmallCheckbox, SettingTrueRaisesActionEvenWhenAlreadyChecked)
{
    struct Step {
        bool value;
        bool action;
    };
    const std::vector<Step> steps { { true, true }, { true, true }, { false, false }, { false, false } };
    for (const Step& step : steps) {
        const std::size_t before = actions.size();
        box().set_value(step.value);
        EXPECT_EQ(box().value(), step.value);
        EXPECT_EQ(actions.size() - before, step.action ? 1U : 0U);
    }
}

TEST_F(SmallCheckbox, EachStateShowsItsFaceAndMask)
{
    using namespace movarn::artwork;
    struct Case {
        const char* what;
        bool active;
        bool checked;
        bool pressed;
        bool graphite;
        fw::Picture face;
        fw::Picture mask;
    };
    const std::vector<Case> cases {
        { "checked, pressed, graphite", true, true, true, true, sm_checkbox_selected_pushed_graphite_yosemite(), sm_checkbox_selected_mask_yosemite() },
        { "checked, pressed", true, true, true, false, sm_checkbox_selected_pushed_yosemite(), sm_checkbox_selected_mask_yosemite() },
        { "checked, graphite", true, true, false, true, sm_checkbox_selected_graphite_yosemite(), sm_checkbox_selected_mask_yosemite() },
        { "checked", true, true, false, false, sm_checkbox_selected_yosemite(), sm_checkbox_selected_mask_yosemite() },
        { "pressed, graphite", true, false, true, true, sm_checkbox_pushed_yosemite(), sm_checkbox_mask_yosemite() },
        { "unchecked", true, false, false, false, sm_checkbox_normal_yosemite(), sm_checkbox_mask_yosemite() },
        { "inactive, checked, pressed", false, true, true, false, sm_checkbox_selected_disabled_yosemite(), sm_checkbox_selected_disabled_mask_yosemite() },
        { "inactive, unchecked", false, false, false, true, sm_checkbox_disabled_yosemite(), sm_checkbox_disabled_mask_yosemite() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::Variables::helpers().AppleGraphite = c.graphite;
        box().value2 = c.checked;
        box().pushed = c.pressed;
        box().activated2 = c.active;
        box().update();
        EXPECT_TRUE(shows(c.face));
        const fw::Picture mask = box().Backdrop().Mask();
        for (int y = 0; y < c.mask.Height(); ++y)
            for (int x = 0; x < c.mask.Width(); ++x)
                ASSERT_EQ(mask.Pixel(x, y), c.mask.Pixel(x, y)) << x << "," << y;
        EXPECT_EQ(box().Backdrop().Opacity(100, 8), 0) << "where the owner's label lies";
    }
}

TEST_F(SmallCheckbox, AHiddenBoxKeepsItsPictureUntilItIsUpdatedWhileShown)
{
    const fw::Picture unchecked = box().Backdrop();
    ASSERT_TRUE(unchecked) << "rendered when it opened";
    box().SetVisible(false);
    box().set_value(true);
    EXPECT_TRUE(box().value());
    EXPECT_EQ(box().Backdrop(), unchecked);
    box().SetVisible(true);
    box().update();
    EXPECT_TRUE(shows(movarn::artwork::sm_checkbox_selected_yosemite()));
}

// What a person looks at: the box in its states, with a label beside it as
// the owners place one, on a light bar and on a dark bar.

TEST_F(SmallCheckbox, SheetOfCheckboxStates)
{
    using movarn::test::StateSheet;
    const std::vector<std::string> rows { "unchecked", "checked", "checked, graphite" };
    auto sheet = fw::make_window<StateSheet>(StateSheet::control_states(), rows, 190, 30);
    enum State { Normal, Pressed, Inactive, Disabled };
    std::vector<Box*> placed;
    for (int bar : { StateSheet::light_bar, StateSheet::dark_bar }) {
        for (int row = 0; row < 3; ++row) {
            for (int column = Normal; column <= Disabled; ++column) {
                const int left = sheet->cell_left(column);
                const int top = sheet->cell_top(row, bar) + 7;
                Box* b = sheet->add<Box>("Box");
                b->SetBounds(left, top, 170, 16);
                auto* label = sheet->add<fw::StaticText>("Label");
                label->SetBounds(left + 18, top, 150, 16);
                label->SetText("Remember password");
                label->SetTextSize(11);
                label->SetTextColor(bar == StateSheet::light_bar ? fw::Color { 0, 0, 0 } : fw::Color { 230, 230, 230 });
                movarn::Variables::helpers().AppleGraphite = row == 2;
                b->value2 = row > 0;
                b->pushed = column == Pressed;
                b->activated2 = column != Inactive;
                b->SetEnabled(column != Disabled);
                b->update();
                placed.push_back(b);
            }
        }
    }
    const fw::Picture shot = sheet->capture();
    movarn::test::save_screenshot(shot, "controls-checkbox");

    // The box shows through its rounded mask: its middle is the face, a
    // corner is the bar's.
    const Box& unchecked = *placed[Normal];
    const Box& checked = *placed[4 + Normal];
    auto at = [&](const Box& b, int x, int y) { return shot.Pixel(b.Left() + x, b.Top() + y); };
    EXPECT_EQ(at(unchecked, 7, 2), movarn::artwork::sm_checkbox_normal_yosemite().Pixel(7, 2));
    EXPECT_EQ(at(checked, 2, 7), movarn::artwork::sm_checkbox_selected_yosemite().Pixel(2, 7));
    EXPECT_NEAR(at(unchecked, 0, 0).red, at(unchecked, 16, 0).red, 3) << "the corner is next to transparent";
    const Box& disabled = *placed[4 + Disabled];
    EXPECT_FALSE(at(disabled, 2, 7) == at(checked, 2, 7)) << "the disabled box is seen through a lighter mask";
    sheet->Close();
}
