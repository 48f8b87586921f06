// The small window of the framework's own demo: a canvas that paints and
// follows the mouse and the arrow keys, a label and a button, driven like a
// user would and saved as a PNG to look at.
#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Keys.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/gui/Window.h"
#include "framework/time/Clock.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::test::NamedKey;

namespace {

constexpr fw::Color sky { 40, 90, 160 };
constexpr fw::Color marker { 250, 200, 40 };
constexpr fw::Color selection { 230, 60, 60 };

// A 24 by 24 badge: a blue square whose mask hides its corners.
fw::Picture make_badge()
{
    fw::Picture badge(24, 24);
    badge.Graphics().SetForeColor(fw::RGB(30, 160, 90));
    badge.Graphics().FillRect(0, 0, 24, 24);
    fw::Picture mask = badge.Mask();
    mask.Graphics().SetForeColor(fw::RGB(255, 255, 255));
    mask.Graphics().FillRect(0, 0, 24, 24);
    mask.Graphics().SetForeColor(fw::RGB(0, 0, 0));
    mask.Graphics().SetUseOldRenderer(true);
    mask.Graphics().FillOval(0, 0, 24, 24);
    return badge;
}

class DemoWindow final : public fw::Window {
public:
    DemoWindow()
    {
        SetTitle("Movarn demo");
        SetBounds(120, 120, 320, 240);
        SetHasBackColor(true);
        SetBackColor(fw::RGB(236, 236, 236));

        MainCanvas = add<fw::Canvas>("MainCanvas");
        MainCanvas->SetBounds(10, 10, 300, 160);
        MainCanvas->SetAcceptFocus(true);
        MainCanvas->SetBackdrop(make_badge());

        StatusLabel = add<fw::StaticText>("StatusLabel");
        StatusLabel->SetBounds(10, 182, 200, 20);
        StatusLabel->set_font({ .name = "System", .size = 12 });
        StatusLabel->SetText("Ready");

        CountButton = add<fw::PushButton>("CountButton");
        CountButton->SetBounds(220, 178, 90, 28);
        CountButton->SetCaption("Count");
        bind_events();
    }

    std::vector<std::pair<int, int>> marks;
    int selected { 0 };
    int presses { 0 };
    fw::Canvas* MainCanvas { nullptr };
    fw::StaticText* StatusLabel { nullptr };
    fw::PushButton* CountButton { nullptr };

private:
    void bind_events()
    {
        MainCanvas->Paint = [this](fw::Graphics& g) { MainCanvas_Paint(g); };
        MainCanvas->MouseDown = [this](int x, int y) { return MainCanvas_MouseDown(x, y); };
        MainCanvas->MouseDrag = [this](int x, int y) { marks.emplace_back(x, y); MainCanvas->Invalidate(); };
        MainCanvas->KeyDown = [this](const std::string& key) { return MainCanvas_KeyDown(key); };
        CountButton->Action = [this] { CountButton_Action(); };
    }

    void MainCanvas_Paint(fw::Graphics& g)
    {
        g.SetForeColor(sky);
        g.FillRect(0, 40, g.Width(), g.Height() - 40);
        for (int cell = 0; cell < 4; ++cell) {
            g.SetForeColor(cell == selected ? selection : fw::RGB(255, 255, 255));
            g.FillRoundRect(40 + 60 * cell, 60, 50, 50, 12, 12);
        }
        g.SetForeColor(fw::RGB(20, 20, 20));
        g.SetTextSize(14);
        g.SetBold(true);
        g.DrawString("Movarn", 32, 18);
        g.SetForeColor(marker);
        for (const auto& [x, y] : marks)
            g.FillOval(x - 4, y - 4, 9, 9);
        g.SetForeColor(fw::RGB(0, 0, 0));
        g.DrawRect(0, 0, g.Width(), g.Height());
    }

    bool MainCanvas_MouseDown(int x, int y)
    {
        marks.emplace_back(x, y);
        MainCanvas->Invalidate();
        return true;
    }

    bool MainCanvas_KeyDown(const std::string& key)
    {
        if (key == fw::keys::RightArrow)
            selected = std::min(selected + 1, 3);
        else if (key == fw::keys::LeftArrow)
            selected = std::max(selected - 1, 0);
        else
            return false;
        MainCanvas->Invalidate();
        return true;
    }

    void CountButton_Action()
    {
        ++presses;
        StatusLabel->SetText("Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times"));
    }
};

}

TEST(DemoWindow, DrivenWithMouseAndKeysAndSavedAsPng)
{
    // Held presses repeat their drag on the clock; this one stands still.
    fw::ManualClock clock;
    const fw::ScopedOverride scoped_clock(fw::clock_in_use, clock);
    auto window = fw::make_window<DemoWindow>();
    window->Show();
    GuiDriver driver;
    // Mouse: a press, a drag across the blue area and a release.
    driver.mouse_down(*window, 40, 150);
    driver.mouse_move(*window, 100, 150);
    driver.mouse_move(*window, 160, 150);
    driver.mouse_up(*window, 160, 150);
    // Keys: the selection moves two cells right and one back.
    window->MainCanvas->SetFocus();
    GuiDriver::run_pending();
    driver.press_key(*window, NamedKey::Right);
    driver.press_key(*window, NamedKey::Right);
    driver.press_key(*window, NamedKey::Right);
    driver.press_key(*window, NamedKey::Left);
    // The button, twice.
    driver.click(*window, 260, 190);
    driver.click(*window, 260, 190);
    GuiDriver::run_pending();

    EXPECT_EQ(window->selected, 2);
    EXPECT_EQ(window->presses, 2);
    EXPECT_EQ(window->StatusLabel->Text(), "Pressed 2 times");
    EXPECT_EQ(window->marks.size(), 3U);

    const fw::Picture shot = window->capture();
    const std::string path = movarn::test::save_screenshot(shot, "demo-window");
    SCOPED_TRACE(path);
    ASSERT_EQ(shot.Width(), 320);
    ASSERT_EQ(shot.Height(), 240);
    // Window coordinates: the canvas starts at 10, 10.
    EXPECT_EQ(shot.Pixel(5, 5), fw::RGB(236, 236, 236)) << "window background";
    EXPECT_EQ(shot.Pixel(10, 10), fw::RGB(0, 0, 0)) << "canvas outline";
    EXPECT_EQ(shot.Pixel(300, 100), sky) << "canvas fill";
    EXPECT_EQ(shot.Pixel(10 + 40 + 120 + 25, 10 + 85), selection) << "third cell selected";
    EXPECT_EQ(shot.Pixel(10 + 40 + 25, 10 + 85), fw::RGB(255, 255, 255)) << "first cell not selected";
    EXPECT_EQ(shot.Pixel(40, 150), marker) << "the press";
    EXPECT_EQ(shot.Pixel(100, 150), marker) << "the drag";
    EXPECT_EQ(shot.Pixel(10 + 12, 10 + 12), fw::RGB(30, 160, 90)) << "badge middle";
    EXPECT_EQ(shot.Pixel(10 + 1, 10 + 1), fw::RGB(236, 236, 236)) << "badge corner hidden by its mask";
    int label_ink = 0;
    for (int x = 10; x < 110; ++x)
        for (int y = 182; y < 202; ++y)
            if (shot.Pixel(x, y).red < 100)
                ++label_ink;
    EXPECT_GT(label_ink, 30) << "the label's text is drawn";
    const fw::Picture canvas_shot = window->MainCanvas->capture();
    ASSERT_EQ(canvas_shot.Width(), 300);
    EXPECT_EQ(canvas_shot.Pixel(30, 140), marker) << "the canvas alone, in its own coordinates";
    window->Close();
}
