#include "ui/main/MainWindow.h"

#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/PreviewPanelServices.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"

// The sidebar's scrolling: ScrollBar2 holds the list's scroll position in
// pixels and every change of its value scrolls the list; ScrollBar3 is a
// hidden mirror of it that keeps the list in step should its value change.
// The wheel moves ScrollBar2 by its line step per notch.

namespace movarn::ui {

namespace {

// The wheel over the list or its bar: no scrolling while the inline editor
// shows or a sheet, a dialog or the overlay panel is up. The wheel is taken
// in every case.
bool scroll_sidebar(MainWindow& window, int notches)
{
    if (window.NameField2().Visible() || !Variables::application_host().noDialogsOpen())
        return true;
    auto& bar = window.control_as<NewScrollBar>("ScrollBar2");
    bar.set_value(bar.Value() + bar.LineStep() * notches);
    return true;
}

// Brings the list to the bar's value.
void follow_bar(MainSidebar& list, const fw::ScrollBar& bar)
{
    if (bar.Value() != list.scrollPosition())
        list.setScrollPosition(bar.Value());
}

}

bool MainWindow::ListBox1_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    return scroll_sidebar(*this, deltaY);
}

void MainWindow::ListBox1_Updated()
{
    if (state.activity.FocusOn != 0)
        return;
    PreviewPanelServices& panel = preview_panel();
    panel.setToFade();
    const auto& list = control_as<MainSidebar>("ListBox1");
    const int top = list.selected_row_top;
    const int left = list.selected_row_left;
    if (state.activity.WindowActivated && top >= 0 && top + list.getRowHeight() <= list.Height() && left >= 0
        && left + 16 <= list.Width())
        panel.setToZoomWithRect(list.Left() + left, list.Top() + top, 50, 50);
}

void MainWindow::ListBox1_MouseEnter()
{
    control_as<NewScrollBar>("ScrollBar2").mouse_entered();
}

void MainWindow::ListBox1_MouseExit()
{
    control_as<NewScrollBar>("ScrollBar2").mouse_exited();
}

bool MainWindow::ScrollBar2_MouseDown(int /*x*/, int /*y*/)
{
    control_as<MainSidebar>("ListBox1").SetFocus();
    return false;
}

void MainWindow::ScrollBar2_ValueChanged()
{
    auto& list = control_as<MainSidebar>("ListBox1");
    follow_bar(list, control_as<NewScrollBar>("ScrollBar2"));
    list.update();
    if (Variables::helpers().DragWinOpen && Variables::sidebar_values().DragType == "thumbnails")
        Refresh();
}

bool MainWindow::ScrollBar2_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int deltaY)
{
    return scroll_sidebar(*this, deltaY);
}

bool MainWindow::ScrollBar3_MouseDown(int /*x*/, int /*y*/)
{
    control_as<MainSidebar>("ListBox1").SetFocus();
    return false;
}

void MainWindow::ScrollBar3_ValueChanged()
{
    auto& list = control_as<MainSidebar>("ListBox1");
    follow_bar(list, control_as<fw::ScrollBar>("ScrollBar3"));
    if (list.Visible())
        list.Invalidate();
}

}
