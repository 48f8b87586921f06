#include "BrowserLibrary.h"

#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainWindow.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

class BrowserInputScreenshotTest : public BrowserLibraryTest { };

// A rubber band dragged from the grid's top left margin over the first
// rows, the mouse still held, as the user sees it.
TEST_F(BrowserInputScreenshotTest, SavesARubberBandSelectionInTheGrid)
{
    add_videos(30);
    open_window();
    show_view(0);
    const fw::Control& canvas = *main->ControlNamed("MainCanvas");
    const int left = canvas.Left();
    const int top = canvas.Top();
    // The file drop area lies over the browser's top left at its design
    // place and would take the press.
    main->ControlNamed("AcceptDropCanvas")->SetVisible(false);
    GuiDriver driver;
    driver.mouse_down(*main, left + 4, top + 4);
    driver.mouse_move(*main, left + 200, top + 150);
    driver.mouse_move(*main, left + 380, top + 260);
    GuiDriver::run_pending();
    EXPECT_TRUE(main->state.selection.SelectionBox);
    EXPECT_FALSE(save_screenshot(content(), "browser_rubber_band").empty());
    driver.mouse_up(*main, left + 380, top + 260);
    EXPECT_FALSE(main->state.selection.SelectionBox);
}

}
}
