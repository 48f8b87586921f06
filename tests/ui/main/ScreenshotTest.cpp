#include "ui/main/MainWindowTest.h"

#include "framework/gui/Graphics.h"
#include "support/gui/GuiDriver.h"

using movarn::test::MainWindowTest;

// The window as its controls stand at creation, before the start-up places
// them: the content area alone, 610 by 465.
TEST_F(MainWindowTest, SavesItsControlsAtTheirDesignBounds)
{
    auto& main = made();
    movarn::test::GuiDriver::run_pending();
    const fw::Picture whole = main.capture();
    const int content_top = whole.Height() - main.Height();
    fw::Picture content(main.Width(), main.Height());
    content.Graphics().DrawPicture(whole, 0, 0, main.Width(), main.Height(), 0, content_top, main.Width(), main.Height());
    EXPECT_EQ(content.Width(), 610);
    EXPECT_EQ(content.Height(), 465);
    EXPECT_FALSE(movarn::test::save_screenshot(content, "main_window_controls").empty());
}
