#include "ui/main/MainWindow.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/Window.h"
#include "framework/runtime/Timer.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuDelegate.h"

namespace movarn::ui {

// What the lower layers ask of the main window: the answers its state and
// its controls hold now. The work behind the others comes with the areas
// that own it.

std::int32_t MainWindow::MainSlider_Value() const
{
    return control_as<GraySlider>("MainSlider").getValue();
}

const std::vector<model::ListBoxHeading>& MainWindow::ListBoxHeadings() const
{
    return state.list_view.ListBoxHeadings;
}

std::vector<std::int32_t>& MainWindow::SearchNames()
{
    return state.search.SearchNames;
}

bool MainWindow::ChromeDefault() const
{
    return state.activity.ChromeDefault;
}

std::int32_t MainWindow::indexNum() const
{
    return state.activity.indexNum;
}

void MainWindow::SetindexNum(std::int32_t row)
{
    state.activity.indexNum = row;
}

bool MainWindow::WindowActivated() const
{
    return state.activity.WindowActivated;
}

void MainWindow::SetWindowActivated(bool active)
{
    state.activity.WindowActivated = active;
}

bool MainWindow::FullScreenMode() const
{
    return state.full_screen.FullScreenMode;
}

void MainWindow::LoadPart1()
{
    // FIXME: later
}

void MainWindow::LoadPart2()
{
    // FIXME: later
}

fw::Control* MainWindow::main_control(store::MainControl control) const
{
    switch (control) {
    case store::MainControl::MainCanvas:
        return ControlNamed("MainCanvas");
    case store::MainControl::ListBox1:
        return ControlNamed("ListBox1");
    case store::MainControl::SidebarPopupFocus:
        return ControlNamed("SidebarPopupFocus");
    case store::MainControl::MovieCanvas:
        return ControlNamed("MovieCanvas");
    case store::MainControl::WatchCanvas:
        return ControlNamed("WatchCanvas");
    case store::MainControl::SearchCanvas:
        return ControlNamed("SearchCanvas");
    }
    return nullptr;
}

bool MainWindow::hasFocus(store::MainControl control) const
{
    const fw::Control* found = main_control(control);
    return found && found->has_focus();
}

void MainWindow::SetFocus(store::MainControl control)
{
    if (fw::Control* found = main_control(control))
        found->SetFocus();
}

bool MainWindow::Visible(store::MainControl control) const
{
    const fw::Control* found = main_control(control);
    return found && found->Visible();
}

void MainWindow::Invalidate(store::MainControl control)
{
    if (fw::Control* found = main_control(control))
        found->Invalidate();
}

void MainWindow::SetShareMovies2(bool /*share*/)
{
    // FIXME: later
}

std::int32_t MainWindow::ThumbnailSortType() const
{
    return state.sort.ThumbnailSortType;
}

std::int32_t MainWindow::ListSortType() const
{
    return state.sort.ListSortType;
}

std::int32_t MainWindow::GallerySortType() const
{
    return state.sort.GallerySortType;
}

void MainWindow::WindowZoom(bool /*full_screen*/)
{
    // FIXME: later
}

bool MainWindow::is_main_window(const fw::Window& window) const
{
    return &window == this;
}

fw::Canvas* MainWindow::ButtonTapCanvas()
{
    return &control_as<fw::Canvas>("ButtonTapCanvas");
}

std::shared_ptr<CarbonMenuDelegate> MainWindow::MenuBar1()
{
    for (const ControlEntry& entry : m_controls) {
        if (entry.name == "MenuBar1")
            return std::dynamic_pointer_cast<CarbonMenuDelegate>(entry.member);
    }
    return nullptr;
}

bool MainWindow::CoverWindowCanvas_Visible()
{
    return control_as<fw::Canvas>("CoverWindowCanvas").Visible();
}

bool MainWindow::WindowActivated()
{
    return state.activity.WindowActivated;
}

bool MainWindow::FullScreenMode()
{
    return state.full_screen.FullScreenMode;
}

bool MainWindow::SearchField_Visible()
{
    return control_as<FocusEditField>("SearchField").Visible();
}

void MainWindow::SearchField_SetFocus()
{
    control_as<FocusEditField>("SearchField").SetFocus();
}

void MainWindow::SearchField_SetText(const std::string& text)
{
    control_as<FocusEditField>("SearchField").SetText(text);
}

void MainWindow::SearchField_SelectAll()
{
    control_as<FocusEditField>("SearchField").SelectAll();
}

void MainWindow::ToolbarSearchCanvas_push()
{
    // FIXME: later
}

void MainWindow::MenuFullScreen()
{
    // FIXME: later
}

bool MainWindow::MainCanvas_Visible()
{
    return control_as<fw::Canvas>("MainCanvas").Visible();
}

void MainWindow::MainCanvas_SetFocus()
{
    control_as<fw::Canvas>("MainCanvas").SetFocus();
}

int MainWindow::ListBox1_listIndex()
{
    // FIXME: later
    return -1;
}

std::string MainWindow::CurrentSearch()
{
    return state.search.CurrentSearch;
}

void MainWindow::SearchTimer_Off()
{
    member_as<fw::Timer>("SearchTimer").SetMode(fw::TimerMode::Off);
}

fw::Color MainWindow::BackRect_TopLeftColor()
{
    return control_as<fw::Rectangle>("BackRect").BorderColor();
}

std::string MainWindow::InfoText3Text()
{
    return state.overlay.InfoText3Text;
}

fw::Color MainWindow::PLAYBACK_COLOR()
{
    return state.player.PLAYBACK_COLOR;
}

}
