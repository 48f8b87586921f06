#include "ui/main/MainWindow.h"

#include "core/ProgramFolder.h"
#include "framework/gui/Rectangle.h"
#include "model/ModelState.h"
#include "sharing/MovarnMessenger.h"
#include "store/Settings.h"
#include "ui/main/menus/PlaybackMenuMarks.h"
#include "ui/main/menus/ViewMenuMarks.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <memory>
#include <string_view>

namespace movarn::ui {

// What the window and its menus show of the preferences just loaded.

namespace {

// A closed search field's animation counts as long finished.
constexpr double long_ago_seconds = 50;

}

// The info pane shown or hidden as stored.
void MainWindow::show_info_pane_setting()
{
    InfoPaneState& pane = state.info_pane;
    if (pane.InfoView == 0) {
        for (const auto* text : { &pane.NameText, &pane.DateText, &pane.SizeText, &pane.BytesText, &pane.TimeText,
                 &pane.DateField, &pane.TimeField, &pane.BytesField, &pane.SizeField }) {
            if (*text)
                (*text)->visible = false;
        }
        control_as<fw::Control>("BatchButton").SetVisible(false);
        NameField().SetVisible(false);
        for (std::string_view name : { "DateField2", "NotesField", "InfoRect" })
            control_as<fw::Control>(name).SetVisible(false);
    } else if (pane.InfoView == 2) {
        control_as<fw::Control>("NotesField").SetVisible(true);
        control_as<fw::Control>("ResizeCanvas").SetVisible(true);
        control_as<fw::Control>("InfoRect").SetVisible(true);
    }
}

void MainWindow::show_loaded_preferences()
{
    CarbonMenuBar& bar = carbon_menu_bar();
    const Variables::State& model = Variables::state();
    set_view_menu_marks(bar, model);
    UpdateSortMenus(model.SortType);

    control_as<fw::Rectangle>("BackRect").SetFillColor(fw::Color { 255, 255, 255 });
    take_backwards_speed_off(bar);

    Variables::Settings& settings = Variables::settings();
    settings.never_show_report_remove = false;

    const SharingStuff::Settings& sharing = SharingStuff::settings();
    state.sharing.ShareMovies2 = SharingStuff::state().ShareMovies;
    state.sharing.SharedPassword2 = sharing.SharedPassword;
    state.sharing.RequirePassword2 = sharing.RequirePassword;
    control_as<WhiteRoundButton>("SharingOptionsButton")
        .set_text(sharing.SharedPassword.empty() ? "Require password..." : "Remove password");
    auto& messenger = member_as<sharing::MovarnMessenger>("MessageHandler1");
    messenger.old_global_ip_file = core::program_folder().Child("Sharing Settings");
    messenger.creator_code = "Mvrn";

    settings.NextScrollers = settings.NewScrollers;
    state.sidebar.SidebarTransitioning = true;
    UpdateInfoPaneHelpTag();

    auto& search_field = control_as<FocusEditField>("SearchField");
    if (!search_field.Text().empty()) {
        control_as<fw::Control>("ToolbarSearchCanvas").SetVisible(false);
        control_as<fw::Control>("SearchCanvas").SetVisible(true);
        search_field.SetVisible(true);
    } else {
        control_as<fw::Control>("SearchCanvas").SetVisible(false);
        search_field.SetVisible(false);
        state.search.SearchFieldExpand = false;
        state.search.SearchFieldStartTime = now_seconds() - long_ago_seconds;
        ResizeSearchField();
    }
}

}
