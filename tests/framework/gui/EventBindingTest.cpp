#include "framework/gui/Canvas.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/Window.h"
#include "framework/runtime/Event.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;

namespace {

// A canvas class that handles its base's MouseDown itself, as the program's
// custom controls do, and raises its own MouseDown of the same name to its
// owner after noting whether the press was contextual.
class NotingCanvas : public fw::Canvas {
public:
    NotingCanvas()
    {
        Canvas::MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    }

    fw::Event<bool(int x, int y)> MouseDown;
    bool isContextualClick { false };

private:
    bool Event_MouseDown(int x, int y)
    {
        isContextualClick = fw::IsContextualClick();
        return MouseDown(x, y);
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
