#include "ui/toolkit/canvases/UpdateCanvas.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using movarn::test::GuiDriver;
using movarn::ui::UpdateCanvas;

namespace {

constexpr fw::Color window_colour { 40, 90, 160 };

// A window with one UpdateCanvas at 10, 10 that counts its Paint events.
// The owner's Open handler may change the slack before the first drawing.
class CanvasWindow final : public fw::Window {
public:
    explicit CanvasWindow(int height_alloc = 100)
    {
        SetBounds(100, 100, 700, 400);
        SetHasBackColor(true);
        SetBackColor(window_colour);
        View = add<UpdateCanvas>("View");
        View->SetBounds(10, 10, 300, 100);
        View->Open = [this, height_alloc] { View->height_alloc = height_alloc; };
        View->Paint = [this](fw::Graphics& g) {
            ++paints;
            g.SetForeColor({ 200, 30, 30 });
            g.FillRect(0, 0, g.Width(), g.Height());
        };
    }

    // Lets the canvas paint, as an uncovered window would.
    void repaint() { (void)capture(); }

    UpdateCanvas* View { nullptr };
    int paints { 0 };
};

}

TEST(UpdateCanvas, TheBackPictureKeepsItsSizeWhileTheCanvasStaysWithinTheSlack)
{
    struct Step {
        int width;
        int height;
        int picture_width;
        int picture_height;
        bool new_picture;
    };
    // From a 300 by 100 canvas with the default slack of 100 each way.
    const std::vector<Step> steps {
        { 300, 100, 400, 200, true },
        { 400, 100, 400, 200, false },
        { 350, 100, 400, 200, false },
        { 300, 100, 400, 200, false },
        { 401, 100, 501, 200, true },
        { 300, 100, 400, 200, true },
        { 299, 100, 399, 200, true },
        { 299, 200, 399, 200, false },
        { 299, 201, 399, 301, true },
        { 299, 250, 399, 301, false },
        { 299, 201, 399, 301, false },
        { 299, 200, 399, 300, true },
    };
    auto window = fw::make_window<CanvasWindow>();
    fw::Picture previous;
    for (const auto& step : steps) {
        const std::string what = std::to_string(step.width) + " by " + std::to_string(step.height);
        window->View->SetWidth(step.width);
        window->View->SetHeight(step.height);
        window->View->update();
        window->repaint();
        const fw::Picture& picture = window->View->back_pic;
        ASSERT_TRUE(picture) << what;
        EXPECT_EQ(picture.Width(), step.picture_width) << what;
        EXPECT_EQ(picture.Height(), step.picture_height) << what;
        EXPECT_EQ(!(picture == previous), step.new_picture) << what;
        previous = picture;
    }
    window->Close();
}

TEST(UpdateCanvas, WithoutHeightSlackEveryNewHeightGetsAPictureOfExactlyThatHeight)
{
    auto window = fw::make_window<CanvasWindow>(0);
    for (const int height : { 100, 60, 61, 100 }) {
        window->View->SetHeight(height);
        window->View->update();
        window->repaint();
        EXPECT_EQ(window->View->back_pic.Height(), height);
    }
    window->Close();
}

TEST(UpdateCanvas, ContentIsDrawnOncePerUpdateAndOtherwiseOnlyCopied)
{
    auto window = fw::make_window<CanvasWindow>();
    window->repaint();
    EXPECT_EQ(window->paints, 1) << "opening makes the content out of date";
    window->repaint();
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(window->capture().Pixel(50, 50), (fw::Color { 200, 30, 30 })) << "copied without drawing";

    window->View->update();
    window->View->update();
    window->View->update();
    GuiDriver::run_pending();
    window->repaint();
    window->repaint();
    EXPECT_EQ(window->paints, 2);
    EXPECT_FALSE(window->View->needs_update);
    window->Close();
}

TEST(UpdateCanvas, WithoutAPaintHandlerTheBlankPictureIsStillCopied)
{
    auto window = fw::make_window<CanvasWindow>();
    window->View->Paint.clear();
    const fw::Picture shot = window->capture();
    EXPECT_TRUE(window->View->back_pic);
    EXPECT_EQ(shot.Pixel(50, 50), (fw::Color { 255, 255, 255 })) << "a new picture is white";
    EXPECT_EQ(shot.Pixel(5, 5), window_colour);
    window->Close();
}

TEST(UpdateCanvas, TheMaskIsMadeOnlyWhenSomethingPaintsIt)
{
    auto window = fw::make_window<CanvasWindow>();
    window->View->hasMask = true;
    window->repaint();
    EXPECT_FALSE(window->View->back_pic.HasMask()) << "no PaintMask handler";

    int mask_paints = 0;
    window->View->PaintMask = [&](fw::Graphics& g) {
        ++mask_paints;
        g.SetForeColor({ 255, 255, 255 });
        g.FillRect(0, 0, g.Width(), g.Height());
    };
    window->View->hasMask = false;
    window->View->update();
    window->repaint();
    EXPECT_EQ(mask_paints, 0) << "hasMask is off";
    window->View->hasMask = true;
    window->View->update();
    const fw::Picture shot = window->capture();
    EXPECT_EQ(mask_paints, 1);
    EXPECT_EQ(shot.Pixel(50, 50), window_colour) << "a white mask hides the canvas";
    window->Close();
}

TEST(UpdateCanvas, FocusFlagIsSetBeforeTheOwnerHearsOfTheFocus)
{
    auto window = fw::make_window<CanvasWindow>();
    UpdateCanvas& view = *window->View;
    view.SetAcceptFocus(true);
    auto* other = window->add<fw::Canvas>("Other");
    other->SetBounds(400, 10, 50, 50);
    other->SetAcceptFocus(true);
    std::vector<std::string> seen;
    view.GotFocus = [&] { seen.push_back(std::string("got, hasFocus ") + (view.hasFocus ? "true" : "false")); };
    view.LostFocus = [&] { seen.push_back(std::string("lost, hasFocus ") + (view.hasFocus ? "true" : "false")); };
    window->Show();
    view.SetFocus();
    GuiDriver::run_pending();
    other->SetFocus();
    GuiDriver::run_pending();
    view.SetFocus();
    GuiDriver::run_pending();
    view.hasFocus = false;
    GuiDriver::run_pending();
    const std::vector<std::string> expected { "got, hasFocus true", "lost, hasFocus false", "got, hasFocus true" };
    EXPECT_EQ(seen, expected) << "clearing the flag by hand raises nothing";
    window->Close();
}

TEST(UpdateCanvas, KeysAndPollsReachTheOwner)
{
    auto window = fw::make_window<CanvasWindow>();
    UpdateCanvas& view = *window->View;
    EXPECT_FALSE(view.handleKeyPress("a")) << "no KeyDown handler";
    view.poll();

    std::vector<std::string> keys;
    int polls = 0;
    view.KeyDown = [&](const std::string& key) {
        keys.push_back(key);
        return key == "a";
    };
    view.Poll = [&] { ++polls; };
    EXPECT_TRUE(view.handleKeyPress("a"));
    EXPECT_FALSE(view.handleKeyPress("b"));
    view.SetAcceptFocus(true);
    window->Show();
    view.SetFocus();
    GuiDriver::run_pending();
    GuiDriver().type_text(*window, "c");
    view.poll();
    view.poll();
    EXPECT_EQ(keys, (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_EQ(polls, 2);
    window->Close();
}

namespace {

constexpr fw::Color stripe_a { 250, 220, 60 };
constexpr fw::Color stripe_b { 60, 170, 90 };
constexpr fw::Color slack_colour { 255, 0, 255 };

fw::Color stripe_at(int x) { return (x / 20) % 2 == 0 ? stripe_a : stripe_b; }

// Red at the left to blue at the right, across the canvas's width.
fw::Color gradient_at(int x, int width)
{
    const int blue = x * 255 / (width - 1);
    return { static_cast<std::uint8_t>(255 - blue), 0, static_cast<std::uint8_t>(blue) };
}

// A striped parent with an UpdateCanvas inside it whose picture shows a
// gradient through a mask: opaque at the top, half transparent in the
// middle, transparent at the bottom. The slack is painted a loud colour
// that must never show.
class MaskWindow final : public fw::Window {
public:
    MaskWindow()
    {
        SetBounds(100, 100, 320, 200);
        Stripes = add<fw::Canvas>("Stripes");
        Stripes->SetBounds(0, 0, 320, 200);
        Stripes->Paint = [](fw::Graphics& g) {
            for (int x = 0; x < g.Width(); ++x) {
                g.SetForeColor(stripe_at(x));
                g.FillRect(x, 0, 1, g.Height());
            }
        };
        View = add_in<UpdateCanvas>(*Stripes, "View");
        View->SetBounds(20, 20, 240, 150);
        View->Open = [this] { View->hasMask = true; };
        View->Paint = [this](fw::Graphics& g) {
            g.SetForeColor(slack_colour);
            g.FillRect(0, 0, g.Width(), g.Height());
            for (int x = 0; x < View->Width(); ++x) {
                g.SetForeColor(gradient_at(x, View->Width()));
                g.FillRect(x, 0, 1, View->Height());
            }
        };
        View->PaintMask = [this](fw::Graphics& g) {
            const int band = View->Height() / 3;
            g.SetForeColor({ 0, 0, 0 });
            g.FillRect(0, 0, g.Width(), band);
            g.SetForeColor({ 128, 128, 128 });
            g.FillRect(0, band, g.Width(), band);
            g.SetForeColor({ 255, 255, 255 });
            g.FillRect(0, 2 * band, g.Width(), g.Height() - 2 * band);
        };
    }

    fw::Canvas* Stripes { nullptr };
    UpdateCanvas* View { nullptr };
};

bool near(fw::Color actual, fw::Color expected, int tolerance)
{
    return std::abs(actual.red - expected.red) <= tolerance && std::abs(actual.green - expected.green) <= tolerance
        && std::abs(actual.blue - expected.blue) <= tolerance;
}

fw::Color halfway(fw::Color a, fw::Color b)
{
    return { static_cast<std::uint8_t>((a.red + b.red) / 2), static_cast<std::uint8_t>((a.green + b.green) / 2),
        static_cast<std::uint8_t>((a.blue + b.blue) / 2) };
}

}

TEST(UpdateCanvas, APictureWithAMaskShowsItsParentThroughItsTransparentParts)
{
    auto window = fw::make_window<MaskWindow>();
    const fw::Picture shot = window->capture();
    movarn::test::save_screenshot(shot, "update-canvas-mask");

    const int canvas_x = 150;
    const int x = 20 + canvas_x;
    const fw::Color gradient = gradient_at(canvas_x, 240);
    EXPECT_EQ(shot.Pixel(x, 40), gradient) << "opaque band";
    EXPECT_TRUE(near(shot.Pixel(x, 95), halfway(gradient, stripe_at(x)), 3)) << "half transparent band";
    EXPECT_EQ(shot.Pixel(x, 150), stripe_at(x)) << "transparent band";
    for (int y = 0; y < shot.Height(); ++y)
        for (int column = 0; column < shot.Width(); ++column)
            ASSERT_NE(shot.Pixel(column, y), slack_colour) << "the slack showed at " << column << ", " << y;
    window->Close();
}
