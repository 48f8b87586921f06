#include "ui/main/MainWindow.h"

#include "model/ModelState.h"
#include "platform/carbon/CarbonDeclares.h"
#include "ui/main/menus/LibraryMenuItem.h"
#include "ui/main/menus/MenuCommands.h"
#include "ui/main/menus/MenuEnabling.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"
#include "util/Feedback.h"

namespace movarn::ui {

// Menus and contextual menus: the handlers of the controls that belong to it.

void MainWindow::MenuBar1_EnableMenuItems(bool keyMatching)
{
    enable_main_menu_items(read_menu_window_state(), carbon_menu_bar(), state.menus.library_items, keyMatching);
}

void MainWindow::MenuBar1_Action(const std::shared_ptr<ui::CarbonMenuItem>& item)
{
    if (!item)
        return;
    CarbonMenuBar& bar = carbon_menu_bar();
    const ResolvedMenuCommand chosen = resolve_main_menu_command(bar, state.menus.library_items, *item);
    using C = MainMenuCommand;
    switch (chosen.command) {
    case C::send_feedback:
        Variables::MenuSendFeedback();
        return;
    case C::arrange:
        arrange_by(*item);
        return;
    case C::arrange_manually:
        arrange_manually();
        return;
    case C::arrange_randomly:
        arrange_randomly();
        return;
    case C::select_all:
        MenuSelectAll();
        return;
    case C::full_screen:
        MenuFullScreen();
        return;
    case C::show:
        if (item == bar.ViewShowNames)
            MenuShowNames();
        else if (item == bar.ViewShowExtensions)
            MenuShowExtensions();
        else if (item == bar.ViewShowNotes)
            MenuShowNotes();
        else if (item == bar.ViewShowExtendedInfo)
            MenuShowExtendedInfo();
        // FIXME: later: the list columns.
        return;
    case C::view_thumbnails:
        ChangeView(0, false);
        return;
    case C::view_list:
        ChangeView(1, false);
        return;
    case C::view_gallery:
        ChangeView(2, false);
        return;
    case C::bring_all_to_front:
        CarbonDeclares::BringAllWindowsToFront();
        return;
    case C::restore_main_window:
        CarbonDeclares::SetWindowCollapsed(*this, false);
        return;
    case C::minimize:
        CarbonDeclares::SetWindowCollapsed(*this, true);
        return;
    case C::zoom:
        WindowZoom(false);
        return;
    case C::float_on_top:
        WindowManager::FloatOnTop();
        return;
    case C::library:
        choose_library_item(chosen.value);
        return;
    case C::show_sidebar:
        MenuShowSidebar();
        return;
    case C::add_movie:
        ImportNewMovie();
        return;
    case C::scan_disk:
    case C::update_smart_library:
        (void)MenuUpdateLibrary();
        return;
    default:
        // FIXME: later: the commands whose actions belong to later parts of
        // the window (adding, removing, the player, ratings,
        // views, the preferences and the about box).
        return;
    }
}

void MainWindow::choose_library_item(std::int32_t position)
{
    const auto* library_item
        = dynamic_cast<const LibraryMenuItem*>(state.menus.library_items[static_cast<std::size_t>(position)].get());
    if (!library_item)
        return;
    // FIXME: later: the beep while the window asking whether to switch
    // libraries is open.
    if (library_item->library_index == Variables::state().LibraryIndex)
        return;
    LibraryMenuItem::test_switch_to_library(library_item->library_index);
}

std::vector<std::shared_ptr<CarbonMenuItem>> MainWindow::library_items()
{
    return state.menus.library_items;
}

}
