#include "ui/main/MainWindow.h"

#include "core/ProgramFolder.h"
#include "framework/gui/Desktop.h"
#include "model/ModelState.h"
#include "store/library_store/LibraryDatabase.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/MainWindowPreferences.h"
#include "ui/main/startup/OpenCloseServices.h"
#include "ui/main/startup/PreferencesSave.h"
#include "ui/main/startup/StartupLibrary.h"
#include "ui/main/startup/StartupPreferences.h"
#include "util/Files.h"
#include "util/UserName.h"

namespace movarn::ui {

// Start-up and shutdown: the loading and saving of the libraries' list and
// the preferences, and the save as a library leaves the window.

namespace {

// The row the sidebar shows keeps the window's view state.
void save_shown_view_settings(MainWindow& window)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t shown = window.control_as<MainSidebar>("ListBox1").listIndex();
    if (shown >= 0 && static_cast<std::size_t>(shown) < rows.size() && rows[static_cast<std::size_t>(shown)])
        window.SaveViewSettings(*rows[static_cast<std::size_t>(shown)]);
}

}

std::string MainWindow::GetUserFirstName() const
{
    return first_name_of(Variables::GetCurrentUserName());
}

void MainWindow::LoadLibraryData()
{
    load_library_data(GetUserFirstName());
}

void MainWindow::LoadPreferences()
{
    MainWindowPreferences host(*this);
    const StartupPreferences loaded = load_startup_preferences(host, fw::desktop().screens(), GetUserFirstName());
    state.activity.PrefsExist = loaded.PrefsExist;
    state.info_pane.ControlOffset = loaded.ControlOffset;
    state.full_screen.restored_left_2 = loaded.restored.left;
    state.full_screen.restored_top_2 = loaded.restored.top;
    state.full_screen.restored_width_2 = loaded.restored.width;
    state.full_screen.restored_height_2 = loaded.restored.height;
    show_info_pane_setting();
    show_loaded_preferences();
}

void MainWindow::SavePreferences()
{
    // A file that cannot be written leaves the previous one; it is logged.
    const MainWindowPreferences host(*this);
    static_cast<void>(save_preferences(host));
}

// Each save runs even when an earlier one failed; the first failure passes
// on once the window is marked closed.
void MainWindow::QuitPart1()
{
    run_all_saves({ [this] { save_shown_view_settings(*this); },
                      [this] { SavePreferences(); },
                      [] { Variables::SaveDatabase(); } },
        [] {
            try {
                fw::FolderItem temp(core::program_folder().NativePath() + "/Temp");
                Variables::DeleteFolder(&temp);
                temp.CreateAsFolder();
            } catch (const std::exception&) {
                // A Temp folder that cannot be emptied waits for the next quit.
            }
            Variables::State& globals = Variables::state();
            globals.MainWinOpen = false;
            Variables::start_assets().Opening = true;
            globals.MainFilesFolderItem.reset();
            globals.TrashFolderItem.reset();
        });
}

}
