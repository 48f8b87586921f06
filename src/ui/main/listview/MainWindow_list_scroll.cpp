#include "ui/main/MainWindow.h"

#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/HelperState.h"

#include <algorithm>

// The list's horizontal scroll bar and the header's wheel. The header and
// the rows are drawn shifted left by ScrollBar4's value; its maximum is how
// much wider the shown columns are than the bar.

namespace movarn::ui {

bool MainWindow::ScrollBar4_MouseDown(int /*x*/, int /*y*/)
{
    control_as<fw::Control>("MainCanvas").SetFocus();
    // The bar goes on to track the press itself.
    return false;
}

void MainWindow::ScrollBar4_ValueChanged()
{
    if (!state.browser.CanUpdate)
        return;
    sidebar_later().CancelEditingTimer();
    auto& bar = control_as<NewScrollBar>("ScrollBar4");
    const int limit = std::max(0, layout_services().CalculateListBoxHeaderWidth() - bar.Width());
    // A column narrowed by a resize left the maximum above the limit; only
    // here is it lowered.
    if (limit < bar.Maximum()) {
        bar.set_visible(false);
        bar.set_maximum(limit);
        if (limit < bar.Value())
            bar.set_value(limit);
        bar.set_visible(true);
    }
    control_as<UpdateCanvas>("HeaderCanvas").update();
    control_as<UpdateCanvas>("MainCanvas").poll();
    // Videos dragged over the browser are drawn by the window as a whole.
    if (Variables::helpers().DragWinOpen && Variables::sidebar_values().DragType == "thumbnails")
        Refresh();
}

// The wheel over either of the browser's bars scrolls it the same way.
bool MainWindow::ScrollBar4_MouseWheel(int x, int y, int deltaX, int deltaY)
{
    return ScrollBar1_MouseWheel(x, y, deltaX, deltaY);
}

bool MainWindow::HeaderCanvas_MouseWheel(int /*x*/, int /*y*/, int deltaX, int deltaY)
{
    if (!noDialogsOpen())
        return true;
    auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    vertical.set_value(vertical.Value() + vertical.LineStep() * deltaY);
    HorizontalScrollTest(deltaX);
    return true;
}

}
