#include "ui/main/startup/MainWindowPreferences.h"

#include "framework/gui/Control.h"
#include "framework/gui/Desktop.h"
#include "model/ModelState.h"
#include "platform/carbon/CarbonDeclares.h"
#include "ui/main/MainWindow.h"
#include "ui/main/menus/PlaybackMenuMarks.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

namespace movarn::ui {

std::vector<store::ScreenBounds> MainWindowPreferences::screens() const
{
    std::vector<store::ScreenBounds> bounds;
    for (const fw::ScreenInfo& screen : fw::desktop().screens())
        bounds.push_back({ screen.Left, screen.Top, screen.Width, screen.Height });
    return bounds;
}

std::int32_t MainWindowPreferences::GetMenuBarHeight() const
{
    return CarbonDeclares::GetMenuBarHeight();
}

store::MainWindowState MainWindowPreferences::main_window() const
{
    const MainWindowState& state = m_window.state;
    store::MainWindowState values;
    values.Left = m_window.Left();
    values.Top = m_window.Top();
    values.Width = m_window.Width();
    values.Height = m_window.Height();
    values.MinWidth = m_window.MinWidth();
    values.MinHeight = m_window.MinHeight();
    values.open_saved_top = state.activity.open_saved_top;
    values.restored_left = state.full_screen.restored_left;
    values.restored_top = state.full_screen.restored_top;
    values.restored_width = state.full_screen.restored_width;
    values.restored_height = state.full_screen.restored_height;
    values.opening = !Variables::state().MainWinOpen;
    values.FullScreenMode = state.full_screen.FullScreenMode;
    values.InfoControlOffset = state.info_pane.InfoControlOffset;
    values.ControlOffsetX = state.sidebar.ControlOffsetX;
    values.InfoView = state.info_pane.InfoView;
    values.InfoPaneEnlarged = state.info_pane.InfoPaneEnlarged;
    values.MovPositionRemaining = state.position_slider.MovPositionRemaining;
    values.InfoPaneTagging = state.info_values.InfoPaneTagging;
    values.CurrentSearch = state.search.CurrentSearch;
    values.SidebarOffset = state.sidebar.SidebarOffset;
    values.BackRect_Left = m_window.control_as<fw::Control>("BackRect").Left();
    values.ThumbnailSortType = state.sort.ThumbnailSortType;
    values.ListSortType = state.sort.ListSortType;
    values.GallerySortType = state.sort.GallerySortType;
    return values;
}

void MainWindowPreferences::set_main_window(const store::MainWindowState& values)
{
    MainWindowState& state = m_window.state;
    m_window.SetBounds(values.Left, values.Top, values.Width, values.Height);
    if (values.MinWidth > 0 && values.MinHeight > 0)
        m_window.SetMinimumSize(values.MinWidth, values.MinHeight);
    state.activity.open_saved_top = values.open_saved_top;
    state.full_screen.restored_left = values.restored_left;
    state.full_screen.restored_top = values.restored_top;
    state.full_screen.restored_width = values.restored_width;
    state.full_screen.restored_height = values.restored_height;
    state.full_screen.FullScreenMode = values.FullScreenMode;
    state.info_pane.InfoControlOffset = values.InfoControlOffset;
    state.sidebar.ControlOffsetX = values.ControlOffsetX;
    state.info_pane.InfoView = values.InfoView;
    state.info_pane.InfoPaneEnlarged = values.InfoPaneEnlarged;
    state.position_slider.MovPositionRemaining = values.MovPositionRemaining;
    state.info_values.InfoPaneTagging = values.InfoPaneTagging;
    state.search.CurrentSearch = values.CurrentSearch;
    state.sidebar.SidebarOffset = values.SidebarOffset;
    state.sort.ThumbnailSortType = values.ThumbnailSortType;
    state.sort.ListSortType = values.ListSortType;
    state.sort.GallerySortType = values.GallerySortType;
}

store::PlaybackMenuState MainWindowPreferences::playback_menus() const
{
    return read_playback_menus(carbon_menu_bar());
}

void MainWindowPreferences::set_playback_menus(const store::PlaybackMenuState& state)
{
    ui::set_playback_menus(carbon_menu_bar(), state);
}

// Through the slider: the browser takes its size from the slider's value.
void MainWindowPreferences::SetThumbnailSize(std::int32_t size)
{
    m_window.SetThumbnailSize(size);
}

}
