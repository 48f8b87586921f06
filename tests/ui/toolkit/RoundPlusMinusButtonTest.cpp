#include "ui/toolkit/controls/RoundPlusMinusButton.h"

#include "ControlWindow.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using movarn::test::ControlWindow;
using movarn::test::GuiDriver;
using movarn::test::MouseButton;

namespace {

using RoundButton = movarn::ui::RoundPlusMinusButton;
using RoundWindow = ControlWindow<RoundButton>;

// A rule row's add button, 24 by 24 (the size of its art), on a window of
// a colour no picture has.
class RoundPlusMinusButton : public testing::Test {
protected:
    RoundPlusMinusButton()
    {
        window->SetHasBackColor(true);
        window->SetBackColor(ground);
        button().Action = [this] {
            ++actions;
            down_during_action = button().ButtonDown;
        };
    }
    ~RoundPlusMinusButton() override { window->Close(); }

    [[nodiscard]] RoundButton& button() const { return *window->control; }
    // Whether the button shows the picture: every pixel where the picture
    // is opaque.
    [[nodiscard]] bool shows(const fw::Picture& picture) const
    {
        const fw::Picture shot = button().capture();
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.Opacity(x, y) == 255 && !(shot.Pixel(x, y) == picture.Pixel(x, y)))
                    return false;
        return true;
    }

    static constexpr fw::Color ground { 10, 200, 10 };
    fw::ScopedProgramContext program;
    std::shared_ptr<RoundWindow> window { fw::make_window<RoundWindow>(20, 20, 24, 24) };
    GuiDriver driver;
    int actions { 0 };
    bool down_during_action { false };
};

}

TEST_F(RoundPlusMinusButton, OnlyPressesOnTheRoundShapeAreTaken)
{
    struct Case {
        const char* what;
        std::pair<int, int> press;
        std::vector<std::pair<int, int>> moves;
        MouseButton button;
        int actions;
    };
    const std::vector<Case> cases {
        { "middle", { 12, 12 }, {}, MouseButton::Left, 1 },
        { "corner", { 0, 0 }, {}, MouseButton::Left, 0 },
        { "opposite corner", { 23, 23 }, {}, MouseButton::Left, 0 },
        { "dragged to a corner", { 12, 12 }, { { 1, 1 } }, MouseButton::Left, 0 },
        { "dragged off the control", { 12, 12 }, { { 40, 12 } }, MouseButton::Left, 0 },
        { "dragged off and back", { 12, 12 }, { { 40, 12 }, { 10, 12 } }, MouseButton::Left, 1 },
        { "contextual click", { 12, 12 }, {}, MouseButton::Right, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actions = 0;
        auto [x, y] = c.press;
        driver.mouse_down(*window, window->x_of(x), window->y_of(y), c.button);
        for (const auto& [mx, my] : c.moves) {
            x = mx;
            y = my;
            driver.mouse_move(*window, window->x_of(x), window->y_of(y));
        }
        driver.mouse_up(*window, window->x_of(x), window->y_of(y));
        EXPECT_EQ(actions, c.actions);
        if (actions > 0) {
            EXPECT_TRUE(down_during_action) << "Action runs while the button still shows pushed";
        }
        EXPECT_FALSE(button().ButtonDown);
    }
}

TEST_F(RoundPlusMinusButton, APointBeyondTheHitMaskIsOffTheShape)
{
    button().SetWidth(40);
    button().SetHeight(40);
    driver.click(*window, window->x_of(30), window->y_of(12));
    driver.click(*window, window->x_of(12), window->y_of(35));
    EXPECT_EQ(actions, 0);
    driver.mouse_down(*window, window->x_of(12), window->y_of(12));
    driver.mouse_move(*window, window->x_of(30), window->y_of(30));
    EXPECT_FALSE(button().ButtonDown);
    driver.mouse_up(*window, window->x_of(30), window->y_of(30));
    EXPECT_EQ(actions, 0);
}

TEST_F(RoundPlusMinusButton, EachStateShowsThePictureOfItsKind)
{
    using namespace movarn::artwork;
    struct Case {
        const char* what;
        bool minus;
        bool active;
        bool enabled;
        bool down;
        fw::Picture picture;
    };
    const std::vector<Case> cases {
        { "add", false, true, true, false, PlusRoundButtonYosemite() },
        { "add, pushed", false, true, true, true, PlusRoundButtonPushedYosemite() },
        { "add, inactive window", false, false, true, true, PlusRoundButtonDisabledYosemite() },
        { "add, disabled", false, true, false, false, PlusRoundButtonDisabledYosemite() },
        { "remove", true, true, true, false, MinusRoundButtonYosemite() },
        { "remove, pushed", true, true, true, true, MinusRoundButtonPushedYosemite() },
        { "remove, inactive window", true, false, true, false, MinusRoundButtonDisabledYosemite() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        button().minus = c.minus;
        c.active ? button().Activate() : button().Deactivate();
        button().SetEnabled(c.enabled);
        button().ButtonDown = c.down;
        EXPECT_TRUE(shows(c.picture));
        EXPECT_EQ(button().capture().Pixel(0, 0), ground) << "the corners are the window's";
    }
}

TEST_F(RoundPlusMinusButton, AnInactiveButtonStillTakesPresses)
{
    button().Deactivate();
    driver.click(*window, window->x_of(12), window->y_of(12));
    EXPECT_EQ(actions, 1);
}

TEST_F(RoundPlusMinusButton, PushActsOnceAndOnlyWhileEnabled)
{
    button().push();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(down_during_action);
    EXPECT_FALSE(button().ButtonDown);
    button().SetEnabled(false);
    button().push();
    EXPECT_EQ(actions, 1);
}

TEST_F(RoundPlusMinusButton, AnOwnerThatPaintsTakesOverTheWholePaint)
{
    button().SetEnabled(false);
    button().SetHelpTag("Add a rule");
    button().NewPaint = [](fw::Graphics& g) {
        g.SetForeColor({ 200, 10, 10 });
        g.FillRect(0, 0, 24, 24);
        return true;
    };
    EXPECT_EQ(button().capture().Pixel(12, 12), (fw::Color { 200, 10, 10 }));
    EXPECT_EQ(button().HelpTag(), "Add a rule") << "the help tag is left alone too";

    button().NewPaint.clear();
    (void)button().capture();
    EXPECT_EQ(button().HelpTag(), "") << "a disabled button shows no help tag";
}
