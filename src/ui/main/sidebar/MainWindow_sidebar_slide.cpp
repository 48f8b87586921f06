#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "framework/time/Clock.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "util/HelperState.h"

namespace movarn::ui {

// Showing and hiding the sidebar column: the command, the timer that ends
// a showing over the browser, the slide's step, and the placing of the
// sidebar's controls for its slide position.

namespace {

    constexpr int info_field_count = 6;

}

bool MainWindow::sidebar_collapsed() const
{
    return control_as<fw::Control>("BackRect").Left() <= 10;
}

void MainWindow::start_sidebar_slide(bool layout, double target)
{
    auto& sidebar = state.sidebar;
    sidebar.SidebarTransitioning = layout;
    sidebar.SidebarStartTime = seconds_now();
    sidebar.SidebarTarget = target;
    sidebar.SidebarStartOffset = sidebar.SidebarOffset;
    member_as<fw::bzTimer>("SidebarTimer").set_mode(2);
}

void MainWindow::MenuShowSidebar()
{
    start_sidebar_slide(true, state.sidebar.SidebarOffset == 1 ? 0 : 1);
}

void MainWindow::SidebarCloseTimer_Action()
{
    auto& timer = member_as<fw::Timer>("SidebarCloseTimer");
    auto& sidebar = state.sidebar;
    if (fw::System::MouseDown() || Variables::helpers().DragWinOpen) {
        timer.SetPeriod(33);
        return;
    }
    timer.SetPeriod(1);
    if (++sidebar.SidebarCloseCounter < 2)
        return;
    timer.SetMode(fw::TimerMode::Off);
    if (sidebar_later().InfoField_hasFocus() || NameField2().hasFocus)
        return;
    if (sidebar_collapsed() && sidebar.SidebarOffset < 1)
        start_sidebar_slide(false, 1);
}

void MainWindow::SidebarTimer_Action()
{
    // The slide reaches its target in one step for now; what follows is
    // what every slide does when it ends.
    auto& later = sidebar_later();
    auto& sidebar = state.sidebar;
    auto& timer = member_as<fw::bzTimer>("SidebarTimer");
    if (later.InfoField_hasFocus() || NameField2().hasFocus)
        sidebar.SidebarTarget = 0;
    later.CancelEditingTimer();
    sidebar.SidebarOffset = sidebar.SidebarTarget;
    timer.set_mode(0);

    const bool shown = sidebar.SidebarOffset == 0;
    const bool edit_information = shown && state.info_pane.InfoView == 2 && state.info_pane.EditInformation_after_timer;
    if (sidebar.SidebarTransitioning) {
        sidebar.SidebarTransitioning = false;
        for (const char* name : { "ScrollBar2", "InfoScrollBar", "ScrollBar1", "ScrollBar4" })
            control_as<NewScrollBar>(name).resizing = false;
        ResizeSidebar(false);
        sidebar.ResizingControls = false;
        UpdateInfoPaneHelpTag();
        auto& list = control_as<MainSidebar>("ListBox1");
        auto& popup = control_as<FocusCanvas>("SidebarPopupFocus");
        if (sidebar.SidebarTarget == 1 && list.hasFocus)
            popup.SetFocus();
        else if (sidebar.SidebarTarget == 0 && popup.hasFocus)
            list.SetFocus();
        if (edit_information)
            later.MenuEditInfo();
        state.info_pane.EditInformation_after_timer = false;
    } else {
        MoveSidebar();
        Refresh();
        if (edit_information)
            later.MenuEditInfo();
        if (shown && state.info_pane.ShowNameField2_after_timer) {
            state.editing.InlineEditMovie = nullptr;
            later.ShowNameField2();
        }
        state.info_pane.EditInformation_after_timer = false;
        state.info_pane.ShowNameField2_after_timer = false;
    }
    control_as<fw::Control>("CoverWindowCanvas").SetVisible(timer.mode() != 0);
}

void MainWindow::MoveSidebar()
{
    auto& sidebar = state.sidebar;
    auto& panel = control_as<fw::Control>("Rectangle1");
    const int panel_width = panel.Width();
    panel.SetLeft(-1 - fw::saturating_round<int>(sidebar.SidebarOffset * panel_width));
    const int left = panel.Left();

    control_as<fw::Control>("InfoRect").SetLeft(left);
    auto& list = control_as<MainSidebar>("ListBox1");
    auto& shadow = control_as<fw::Control>("SidebarShadow");
    shadow.SetLeft(list.Left() + list.Width());
    shadow.SetVisible(!sidebar.SidebarTransitioning && sidebar_collapsed() && sidebar.SidebarOffset < 1);
    control_as<fw::Control>("SidebarPopupFocus").SetVisible(control_as<fw::Control>("WatchCanvas").Visible());

    control_as<fw::Control>("BatchButton").SetLeft(left + 51);
    control_as<fw::Control>("NameField", 0).SetLeft(left + 53);
    control_as<fw::Control>("DateField2").SetLeft(left + 53);
    for (int index = 0; index < 3; ++index)
        control_as<FakeComboBox>("MetaDataField", index).Setleft(left + 53);
    control_as<fw::Control>("ResizeCanvas").SetLeft(left);
    control_as<fw::Control>("NotesField").SetLeft(left + 11);
    auto& pane = state.info_pane;
    for (const auto& label : { pane.NameText, pane.DateText, pane.SizeText, pane.TimeText, pane.BytesText }) {
        if (label)
            label->left = left + 5;
    }
    for (const auto& value : { pane.DateField, pane.SizeField, pane.BytesField, pane.TimeField }) {
        if (value)
            value->left = left + 54;
    }
    layout_services().UpdateInfoScrollBar();
    sidebar_later().UpdateNoteHeight(false);

    const bool fully_shown = sidebar.SidebarOffset == 0;
    auto& splitter = control_as<fw::Control>("ResizeCanvas2");
    splitter.SetVisible(fully_shown);
    for (int index = 0; index < info_field_count; ++index)
        control_as<fw::Control>("InfoOverlayCatch", index).SetVisible(fully_shown);

    auto& scroller = control_as<NewScrollBar>("ScrollBar2");
    scroller.SetLeft(left + panel_width - 12);
    scroller.set_internal_left(left + panel_width - 12);
    splitter.SetLeft(left + panel_width - 5);
    if (control_as<fw::Control>("BackRect").Left() < 10)
        splitter.SetLeft(-50);
    sidebar_later().ResizeNameField2();
}

}
