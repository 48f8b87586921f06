#include "framework/gui/Canvas.h"
#include "framework/gui/Keys.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/WindowPeer.h"
#include "framework/time/Clock.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::test::Modifiers;
using movarn::test::MouseButton;
using movarn::test::NamedKey;

namespace {

// A window with one canvas at 20, 30 that records what reaches it.
class RecordingWindow final : public fw::Window {
public:
    RecordingWindow()
    {
        SetBounds(200, 150, 240, 160);
        Pad = add<fw::Canvas>("Pad");
        Pad->SetBounds(20, 30, 100, 80);
        Pad->SetAcceptFocus(true);
        Pad->MouseDown = [this](int x, int y) {
            record("down " + std::to_string(x) + "," + std::to_string(y) + (fw::IsContextualClick() ? " contextual" : ""));
            return take_presses;
        };
        Pad->MouseDrag = [this](int x, int y) { record("drag " + std::to_string(x) + "," + std::to_string(y)); };
        Pad->MouseUp = [this](int x, int y) { record("up " + std::to_string(x) + "," + std::to_string(y)); };
        Pad->DoubleClick = [this](int, int) { record("double"); };
        Pad->MouseWheel = [this](int, int, int dx, int dy) {
            record("wheel " + std::to_string(dx) + "," + std::to_string(dy));
            return true;
        };
        Pad->KeyDown = [this](const std::string& key) {
            record("key " + std::to_string(static_cast<unsigned char>(key.front())));
            return key != fw::keys::Escape;
        };
        KeyDown = [this](const std::string& key) {
            record("window key " + std::to_string(static_cast<unsigned char>(key.front())));
            return true;
        };
    }

    void record(std::string what) { events.push_back(std::move(what)); }

    fw::Canvas* Pad { nullptr };
    bool take_presses { true };
    std::vector<std::string> events;
};

std::vector<std::string> drags_only(const std::vector<std::string>& events)
{
    std::vector<std::string> drags;
    for (const auto& event : events)
        if (event.starts_with("drag"))
            drags.push_back(event);
    return drags;
}

}

TEST(CanvasMouse, TakenPressGetsDragsAndRelease)
{
    // The clock stands still, so a busy machine's pause between the moves
    // never counts as holding the mouse still.
    fw::ManualClock clock;
    const fw::ScopedOverride scoped(fw::clock_in_use, clock);
    auto window = fw::make_window<RecordingWindow>();
    GuiDriver driver;
    driver.mouse_down(*window, 30, 40);
    driver.mouse_move(*window, 60, 50);
    driver.mouse_move(*window, 230, 10);
    driver.mouse_up(*window, 230, 10);
    const std::vector<std::string> expected { "down 10,10", "drag 40,20", "drag 210,-20", "up 210,-20" };
    EXPECT_EQ(window->events, expected) << "drags follow the mouse outside the canvas, in its coordinates";
    window->Close();
}

TEST(CanvasMouse, DeclinedPressGetsNoDragNorRelease)
{
    auto window = fw::make_window<RecordingWindow>();
    window->take_presses = false;
    GuiDriver driver;
    driver.mouse_down(*window, 30, 40);
    driver.mouse_move(*window, 35, 45);
    driver.mouse_up(*window, 35, 45);
    EXPECT_EQ(window->events, std::vector<std::string> { "down 10,10" });
    window->Close();
}

TEST(CanvasMouse, HeldPressRepeatsDragWhileTheMouseStandsStill)
{
    fw::ManualClock clock;
    const fw::ScopedOverride scoped(fw::clock_in_use, clock);
    auto window = fw::make_window<RecordingWindow>();
    GuiDriver driver;
    driver.mouse_down(*window, 50, 50);
    for (int step = 0; step < 3; ++step) {
        clock.advance_microseconds(20'000);
        GuiDriver::run_pending();
    }
    EXPECT_EQ(drags_only(window->events), (std::vector<std::string> { "drag 30,20", "drag 30,20", "drag 30,20" }));
    driver.mouse_up(*window, 50, 50);
    clock.advance_microseconds(20'000);
    GuiDriver::run_pending();
    EXPECT_EQ(drags_only(window->events).size(), 3U) << "no drag after the release";
    for (const auto& e : window->events) std::printf("%s\n", e.c_str());
    EXPECT_EQ(window->events.back(), "up 30,20");
    window->Close();
}

TEST(CanvasMouse, ContextualClickIsTheRightButtonOrMetaClick)
{
    struct Case {
        MouseButton button;
        Modifiers keys;
        bool contextual;
    };
    const std::vector<Case> cases {
        { MouseButton::Left, {}, false },
        { MouseButton::Right, {}, true },
        { MouseButton::Left, { .meta = true }, true },
        { MouseButton::Left, { .ctrl = true }, false },
        { MouseButton::Right, { .shift = true }, true },
    };
    auto window = fw::make_window<RecordingWindow>();
    GuiDriver driver;
    for (const auto& c : cases) {
        window->events.clear();
        driver.click(*window, 25, 35, c.button, c.keys);
        ASSERT_FALSE(window->events.empty());
        EXPECT_EQ(window->events.front(), c.contextual ? "down 5,5 contextual" : "down 5,5");
        EXPECT_EQ(fw::IsContextualClick(), c.contextual) << "kept until the next press";
    }
    window->Close();
}

TEST(CanvasMouse, DoubleClickComesAfterTheSecondRelease)
{
    auto window = fw::make_window<RecordingWindow>();
    GuiDriver driver;
    driver.double_click(*window, 40, 40);
    const std::vector<std::string> expected { "down 20,10", "up 20,10", "down 20,10", "up 20,10", "double" };
    EXPECT_EQ(window->events, expected);
    window->Close();
}

TEST(CanvasMouse, WheelCountsNotchesDownAndRightAsPositive)
{
    auto window = fw::make_window<RecordingWindow>();
    GuiDriver driver;
    driver.wheel(*window, 30, 40, 0, 1);
    driver.wheel(*window, 30, 40, 0, -2);
    driver.wheel(*window, 30, 40, 3, 0);
    const std::vector<std::string> expected { "wheel 0,1", "wheel 0,-2", "wheel 3,0" };
    EXPECT_EQ(window->events, expected);
    window->Close();
}

TEST(CanvasMouse, KeysReachTheFocusedCanvasAsCodesAndUnusedOnesTheWindow)
{
    auto window = fw::make_window<RecordingWindow>();
    window->Show();
    window->Pad->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.press_key(*window, NamedKey::Left);
    driver.press_key(*window, NamedKey::PageDown);
    driver.press_key(*window, NamedKey::Tab);
    driver.type_text(*window, "a");
    driver.type_text(*window, "z", { .ctrl = true });
    driver.press_key(*window, NamedKey::Escape);
    const std::vector<std::string> expected { "key 28", "key 12", "key 9", "key 97", "key 122", "key 27", "window key 27" };
    EXPECT_EQ(window->events, expected);
    EXPECT_EQ(window->Focus(), window->Pad) << "Tab was used up by the canvas";
    window->Close();
}

TEST(CanvasMouse, MenuKeyIsAContextualClickAtTheMouseOverTheCanvas)
{
    auto window = fw::make_window<RecordingWindow>();
    window->Show();
    window->Pad->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.mouse_move(*window, 70, 60);
    driver.press_key(*window, NamedKey::Menu);
    const std::vector<std::string> expected { "down 50,30 contextual", "up 50,30" };
    EXPECT_EQ(window->events, expected);
    window->Close();
}

TEST(CanvasMouse, HoverAndFocusEventsFollowTheUser)
{
    auto window = fw::make_window<RecordingWindow>();
    window->Pad->MouseEnter = [&] { window->record("enter"); };
    window->Pad->MouseExit = [&] { window->record("exit"); };
    window->Pad->MouseMove = [&](int x, int y) { window->record("move " + std::to_string(x) + "," + std::to_string(y)); };
    window->Pad->GotFocus = [&] { window->record("got focus"); };
    window->Pad->LostFocus = [&] { window->record("lost focus"); };
    window->Show();
    GuiDriver::run_pending();
    EXPECT_EQ(window->Focus(), window->Pad) << "the first control that takes the focus has it";
    window->Pad->SetFocus();
    auto* other = window->add<fw::Canvas>("Other");
    other->SetBounds(150, 0, 20, 20);
    other->SetAcceptFocus(true);
    other->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.mouse_move(*window, 5, 5);
    driver.mouse_move(*window, 40, 50);
    driver.mouse_move(*window, 200, 140);
    window->Pad->SetFocus();
    GuiDriver::run_pending();
    const std::vector<std::string> expected { "got focus", "lost focus", "enter", "move 20,20", "exit", "got focus" };
    EXPECT_EQ(window->events, expected);
    window->Close();
}

TEST(CanvasMouse, AReleaseTheCanvasNeverSawEndsThePress)
{
    fw::ManualClock clock;
    const fw::ScopedOverride scoped(fw::clock_in_use, clock);
    auto window = fw::make_window<RecordingWindow>();
    struct Popup final : fw::Window {
        Popup() { SetBounds(600, 150, 100, 100); }
    };
    auto popup = fw::make_window<Popup>();
    // Like a contextual menu opened from MouseDown: another window takes
    // the mouse, and the release goes to it.
    window->Pad->MouseDown = [&](int, int) {
        fw::backend::WindowAccess::peer(*popup).widget->grabMouse();
        return true;
    };
    GuiDriver driver;
    driver.mouse_down(*window, 50, 50);
    driver.mouse_up(*window, 50, 50);
    fw::backend::WindowAccess::peer(*popup).widget->releaseMouse();
    for (int step = 0; step < 3; ++step) {
        clock.advance_microseconds(20'000);
        GuiDriver::run_pending();
    }
    EXPECT_EQ(window->events, std::vector<std::string> { "up 30,20" }) << "ended at the next repeat, without a drag";
    popup->Close();
    window->Close();
}
