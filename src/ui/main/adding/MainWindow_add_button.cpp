#include "ui/main/MainWindow.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarServices.h"
#include "ui/main/adding/AddMenuCommands.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/menus/ConItem.h"
#include "ui/toolkit/menus/HCMenu.h"

#include <string>

namespace movarn::ui {

namespace {

constexpr const char* kAddFiles = "Add Files to Library...";
constexpr const char* kAddOnline = "Add Online Video...";
constexpr const char* kNewPlaylist = "New Playlist";
constexpr const char* kFromSelection = "New Playlist from Selection";
constexpr const char* kNewSmart = "New Smart Playlist...";
constexpr const char* kNewFolder = "New Playlist Folder";

}

// "New Playlist from Selection" is offered for videos selected in the
// browser of a row of this library other than the Trash, while no info
// field is being edited and no shared video plays apart from the list.
bool MainWindow::add_menu_offers_playlist_from_selection() const
{
    const auto& model = Variables::state();
    if (!control_as<fw::Control>("WatchCanvas").Visible() || state.activity.FocusOn != 1 || model.SelectedMovies.empty()
        || sidebar_later().InfoField_hasFocus())
        return false;
    const std::int32_t row = model::sidebar().listIndex();
    const auto rows = static_cast<std::int32_t>(model.MovieData.size());
    if (row < 0 || row >= rows || row == rows - 1)
        return false;
    return !model.MovieData[static_cast<std::size_t>(row)]->rendezvous && !SharingStuff::state().SharedMovieObject;
}

void MainWindow::AddCanvas_Open()
{
    control_as<WhiteButton>("AddCanvas").canScrub = true;
}

void MainWindow::AddCanvas_Scrub()
{
    Refresh();
    HCMenu menu;
    menu.AddItem(kAddFiles);
    menu.AddItem(kAddOnline);
    menu.AddItem("-");
    menu.AddItem(kNewPlaylist);
    if (add_menu_offers_playlist_from_selection())
        menu.AddItem(kFromSelection);
    menu.AddItem(kNewSmart);
    menu.AddItem(kNewFolder);
    menu.SelectedItem = -1;

    const auto& button = control_as<fw::Control>("AddCanvas");
    HCMenu* chosen = menu.Open(Left() + button.Left(), Top() + button.Top() + button.Height(), this);
    if (!chosen)
        return;
    const std::string& text = chosen->Items[static_cast<std::size_t>(chosen->SelectedItem)]->Text;
    AddMenuCommands& commands = add_menu_commands();
    if (text == kAddFiles)
        ImportNewMovie();
    else if (text == kAddOnline)
        commands.add_online_video();
    else if (text == kNewPlaylist)
        commands.AddNewPlaylist();
    else if (text == kFromSelection)
        commands.AddNewPlaylistFromSelection();
    else if (text == kNewSmart)
        commands.new_smart_playlist();
    else if (text == kNewFolder)
        commands.AddNewFolder();
}

}
