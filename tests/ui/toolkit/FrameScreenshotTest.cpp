#include "ui/toolkit/windows/UnifiedWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/fakes/FakeMainWindowFrame.h"

#include <gtest/gtest.h>

namespace {

class Main final : public movarn::ui::UnifiedWindow {
public:
    Main()
    {
        SetBounds(200, 150, 600, 400);
        SetHasBackColor(true);
        SetBackColor(fw::RGB(236, 236, 236));
        Paint = [](fw::Graphics& g) {
            // The bar below the strip, as the main window draws it.
            const fw::Picture bar = movarn::ui::main_window_frame().WindowActivated()
                ? movarn::artwork::UnifiedMiddleImageYosemite()
                : movarn::artwork::UnifiedMiddleDisabledYosemite();
            g.DrawPicture(bar, 0, 0, g.Width(), bar.Height(), 0, 0, bar.Width(), bar.Height());
        };
    }
};

}

// A picture to look at: the frame of an active window over that of an
// inactive one, in the program's artwork, on a dark desktop so that the
// rounded corners show.
TEST(FrameScreenshot, SavesTheActiveAndInactiveStrip)
{
    fw::ScopedProgramContext context;
    movarn::test::FakeMainWindowFrame main;
    movarn::test::install_unowned<movarn::ui::MainWindowFrame>(main);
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
