#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "framework/runtime/Event.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;

namespace {

// A canvas class that handles MouseDown itself, as the program's custom
// controls do: it notes whether the press was contextual, then passes the
// press on to its owner's handler.
class NotingCanvas : public fw::Canvas {
public:
    bool isContextualClick { false };
    int own_paints { 0 };

protected:
    bool Event_MouseDown(int x, int y) override
    {
        isContextualClick = fw::IsContextualClick();
        return Canvas::Event_MouseDown(x, y);
    }

    void Event_Paint(fw::Graphics& g) override
    {
        ++own_paints;
        Canvas::Event_Paint(g);
    }
};

class BindingWindow final : public fw::Window {
public:
    BindingWindow()
    {
        SetBounds(100, 100, 300, 120);
        MainCanvas = add<NotingCanvas>("MainCanvas");
        MainCanvas->SetBounds(0, 0, 100, 100);
        for (int i = 0; i < 3; ++i) {
            SortButton[i] = add<fw::Canvas>({ "SortButton", i });
            SortButton[i]->SetBounds(110 + 60 * i, 0, 50, 50);
        }
        bind_events();
    }

    std::vector<std::string> calls;
    NotingCanvas* MainCanvas { nullptr };
    fw::Canvas* SortButton[3] {};

private:
    void bind_events()
    {
        MainCanvas->MouseDown = [this](int x, int y) { return MainCanvas_MouseDown(x, y); };
        for (int i = 0; i < 3; ++i)
            SortButton[i]->MouseDown = [this, i](int x, int y) { return SortButton_MouseDown(i, x, y); };
    }

    bool MainCanvas_MouseDown(int x, int y)
    {
        calls.push_back("MainCanvas_MouseDown " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }

    bool SortButton_MouseDown(int index, int, int)
    {
        calls.push_back("SortButton_MouseDown " + std::to_string(index));
        return false;
    }
};

}

TEST(EventBinding, UnboundEventsAnswerTheirDefault)
{
    fw::Event<bool(int)> pressed;
    fw::Event<int()> counted;
    fw::Event<void()> plain;
    EXPECT_FALSE(static_cast<bool>(pressed));
    EXPECT_FALSE(pressed(1));
    EXPECT_EQ(counted(), 0);
    plain();
    pressed = [](int value) { return value > 0; };
    EXPECT_TRUE(pressed(1));
    EXPECT_FALSE(pressed(-1));
}

TEST(EventBinding, WindowMethodsNamedAfterControlAndEventReceiveThem)
{
    auto window = fw::make_window<BindingWindow>();
    GuiDriver driver;
    driver.click(*window, 10, 20);
    driver.click(*window, 180, 10);
    driver.click(*window, 240, 10, movarn::test::MouseButton::Right);
    const std::vector<std::string> expected { "MainCanvas_MouseDown 10,20", "SortButton_MouseDown 1", "SortButton_MouseDown 2" };
    EXPECT_EQ(window->calls, expected);
    EXPECT_FALSE(window->MainCanvas->isContextualClick);
    driver.click(*window, 10, 20, movarn::test::MouseButton::Right);
    EXPECT_TRUE(window->MainCanvas->isContextualClick) << "the subclass saw the press before its owner";
    window->Close();
}

TEST(EventBinding, AControlWithoutHandlersDeclinesThePress)
{
    auto window = fw::make_window<BindingWindow>();
    window->MainCanvas->MouseDown.clear();
    std::vector<std::string> drags;
    window->MainCanvas->MouseDrag = [&](int, int) { drags.push_back("drag"); };
    GuiDriver driver;
    driver.mouse_down(*window, 10, 10, movarn::test::MouseButton::Right);
    driver.mouse_move(*window, 20, 20);
    driver.mouse_up(*window, 20, 20);
    EXPECT_TRUE(window->MainCanvas->isContextualClick) << "noted all the same";
    EXPECT_TRUE(drags.empty());
    window->Close();
}

TEST(EventBinding, AHandlerMayRebindItsOwnEvent)
{
    fw::Event<int(int)> event;
    std::vector<int> seen;
    // The capture makes the stored function large enough to live on the
    // heap, so a call on the stored function itself would read freed memory
    // once the handler replaced it.
    const std::string padding(64, 'x');
    event = [&event, &seen, padding](int value) {
        event = [&seen](int later) {
            seen.push_back(-later);
            return 0;
        };
        seen.push_back(value + static_cast<int>(padding.size()));
        return value;
    };
    EXPECT_EQ(event(1), 1);
    EXPECT_EQ(event(2), 0);
    const std::vector<int> expected { 65, -2 };
    EXPECT_EQ(seen, expected);

    fw::Event<void()> cleared;
    cleared = [&cleared, padding] { cleared.clear(); };
    cleared();
    EXPECT_FALSE(static_cast<bool>(cleared));
}

TEST(EventBinding, AnOwnerBindingThroughTheBaseKeepsTheSubclassHandling)
{
    auto window = fw::make_window<BindingWindow>();
    fw::Control* as_control = window->MainCanvas;
    fw::Canvas* as_canvas = window->MainCanvas;
    int owner_presses = 0;
    int owner_paints = 0;
    as_control->MouseDown = [&](int, int) {
        ++owner_presses;
        return true;
    };
    as_canvas->Paint = [&](fw::Graphics&) { ++owner_paints; };
    GuiDriver driver;
    driver.click(*window, 10, 20, movarn::test::MouseButton::Right);
    EXPECT_TRUE(window->MainCanvas->isContextualClick) << "the subclass still saw the press";
    EXPECT_EQ(owner_presses, 1);
    (void)window->capture();
    EXPECT_GE(window->MainCanvas->own_paints, 1);
    EXPECT_EQ(owner_paints, window->MainCanvas->own_paints) << "every paint reached both";
    window->Close();
}
