#include "ui/main/MainWindow.h"

#include "framework/gui/Rectangle.h"
#include "framework/gui/ScrollBar.h"
#include "store/Settings.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/controls/NewScrollBar.h"

namespace movarn::ui {

namespace {

// Tops of the sidebar's scroll bars, in pixels.
constexpr int kBarTop = 34;
constexpr int kOffScreenKnobTop = -100000;
constexpr int kOffScreenTop = -1000000;
constexpr int kCoverBarWaitingTop = -10000000;

}

void MainWindow::UpdateScrollBar()
{
    UpdateScrollBar(false);
}

// Fits the sidebar's scroll bar to the list's content. The cover bar stands
// in the real one's place, showing what it showed, while the real one is
// hidden and changed, so no half-changed bar is ever drawn.
void MainWindow::UpdateScrollBar(bool refresh)
{
    auto& list = control_as<MainSidebar>("ListBox1");
    auto& bar = control_as<NewScrollBar>("ScrollBar2");
    auto& cover = control_as<fw::ScrollBar>("ScrollBar3");
    const int frame_width = control_as<fw::Rectangle>("Rectangle1").Width();

    list.updateContentHeight();
    cover.SetTop(kCoverBarWaitingTop);
    cover.SetMaximum(bar.Maximum());
    cover.SetValue(bar.Value());
    cover.SetLeft(bar.Left());
    cover.SetHeight(bar.Height());
    cover.SetPageStep(bar.Height());
    cover.SetTop(bar.Top());
    cover.SetVisible(bar.Visible());
    bar.set_visible(false);

    const bool needed = list.Height() < list.contentHeight;
    if (needed) {
        bar.set_maximum(list.contentHeight - list.Height());
        const bool overlay = Variables::settings().NewScrollers || state.overlay.OverlayOpacity > 0;
        list.SetWidth(frame_width - (overlay ? 2 : 13));
        bar.SetTop(overlay ? kOffScreenKnobTop : kBarTop);
        bar.set_internal_top(kBarTop);
    } else {
        bar.set_maximum(0);
        bar.set_value(0);
        list.SetWidth(frame_width - 2);
        bar.SetTop(kOffScreenTop);
        bar.set_internal_top(kOffScreenKnobTop);
    }
    bar.set_pageStep(bar.Height());
    bar.set_visible(needed);

    cover.SetVisible(false);
    cover.SetTop(kOffScreenTop);
    if (refresh)
        bar.Refresh();
}

}
