#include "store/library_store/LibrarySwitch.h"

#include "framework/base/Exceptions.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "store/ImportServices.h"
#include "store/LibraryListFile.h"
#include "store/MainWindowServices.h"
#include "store/MessageServices.h"
#include "store/PrefsWindowServices.h"
#include "store/SidebarServices.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

#include <string>

namespace movarn::Variables {

namespace {

using store::MainControl;

void keep_keyboard_focus_in_window()
{
    store::MainWindowServices& window = store::main_window();
    for (const MainControl control :
        { MainControl::MainCanvas, MainControl::ListBox1, MainControl::SidebarPopupFocus, MainControl::MovieCanvas }) {
        if (window.hasFocus(control))
            return;
    }
    window.SetFocus(window.Visible(MainControl::WatchCanvas) ? MainControl::MainCanvas : MainControl::MovieCanvas);
}

// Other computers' shared playlists, from the bottom of the sidebar up, so
// that loading the next library can put them back.
void keep_shared_playlists()
{
    State& globals = state();
    globals.switch_libraries_shared_playlists.clear();
    globals.switch_libraries_shared_playlist_names.clear();
    globals.switch_libraries_shared_playlist_selected.clear();
    if (!globals.UnsupportedFolder)
        return;
    const std::int32_t selected = model::sidebar().listIndex();
    const std::int32_t first = getNumberOfDefaultPlaylists();
    for (auto row = static_cast<std::int32_t>(globals.MovieData.size()) - 2; row >= first; --row) {
        const auto& shared = globals.MovieData[static_cast<std::size_t>(row)];
        if (!shared->rendezvous)
            continue;
        globals.switch_libraries_shared_playlists.push_back(shared);
        globals.switch_libraries_shared_playlist_names.push_back(shared->name);
        globals.switch_libraries_shared_playlist_selected.push_back(row == selected);
    }
}

void make_current(std::int32_t index)
{
    State& globals = state();
    for (const auto& library : globals.LibraryData)
        if (library)
            library->default_ = false;
    globals.LibraryCurrent = globals.LibraryData[static_cast<std::size_t>(index)];
    globals.LibraryIndex = index;
    globals.LibraryCurrent->default_ = true;
    globals.MainFilesFolderItem.reset();
    globals.TrashFolderItem.reset();
}

// Loads the chosen library; when its folder cannot be found, tells the user
// and loads the previous one again, which was closed already.
void load_chosen_library(std::int32_t previous_index)
{
    store::MainWindowServices& window = store::main_window();
    try {
        window.LoadPart1();
    } catch (const library::LibraryNotFoundException&) {
        const std::string chosen = state().LibraryCurrent->name;
        const std::size_t previous = static_cast<std::size_t>(previous_index);
        if (previous_index < 0 || previous >= state().LibraryData.size() || !state().LibraryData[previous])
            throw;
        make_current(previous_index);
        store::messages().ShowMessage("library not found", chosen);
        window.LoadPart1();
    }
}

void update_preferences_window()
{
    const State& globals = state();
    store::PrefsWindowServices& prefs = store::prefs_window();
    prefs.UpdateLibraryListWidgets();
    prefs.refresh_library_box();
    prefs.SetCanUpdatePrefs(false);
    using store::PrefsBox;
    const std::pair<PrefsBox, std::int32_t> boxes[] = {
        { PrefsBox::AuthorsBox, globals.ShowAuthorsFolder },
        { PrefsBox::AlbumsBox, globals.ShowAlbumsFolder },
        { PrefsBox::GenresBox, globals.ShowGenresFolder },
        { PrefsBox::KeywordsBox, globals.ShowKeywordsFolder },
        { PrefsBox::ImportsBox, globals.ShowRecentImports },
        { PrefsBox::DuplicatesBox, globals.ShowDuplicatesFolder },
        { PrefsBox::MissingBox, globals.ShowMissingFolder },
        { PrefsBox::UnsupportedBox, globals.ShowUnsupportedFolder },
        { PrefsBox::SharedBox, globals.DisplayShared ? 1 : 0 },
        { PrefsBox::SharingBox, SharingStuff::state().ShareMovies ? 1 : 0 },
    };
    for (const auto& [box, value] : boxes)
        prefs.set_box(box, value);
    prefs.SetCanUpdatePrefs(true);
    SaveLibraryData();
}

}

void SwitchToLibraryNow(std::int32_t index, bool force)
{
    State& globals = state();
    store::MainWindowServices& window = store::main_window();
    if (index < 0 || static_cast<std::size_t>(index) >= globals.LibraryData.size() || !globals.LibraryData[static_cast<std::size_t>(index)])
        throw fw::OutOfBoundsException("no library at " + std::to_string(index));
    if ((ModalWindowOpen() && !force) || store::imports().running()) {
        application_host().Beep();
        return;
    }

    keep_keyboard_focus_in_window();
    TestEndMoviePlayback();
    keep_shared_playlists();
    const std::int32_t previous_index = globals.LibraryIndex;
    window.QuitPart1();
    make_current(index);
    window.SetindexNum(model::sidebar().listIndex());
    load_chosen_library(previous_index);

    if (window.WindowActivated() && !window.FullScreenMode()) {
        window.SetFocus(MainControl::ListBox1);
        store::sidebar().SetshouldHaveFocus(true);
    }
    window.LoadPart2();
    if (window.Visible(MainControl::SearchCanvas))
        window.Invalidate(MainControl::SearchCanvas);
    if (helpers().PrefsWinOpen)
        update_preferences_window();
    SharingStuff::state().sharing_library_switched = true;
}

}
