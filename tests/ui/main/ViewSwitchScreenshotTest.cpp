#include "ui/main/BrowserLibrary.h"

#include "framework/runtime/Timer.h"
#include "model/ModelState.h"
#include "support/EventLoop.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/controls/GraySlider.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

class ViewSwitchScreenshotTest : public BrowserLibraryTest { };

// The grid halfway between the row-filling size and the slider's own:
// the knob held 0.05 s, so the thumbnails have eased half way and leave a
// ragged margin on the right.
TEST_F(ViewSwitchScreenshotTest, TheGridMidResize)
{
    add_videos(30);
    open_window();
    Variables::state().MainWinOpen = true;
    auto& slider = main->control_as<ui::GraySlider>("MainSlider");
    slider.setMinimum(100);
    slider.setMaximum(240);
    main->SetThumbnailSize(150);
    show_view(0);
    const std::int32_t filled = main->state.browser.ThumbnailSize;

    main->MainSlider_Pushed();
    let_time_pass(clock, 50);
    GuiDriver::run_pending();
    EXPECT_NEAR(main->state.browser.ThumbnailResizeRatio, 0.5, 1e-6);
    EXPECT_LT(main->state.browser.ThumbnailSize, filled);
    EXPECT_GT(main->state.browser.ThumbnailSize, 150);
    save_screenshot(content(), "browser_live_resize");
    main->MainSlider_Released();
}

// The list segment held down: the press picture over it, the grid still
// chosen until the release.
TEST_F(ViewSwitchScreenshotTest, TheListSegmentPressed)
{
    add_videos(12);
    open_window();
    show_view(0);
    auto& view_switch = main->control_as<ui::FixedCanvas>("ViewCanvas");
    ASSERT_TRUE(view_switch.callMouseDown(45, 10));
    GuiDriver::run_pending();
    EXPECT_TRUE(main->control_as<fw::Control>("ButtonTapCanvas").Visible());
    save_screenshot(content(), "view_switch_pressed");
    view_switch.callMouseUp(45, 10);
    EXPECT_EQ(Variables::state().ViewType, 1);
}

}
}
