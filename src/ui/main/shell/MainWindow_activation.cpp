#include "ui/main/MainWindow.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Picture.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/GrayPopupMenu.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/RoundPlusMinusButton.h"
#include "ui/toolkit/controls/SmallCheckbox.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FieldState.h"
#include "ui/toolkit/fields/SearchBarClass.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "util/HelperState.h"

#include <initializer_list>
#include <string_view>

namespace movarn::ui {

// The window's active and inactive looks: its custom controls carry their
// own active flag and draw themselves in the matching artwork.

namespace {

constexpr int rename_rows = 6;

template <class T>
void set_look(const MainWindow& window, std::initializer_list<std::string_view> names, bool active)
{
    for (std::string_view name : names) {
        auto& control = window.control_as<T>(name);
        if (active)
            control.activate();
        else
            control.deactivate();
    }
}

}

// The selection highlight the browser's cached pictures are drawn in.
fw::Color MainWindow::GetListColor() const
{
    return fw::HighlightColor();
}

void MainWindow::drop_movie_still()
{
    if (!state.player.MoviePicture)
        return;
    state.player.MoviePicture = fw::Picture();
    layout_services().UpdateMovieOverlayCanvas();
}

// What both events redraw in the new look: the slider, the header and the
// sidebar, then the info pane.
void MainWindow::redraw_for_look()
{
    auto& services = layout_services();
    if (control_as<fw::Control>("SliderBackground").Visible())
        services.UpdateMovieSliderImage();
    control_as<UpdateCanvas>("HeaderCanvas").update();
    control_as<UpdateCanvas>("ListBox1").update();
}

void MainWindow::redraw_info_pane()
{
    auto& services = layout_services();
    services.UpdateInfoScrollBar();
    services.DrawNewInfoPane();
    auto& info_rect = control_as<fw::Canvas>("InfoRect");
    if (info_rect.Visible()) {
        if (auto backdrop = services.GetInfoPane())
            info_rect.SetBackdrop(std::move(*backdrop));
    }
}

void MainWindow::set_panel_looks(bool active)
{
    for (int index = 0; index < 3; ++index) {
        auto& field = control_as<FakeComboBox>("MetaDataField", index);
        active ? field.activate() : field.deactivate();
    }
    set_look<GrayPopupMenu>(*this, { "SharingPopup" }, active);
    set_look<WhiteRoundButton>(*this, { "SharingOptionsButton" }, active);
    set_look<SmallCheckbox>(*this, { "PasswordBox" }, active);
    set_look<WhiteRoundButton>(*this,
        { "PutBackButton", "EmptyTrashButton", "ShowInFinderButton", "CleanUpButton", "FindFilesButton",
            "SetThumbnailButton" },
        active);
}

void MainWindow::set_rename_row_looks(bool active)
{
    for (int row = 0; row < rename_rows; ++row) {
        for (std::string_view name : { "RenameAdd", "RenameRemove" }) {
            auto& button = control_as<RoundPlusMinusButton>(name, row);
            active ? button.Activate() : button.Deactivate();
        }
        auto& field = control_as<FakeComboBox>("RenameField", row);
        active ? field.activate() : field.deactivate();
    }
}

void MainWindow::poll_browser()
{
    if (!control_as<fw::Control>("BackButton").Visible())
        control_as<UpdateCanvas>("MainCanvas").poll();
    UpdateBigSmallCanvas();
}

void MainWindow::Event_Activate()
{
    auto& services = layout_services();
    drop_movie_still();
    state.activity.WindowActivated = true;
    if (GetListColor() != state.activity.OldListColor || Variables::helpers().AppleGraphite != state.activity.OldGraphite)
        services.ClearDrawPictures();

    set_look<WhiteButton>(*this, { "AddCanvas", "RemoveCanvas", "InfoCanvas", "UpdateLibraryCanvas" }, true);
    control_as<fw::Control>("ViewCanvas").Invalidate();
    control_as<fw::Control>("WindowControls").Invalidate();
    set_look<WhiteButton>(*this,
        { "ToolbarSearchCanvas", "ToolbarContextualCanvas", "ToolbarComingUpCanvas", "ToolbarChaptersCanvas",
            "ToolbarRewindCanvas", "ToolbarPlayCanvas", "ToolbarFastForwardCanvas" },
        true);
    set_look<SearchBarClass>(*this, { "SearchBar" }, true);
    set_look<GraySlider>(*this, { "MainSlider", "VolumeSlider" }, true);
    set_look<iOSButton>(*this, { "CanceliOSButton", "OKiOSButton" }, true);
    auto& batch_button = control_as<BevelButtonClass>("BatchButton");
    batch_button.activate();
    if (const Item& item = carbon_menu_bar().WindowMovarn)
        item->Setchecked(true);

    redraw_for_look();
    batch_button.setEnabled(!services.sidebar_item_is_remote());
    redraw_info_pane();
    set_panel_looks(true);
    set_rename_row_looks(true);
    poll_browser();
    services.synchronize_clipboard();
    if (!Variables::fields().FocusEditField_hasFocus)
        carbon_menu_bar().setDelegate(MenuBar1());
    Refresh();
    services.refresh_full_screen_window();
    UnifiedWindow::Event_Activate();
}

void MainWindow::Event_Deactivate()
{
    auto& services = layout_services();
    state.activity.WindowActivated = false;
    state.activity.OldListColor = GetListColor();
    state.activity.OldGraphite = Variables::helpers().AppleGraphite;
    drop_movie_still();

    set_look<WhiteButton>(*this, { "AddCanvas", "RemoveCanvas", "InfoCanvas", "UpdateLibraryCanvas" }, false);
    control_as<fw::Control>("WindowControls").Invalidate();
    set_look<WhiteButton>(*this,
        { "ToolbarSearchCanvas", "ToolbarContextualCanvas", "ToolbarComingUpCanvas", "ToolbarChaptersCanvas",
            "ToolbarRewindCanvas", "ToolbarPlayCanvas", "ToolbarFastForwardCanvas" },
        false);
    set_look<SearchBarClass>(*this, { "SearchBar" }, false);
    set_look<GraySlider>(*this, { "MainSlider", "VolumeSlider" }, false);
    set_look<iOSButton>(*this, { "CanceliOSButton", "OKiOSButton" }, false);
    control_as<fw::Control>("ViewCanvas").Invalidate();
    auto& batch_button = control_as<BevelButtonClass>("BatchButton");
    batch_button.deactivate();

    redraw_for_look();
    batch_button.setEnabled(false);
    redraw_info_pane();
    set_panel_looks(false);
    control_as<fw::Control>("RenameFocusRing").SetTop(-10000);
    set_rename_row_looks(false);
    poll_browser();
    Refresh();
    services.refresh_full_screen_window();
    UnifiedWindow::Event_Deactivate();
}

}
