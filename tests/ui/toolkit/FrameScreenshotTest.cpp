#include "ui/toolkit/windows/UnifiedWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/fakes/FakeMainWindowFrame.h"
#include "ui/toolkit/windows/UnifiedWindowArtwork.h"

#include <gtest/gtest.h>

namespace {

// Frame artwork shaped like the catalogue's: 9 by 6 pieces, the ends
// rounding the window's top corners with a radius of 6.
class RoundedArtwork final : public movarn::ui::UnifiedWindowArtwork {
public:
    fw::Picture UnifiedTopImageYosemite() override { return filled(fw::RGB(222, 222, 222)); }
    fw::Picture UnifiedTopDisabledYosemite() override { return filled(fw::RGB(240, 240, 240)); }
    fw::Picture UnifiedTopLeftMask() override { return mask(0); }
    fw::Picture UnifiedTopMask() override { return mask(-9); }
    fw::Picture UnifiedTopRightMask() override { return mask(-18); }

private:
    static fw::Picture filled(fw::Color color)
    {
        fw::Picture picture(9, 6);
        picture.Graphics().SetForeColor(color);
        picture.Graphics().FillRect(0, 0, 9, 6);
        return picture;
    }

    // A third of a rounded rectangle 27 wide: its left, middle or right.
    static fw::Picture mask(int x)
    {
        fw::Picture picture(9, 6);
        picture.Graphics().SetForeColor(fw::RGB(0, 0, 0));
        picture.Graphics().FillRoundRect(x, 0, 27, 18, 12, 12);
        return picture;
    }
};

class Main final : public movarn::ui::UnifiedWindow {
public:
    Main()
    {
        SetBounds(200, 150, 600, 400);
        SetHasBackColor(true);
        SetBackColor(fw::RGB(236, 236, 236));
        Paint = [](fw::Graphics& g) {
            // Where the tool bar would start, to see the strip against it.
            g.SetForeColor(fw::RGB(222, 222, 222));
            g.FillRect(0, 0, g.Width(), 40);
            g.SetForeColor(fw::RGB(190, 190, 190));
            g.DrawLine(0, 40, g.Width(), 40);
        };
    }
};

}

// A picture to look at: the frame of an active window over that of an
// inactive one, on a dark desktop so that the rounded corners show.
TEST(FrameScreenshot, SavesTheActiveAndInactiveStrip)
{
    fw::ScopedProgramContext context;
    movarn::test::FakeMainWindowFrame main;
    RoundedArtwork artwork;
    movarn::test::install_unowned<movarn::ui::MainWindowFrame>(main);
    movarn::test::install_unowned<movarn::ui::UnifiedWindowArtwork>(artwork);
    auto window = fw::make_window<Main>();
    constexpr int margin = 12;
    const int height = 400 + movarn::ui::UnifiedWindow::strip_height;
    fw::Picture sheet(600 + 2 * margin, 2 * height + 3 * margin);
    sheet.Graphics().SetForeColor(fw::RGB(60, 70, 90));
    sheet.Graphics().FillRect(0, 0, sheet.Width(), sheet.Height());
    for (const bool active : { true, false }) {
        main.activated = active;
        sheet.Graphics().DrawPicture(window->capture(), margin, active ? margin : height + 2 * margin);
    }
    EXPECT_FALSE(movarn::test::save_screenshot(sheet, "unified-window-frame").empty());
    window->Close();
}
