#include "ui/toolkit/windows/UnifiedWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/windows/MainWindowFrame.h"

namespace movarn::ui {

namespace {

// The picture with the grey mask picture as its mask; nil when either is.
fw::Picture masked(const fw::Picture& picture, const fw::Picture& mask)
{
    if (!picture || !mask)
        return {};
    fw::Picture result(picture.Width(), picture.Height());
    result.Graphics().DrawPicture(picture, 0, 0);
    result.Mask().Graphics().DrawPicture(mask, 0, 0, picture.Width(), picture.Height(), 0, 0, mask.Width(), mask.Height());
    return result;
}

void draw_stretched(fw::Graphics& g, const fw::Picture& picture, int x, int width)
{
    if (picture && width > 0)
        g.DrawPicture(picture, x, 0, width, UnifiedWindow::strip_height, 0, 0, picture.Width(), picture.Height());
}

}

UnifiedWindow::UnifiedWindow()
{
    set_frameless(strip_height);
    using namespace artwork;
    const fw::Picture active = UnifiedTopImageYosemite();
    const fw::Picture inactive = UnifiedTopDisabledYosemite();
    unified_left = masked(active, UnifiedTopLeftMask());
    unified_middle = masked(active, UnifiedTopMask());
    unified_right = masked(active, UnifiedTopRightMask());
    disabled_left = masked(inactive, UnifiedTopLeftMask());
    disabled_middle = masked(inactive, UnifiedTopMask());
    disabled_right = masked(inactive, UnifiedTopRightMask());
    // The same corner serves the resizable and the plain look.
    resize_image = masked(ResizeWidgetNoneYosemite(), ResizeWidgetMask());
    resize_disabled = masked(ResizeWidgetNoneDisabledYosemite(), ResizeWidgetMask());
    resize_none_image = masked(ResizeWidgetNoneYosemite(), ResizeWidgetMask());
    resize_none_disabled = masked(ResizeWidgetNoneDisabledYosemite(), ResizeWidgetMask());
}

void UnifiedWindow::set_isResizeable(bool resizeable)
{
    SetResizable(resizeable);
    Refresh();
}

bool UnifiedWindow::isResizeable() const
{
    return Resizable();
}

void UnifiedWindow::Event_Activate()
{
    fw::Window::Event_Activate();
    Invalidate();
}

void UnifiedWindow::Event_Deactivate()
{
    fw::Window::Event_Deactivate();
    Invalidate();
}

void UnifiedWindow::Event_FramePaint(fw::Graphics& g)
{
    const MainWindowFrame& main = main_window_frame();
    const bool active = main.WindowActivated();
    const int width = g.Width();
    if (main.FullScreenMode()) {
        draw_stretched(g, active ? unified_middle : disabled_middle, 0, width);
    } else {
        draw_stretched(g, active ? unified_left : disabled_left, 0, strip_end_width);
        draw_stretched(g, active ? unified_middle : disabled_middle, strip_end_width, width - 2 * strip_end_width);
        draw_stretched(g, active ? unified_right : disabled_right, width - strip_end_width, strip_end_width);
    }
    fw::Window::Event_FramePaint(g);
}

void UnifiedWindow::Event_FrameMouseDown(int x, int y)
{
    if (!main_window_frame().FullScreenMode())
        main_window_frame().startDragging(fw::System::MouseX(), fw::System::MouseY());
    fw::Window::Event_FrameMouseDown(x, y);
}

void UnifiedWindow::Event_FrameDoubleClick(int x, int y)
{
    if (!main_window_frame().FullScreenMode())
        main_window_frame().WindowZoom(false);
    fw::Window::Event_FrameDoubleClick(x, y);
}

}
