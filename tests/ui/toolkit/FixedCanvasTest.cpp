#include "ui/toolkit/canvases/FixedCanvas.h"

#include "framework/gui/Window.h"
#include "framework/time/Clock.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::test::Modifiers;
using movarn::test::MouseButton;
using movarn::test::NamedKey;
using movarn::ui::FixedCanvas;

namespace {

// A control that ignores contextual presses, the way the program's buttons
// do: its own press handling reads the flag first.
class PlainButton final : public FixedCanvas {
public:
    int presses { 0 };

protected:
    bool Event_MouseDown(int, int) override
    {
        if (note_contextual_click())
            return false;
        ++presses;
        return true;
    }
};

// A window with a plain FixedCanvas whose handlers note the flag at every
// event, and a button beside it.
class PadWindow final : public fw::Window {
public:
    PadWindow()
    {
        SetBounds(200, 150, 240, 120);
        Pad = add<FixedCanvas>("Pad");
        Pad->SetBounds(10, 10, 100, 100);
        Pad->SetAcceptFocus(true);
        Pad->MouseDown = [this](int, int) {
            note("down");
            return take_presses;
        };
        Pad->MouseDrag = [this](int, int) { note("drag"); };
        Pad->MouseUp = [this](int, int) { note("up"); };
        Button = add<PlainButton>("Button");
        Button->SetBounds(130, 10, 100, 100);
    }

    void note(const std::string& event) { events.push_back(event + (Pad->isContextualClick ? " contextual" : "")); }

    FixedCanvas* Pad { nullptr };
    PlainButton* Button { nullptr };
    bool take_presses { true };
    std::vector<std::string> events;
};

std::vector<std::string> press_events(bool contextual, bool with_drag)
{
    const std::string mark = contextual ? " contextual" : "";
    if (!with_drag)
        return { "down" + mark, "up" + mark };
    return { "down" + mark, "drag" + mark, "up" + mark };
}

}

TEST(FixedCanvas, EachPressNotesWhetherItIsContextualAndKeepsItThroughItsDrags)
{
    struct Case {
        const char* what;
        bool menu_key;
        MouseButton button;
        Modifiers keys;
        bool contextual;
    };
    // Alternating, so that a value left from the press before shows.
    const std::vector<Case> cases {
        { "left", false, MouseButton::Left, {}, false },
        { "right", false, MouseButton::Right, {}, true },
        { "Ctrl+left", false, MouseButton::Left, { .ctrl = true }, false },
        { "Menu key", true, MouseButton::Left, {}, true },
        { "left again", false, MouseButton::Left, {}, false },
        { "Shift+right", false, MouseButton::Right, { .shift = true }, true },
    };
    fw::ManualClock clock;
    const fw::ScopedOverride scoped(fw::clock_in_use, clock);
    auto window = fw::make_window<PadWindow>();
    window->Show();
    window->Pad->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    for (const auto& c : cases) {
        window->events.clear();
        if (c.menu_key) {
            driver.mouse_move(*window, 40, 40);
            driver.press_key(*window, NamedKey::Menu);
        } else {
            driver.mouse_down(*window, 30, 30, c.button, c.keys);
            driver.mouse_move(*window, 50, 60);
            driver.mouse_up(*window, 50, 60);
        }
        EXPECT_EQ(window->events, press_events(c.contextual, !c.menu_key)) << c.what;
        EXPECT_EQ(window->Pad->isContextualClick, c.contextual) << c.what << ": kept after the release";
    }
    window->Close();
}

TEST(FixedCanvas, APressNotTakenGetsNoDragNorRelease)
{
    fw::ManualClock clock;
    const fw::ScopedOverride scoped(fw::clock_in_use, clock);
    auto window = fw::make_window<PadWindow>();
    window->take_presses = false;
    GuiDriver driver;
    driver.mouse_down(*window, 30, 30, MouseButton::Right);
    driver.mouse_move(*window, 50, 60);
    driver.mouse_up(*window, 50, 60);
    EXPECT_EQ(window->events, std::vector<std::string> { "down contextual" });

    window->events.clear();
    window->Pad->MouseDown.clear();
    driver.click(*window, 30, 30);
    EXPECT_TRUE(window->events.empty());
    EXPECT_FALSE(window->Pad->isContextualClick) << "a press nobody takes is noted all the same";
    window->Close();
}

TEST(FixedCanvas, PressesDeliveredByHandKeepTheFlagTheCallerSet)
{
    auto window = fw::make_window<PadWindow>();
    GuiDriver driver;
    driver.click(*window, 30, 30, MouseButton::Right);
    ASSERT_TRUE(window->Pad->isContextualClick);
    window->events.clear();

    window->Pad->isContextualClick = false;
    EXPECT_TRUE(window->Pad->callMouseDown(5, 5));
    window->Pad->callMouseDrag(6, 6);
    window->Pad->callMouseUp(7, 7);
    EXPECT_EQ(window->events, press_events(false, true)) << "the desktop's last press was contextual; the caller's was not";

    driver.click(*window, 30, 30);
    window->Pad->isContextualClick = true;
    window->take_presses = false;
    EXPECT_FALSE(window->Pad->callMouseDown(5, 5)) << "the owner's answer";
    EXPECT_TRUE(window->Pad->isContextualClick);
    window->Close();
}

TEST(FixedCanvas, AControlThatIgnoresContextualPressesSeesEachPressesFlag)
{
    auto window = fw::make_window<PadWindow>();
    PlainButton& button = *window->Button;
    GuiDriver driver;
    driver.click(*window, 150, 30, MouseButton::Right);
    EXPECT_EQ(button.presses, 0);
    EXPECT_TRUE(button.isContextualClick);
    driver.click(*window, 150, 30);
    EXPECT_EQ(button.presses, 1);

    driver.click(*window, 150, 30, MouseButton::Right);
    button.isContextualClick = false;
    EXPECT_TRUE(button.callMouseDown(20, 20)) << "a press by hand that the caller marked as ordinary";
    EXPECT_EQ(button.presses, 2);
    window->Close();
}
