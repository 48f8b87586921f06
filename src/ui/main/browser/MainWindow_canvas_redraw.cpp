#include "ui/main/MainWindow.h"

#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"

#include <string_view>
#include <utility>

// The browser canvas's redraw request, its wheel, the pointer entering and
// leaving it, its keyboard focus, and its vertical scroll bar.

namespace movarn::ui {

void MainWindow::MainCanvas_Poll()
{
    auto& canvas = control_as<UpdateCanvas>("MainCanvas");
    if (!canvas.Visible())
        return;
    // An update in progress repaints the browser when it ends: the request
    // waits for it, however many come meanwhile.
    if (state.browser.MainCanvas_can_update > 0) {
        state.browser.redraw_asked = true;
        return;
    }
    UpdateMainCanvas_move();
    canvas.update();
}

void MainWindow::release_browser_redraw()
{
    auto& browser = state.browser;
    browser.MainCanvas_can_update -= 1;
    if (browser.MainCanvas_can_update > 0 || !browser.redraw_asked)
        return;
    browser.redraw_asked = false;
    control_as<UpdateCanvas>("MainCanvas").poll();
}

bool MainWindow::MainCanvas_MouseWheel(int /*x*/, int /*y*/, int deltaX, int deltaY)
{
    if (NameField2().Visible())
        return true;
    if (noDialogsOpen() && control_as<fw::Control>("WatchCanvas").Visible()) {
        auto& vertical = control_as<NewScrollBar>("ScrollBar1");
        vertical.set_value(vertical.Value() + vertical.LineStep() * deltaY);
        HorizontalScrollTest(deltaX);
    }
    return true;
}

bool MainWindow::ScrollBar1_MouseWheel(int /*x*/, int /*y*/, int deltaX, int deltaY)
{
    if (!noDialogsOpen())
        return true;
    auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    vertical.set_value(vertical.Value() + vertical.LineStep() * deltaY);
    auto& horizontal = control_as<NewScrollBar>("ScrollBar4");
    if (horizontal.Visible())
        horizontal.set_value(horizontal.Value() + horizontal.LineStep() * deltaX);
    return true;
}

void MainWindow::MainCanvas_MouseEnter()
{
    control_as<NewScrollBar>("ScrollBar1").mouse_entered();
    control_as<NewScrollBar>("ScrollBar4").mouse_entered();
}

void MainWindow::MainCanvas_MouseExit()
{
    control_as<NewScrollBar>("ScrollBar1").mouse_exited();
    control_as<NewScrollBar>("ScrollBar4").mouse_exited();
}

void MainWindow::MainCanvas_LostFocus()
{
    state.selection.LastClick = 0;
}

void MainWindow::MainCanvas_GotFocus()
{
    if (state.overlay.OverlayOpacity >= 1) {
        bool entry_shown = control_as<fw::Control>("UnifiedMiddleOverlay").Visible();
        for (auto [name, index] : { std::pair<std::string_view, int> { "OnlineField", -1 }, { "PasswordField", -1 },
                 { "RenameField", 0 } })
            entry_shown = entry_shown || control_as<fw::Control>(name, index).Visible();
        if (entry_shown) {
            focus_overlay_entry();
            return;
        }
    }
    auto& sidebar = control_as<MainSidebar>("ListBox1");
    sidebar.shouldHaveFocus = false;
    sidebar.hasFocus = false;
    state.activity.FocusOn = 1;
    sidebar.update();
    if (!control_as<fw::Control>("BackButton").Visible())
        UpdateMoviesInfo();
    state.selection.LastKey = 0;
    state.selection.FastSearch.clear();
    state.selection.DoubleClick = false;
    control_as<UpdateCanvas>("MainCanvas").poll();
}

bool MainWindow::ScrollBar1_MouseDown(int /*x*/, int /*y*/)
{
    control_as<UpdateCanvas>("MainCanvas").SetFocus();
    return false;
}

void MainWindow::ScrollBar1_ValueChanged()
{
    if (!state.browser.CanUpdate)
        return;
    sidebar_later().CancelEditingTimer();
    control_as<UpdateCanvas>("MainCanvas").poll();
    if (Variables::helpers().DragWinOpen && Variables::sidebar_values().DragType == "thumbnails")
        Refresh();
}

}
