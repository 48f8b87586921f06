#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Rectangle.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

namespace movarn::ui {

// The unified title bar and the bottom bar: the bar artwork stretched over
// each; a press on either drags the window, a double click on the title
// bar zooms it.

namespace {

// The bar artwork of the window's look, stretched over the whole canvas.
void paint_bar(fw::Graphics& g, const fw::Control& canvas, bool active)
{
    g.SetUseOldRenderer(true);
    const fw::Picture picture
        = active ? artwork::UnifiedMiddleImageYosemite() : artwork::UnifiedMiddleDisabledYosemite();
    const fw::Picture source_size = active ? artwork::UnifiedMiddleImage() : artwork::UnifiedMiddleDisabled();
    g.DrawPicture(picture, 0, 0, canvas.Width(), canvas.Height(), 0, 0, source_size.Width(), source_size.Height());
}

}

void MainWindow::UnifiedTopCanvas_Paint(fw::Graphics& g)
{
    paint_bar(g, control_as<fw::Control>("UnifiedTopCanvas"), state.activity.WindowActivated);
}

void MainWindow::UnifiedBottomCanvas_Paint(fw::Graphics& g)
{
    const auto& bar = control_as<fw::Control>("UnifiedBottomCanvas");
    const bool active = state.activity.WindowActivated;
    paint_bar(g, bar, active);
    if (active) {
        g.SetForeColor(fw::Color { 243, 243, 243 });
        g.DrawLine(0, 1, bar.Width(), 1);
        g.SetForeColor(fw::Color { 155, 155, 155 });
    } else {
        g.SetForeColor(fw::Color { 203, 203, 203 });
    }
    // The separator between the sidebar's part and the browser's slides left as the overlay comes.
    const double slide = state.overlay.OverlayOpacity / 255.0 * (control_as<fw::Control>("ListBox1").Width() + 10);
    const int separator = fw::saturating_cast<int>(control_as<fw::Control>("BackRect").Left() - slide);
    g.DrawLine(separator, 0, separator, bar.Height());
    g.SetForeColor(control_as<fw::Rectangle>("Rectangle1").BorderColor());
    g.DrawLine(0, 0, bar.Width(), 0);
}

bool MainWindow::UnifiedTopCanvas_MouseDown(int x, int y)
{
    if (state.full_screen.FullScreenMode)
        return false;
    auto& title_bar = state.title_bar;
    const double now = now_seconds();
    const double interval = fw::desktop().double_click_interval() / 1000.0;
    if (fw::System::MouseX() == title_bar.LastUnifiedTopMousePos_x
        && fw::System::MouseY() == title_bar.LastUnifiedTopMousePos_y
        && now - title_bar.LastUnifiedTopMouseClick < interval) {
        // The remembered press stays: a third press within the interval acts again.
        if (Variables::helpers().AppleDoubleClickMinimize)
            Minimize();
        else if (Variables::IsYosemiteOrNewer(true))
            WindowZoom(false);
        return true;
    }
    const auto& bar = control_as<FixedCanvas>("UnifiedTopCanvas");
    if (bar.isContextualClick) {
        title_bar.LastUnifiedTopMouseClick = now;
        title_bar.LastUnifiedTopMousePos_x = fw::System::MouseX();
        title_bar.LastUnifiedTopMousePos_y = fw::System::MouseY();
        return true;
    }
    return startDragging(bar.Left() + x + Left(), bar.Top() + y + Top());
}

bool MainWindow::UnifiedBottomCanvas_MouseDown(int x, int y)
{
    const auto& bar = control_as<FixedCanvas>("UnifiedBottomCanvas");
    if (bar.isContextualClick || state.full_screen.FullScreenMode)
        return false;
    const auto& slider = control_as<fw::Control>("VolumeSlider");
    if (slider.Visible() && !slider.Enabled()) {
        const int left = slider.Left() - bar.Left();
        const int top = slider.Top() - bar.Top();
        if (x >= left && x < left + slider.Width() && y >= top && y < top + slider.Height())
            return false;
    }
    return startDragging(bar.Left() + x + Left(), bar.Top() + y + Top());
}

bool MainWindow::SmallCanvas_MouseDown(int /*x*/, int /*y*/)
{
    return false;
}

}
