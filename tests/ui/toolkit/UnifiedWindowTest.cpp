#include "ui/toolkit/windows/UnifiedWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/fakes/FakeMainWindowFrame.h"
#include "ui/toolkit/fakes/FakeFrameArtwork.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using movarn::test::FakeMainWindowFrame;
using movarn::test::FakeFrameArtwork;
using movarn::test::GuiDriver;
using movarn::ui::UnifiedWindow;

namespace {

constexpr int strip = UnifiedWindow::strip_height;

class Main final : public UnifiedWindow {
public:
    Main()
    {
        SetBounds(200, 150, 600, 400);
        SetHasBackColor(true);
        SetBackColor(fw::RGB(236, 236, 236));
    }
};

class UnifiedWindowTest : public ::testing::Test {
protected:
    UnifiedWindowTest()
    {
        movarn::test::install_unowned<movarn::ui::MainWindowFrame>(main);
        FakeFrameArtwork::install();
    }

    fw::ScopedProgramContext context;
    FakeMainWindowFrame main;
};

// How much of the strip's pixel shows: an end piece whole, the middle
// three quarters, a hidden corner nothing.
enum class Shows { Whole, Middle, Nothing };

Shows shows(const fw::Picture& shot, int x, int y)
{
    const int opacity = shot.Opacity(x, y);
    if (opacity == 255)
        return Shows::Whole;
    if (opacity == 0)
        return Shows::Nothing;
    EXPECT_NEAR(opacity, 255 - FakeFrameArtwork::middle_mask_grey, 2) << x << "," << y;
    return Shows::Middle;
}

}

TEST_F(UnifiedWindowTest, TheStripDrawsItsEndsAtZeroAndWidthLessNineAndItsMiddleBetween)
{
    struct Case {
        bool active;
        bool full_screen;
    };
    const std::vector<Case> cases { { true, false }, { false, false }, { true, true }, { false, true } };
    for (const auto& c : cases) {
        main.activated = c.active;
        main.full_screen = c.full_screen;
        auto window = fw::make_window<Main>();
        const fw::Picture shot = window->capture();
        ASSERT_EQ(shot.Height(), 400 + strip);
        const std::string state = std::string(c.active ? "active" : "inactive") + (c.full_screen ? ", full screen" : "");
        const fw::Color look = c.active ? FakeFrameArtwork::active : FakeFrameArtwork::inactive;
        if (c.full_screen) {
            for (const int x : { 0, 8, 9, 300, 590, 591, 599 }) {
                EXPECT_EQ(shows(shot, x, 0), Shows::Middle) << x << " " << state;
                EXPECT_EQ(shows(shot, x, strip - 1), Shows::Middle) << x << " " << state;
            }
        } else {
            const std::vector<std::pair<int, Shows>> top_row {
                { 0, Shows::Nothing }, { 2, Shows::Nothing }, { 3, Shows::Whole }, { 8, Shows::Whole },
                { 9, Shows::Middle }, { 300, Shows::Middle }, { 590, Shows::Middle }, { 591, Shows::Whole },
                { 596, Shows::Whole }, { 597, Shows::Nothing }, { 599, Shows::Nothing },
            };
            for (const auto& [x, expected] : top_row)
                EXPECT_EQ(shows(shot, x, 0), expected) << x << " " << state;
            EXPECT_EQ(shows(shot, 0, 2), Shows::Whole) << "below the rounded corner, " << state;
            EXPECT_EQ(shows(shot, 599, strip - 1), Shows::Whole) << state;
            EXPECT_EQ(shot.Pixel(4, strip - 1), look) << state;
            EXPECT_EQ(shot.Pixel(595, strip - 1), look) << state;
        }
        EXPECT_EQ(shot.Opacity(0, strip), 255) << "the content area is opaque, " << state;
        window->Close();
    }
}

TEST_F(UnifiedWindowTest, TheStripFollowsTheMainWindowsOwnActivationFlag)
{
    main.activated = false;
    auto window = fw::make_window<Main>();
    window->Show();
    GuiDriver::run_pending();
    EXPECT_EQ(window->capture().Pixel(5, 3), FakeFrameArtwork::inactive) << "whatever the desktop says";
    main.activated = true;
    EXPECT_EQ(window->capture().Pixel(5, 3), FakeFrameArtwork::active);
    window->Close();
}

TEST_F(UnifiedWindowTest, APressOnTheStripStartsTheMainWindowsDragAndADoubleClickZoomsIt)
{
    auto window = fw::make_window<Main>();
    window->set_isResizeable(false);
    GuiDriver driver;
    driver.click(*window, 300, -3);
    EXPECT_EQ(main.drags_started, (std::vector<std::pair<int, int>> { { 500, 147 } })) << "with the global mouse";
    driver.double_click(*window, 300, -3);
    EXPECT_EQ(main.zooms, (std::vector<bool> { false }));

    main.full_screen = true;
    main.drags_started.clear();
    driver.click(*window, 300, -3);
    driver.double_click(*window, 300, -3);
    EXPECT_TRUE(main.drags_started.empty()) << "in full screen a press does nothing";
    EXPECT_EQ(main.zooms.size(), 1u);
    window->Close();
}

TEST_F(UnifiedWindowTest, ResizingWithTheEdgesFollowsIsResizeable)
{
    auto window = fw::make_window<Main>();
    auto& desktop = movarn::test::gui_test_desktop();
    GuiDriver driver;
    desktop.system_resizes.clear();
    window->set_isResizeable(false);
    EXPECT_FALSE(window->isResizeable());
    driver.click(*window, 599, 200);
    EXPECT_TRUE(desktop.system_resizes.empty());
    window->set_isResizeable(true);
    EXPECT_TRUE(window->isResizeable());
    driver.click(*window, 599, 200);
    ASSERT_EQ(desktop.system_resizes.size(), 1u);
    EXPECT_EQ(desktop.system_resizes[0].second, fw::window_edge::Right);
    window->Close();
}

TEST_F(UnifiedWindowTest, TheFramesPicturesAreTheArtworkWithItsMasksDrawnIn)
{
    auto window = fw::make_window<Main>();
    for (const auto& [picture, look] : { std::pair { window->unified_left, FakeFrameArtwork::active },
             std::pair { window->disabled_left, FakeFrameArtwork::inactive } }) {
        ASSERT_FALSE(picture.is_nil());
        EXPECT_EQ(picture.Pixel(5, 5), look);
        EXPECT_EQ(picture.Opacity(0, 0), 0);
        EXPECT_EQ(picture.Opacity(5, 5), 255);
    }
    EXPECT_EQ(window->resize_none_image.Pixel(0, 0), FakeFrameArtwork::active);
    EXPECT_EQ(window->resize_none_disabled.Pixel(0, 0), FakeFrameArtwork::inactive);
    window->Close();
}
