#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/runtime/Thread.h"
#include "import/filter/FileFilterBuilder.h"
#include "import/filter/FileFilterCache.h"
#include "import/filter/MountedVolumes.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/FileFilters.h"
#include "store/MessageServices.h"
#include "store/Settings.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/dialogs/ErrorWindow.h"
#include "ui/dialogs/PrefsWindowServices.h"
#include "ui/main/adding/ImportEngine.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"

#include <ranges>

namespace movarn::ui {

// Update Library: the library's own media folders, then the volumes (all
// of them, or the folders its rules choose), then the private folders its
// mode takes, queued for one scan. The same scan looks for missing files.

namespace {

constexpr std::int32_t kLibraryUpdate = 3;
constexpr std::int32_t kFindingFiles = 5;

bool holds_videos(const std::shared_ptr<model::MovieDatabase>& row)
{
    return row && !row->itemMovs.empty();
}

}

void MainWindow::UpdateLibraryCanvas_Action()
{
    // Alt is the Option key here: it leads to the libraries' settings.
    if (fw::Keyboard::AsyncOptionKey()) {
        dialogs::prefs_window().show_libraries_pane();
        return;
    }
    (void)MenuUpdateLibrary();
}

bool MainWindow::MenuUpdateLibrary()
{
    if (!noDialogsOpen())
        return false;
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    if (!library)
        return false;
    const bool explained_mode = library->update == library::watch_mode::evry || library->update == library::watch_mode::dupe;
    // The first use explains what an update does in the modes that search
    // widely; a library that searches only its own places scans at once.
    if (!Variables::settings().showed_update_library) {
        Variables::settings().showed_update_library = true;
        if (explained_mode) {
            store::messages().ShowMessage("update library", "");
            return false;
        }
    }
    const auto& rows = Variables::state().MovieData;
    if (library->update == library::watch_mode::dupe && !rows.empty() && !holds_videos(rows.front())
        && !holds_videos(rows.back())) {
        if (WindowManager::state().ErrorWindow_open)
            dialogs::ErrorWindow::instance()->Close();
        store::messages().ShowMessage("nothing to update", "");
        return false;
    }
    Variables::LoadFileFilter(*library, false);
    if (library->file_filter && library->file_filter->reject_all) {
        store::messages().ShowMessage("reject all", "");
        return false;
    }
    find_files(true);
    return true;
}

void MainWindow::find_files(bool update)
{
    ImportEngine& engine = import_engine();
    if (engine.running()) {
        Variables::application_host().Beep();
        return;
    }
    const std::shared_ptr<library::LibraryClass> library = Variables::state().LibraryCurrent;
    if (!library)
        return;
    const std::int32_t source = update ? kLibraryUpdate : kFindingFiles;
    Variables::LoadFileFilter(*library, false);

    for (const auto& folder : { Variables::MainFilesFolder(true), Variables::TrashFilesFolder(true) }) {
        if (folder && folder->Exists())
            engine.import_item(*folder, source);
    }

    // The searched volumes come from the last to the first.
    const std::vector<import::MountedVolume> volumes = import::searched_volumes();
    if (!library->file_filter || !library->file_filter->enable_rules) {
        for (const import::MountedVolume& volume : std::views::reverse(volumes))
            engine.import_item(volume.root, source);
    } else {
        import::FileFilterCache plan;
        plan.scan_drives.clear();
        for (const import::MountedVolume& volume : volumes)
            plan.scan_drives.emplace_back(volume.name, volume.vrefnum);
        import::FileFilterBuilder::generate_cache(*library->file_filter, plan);
        plan.generate_folderitems();
        for (const import::FileFilterDrive& drive : plan.scan_drives)
            engine.import_items(drive.folder_items, source);
    }

    const std::uint32_t mode = library->update;
    const bool private_folders_left_out = mode == library::watch_mode::here || mode == library::watch_mode::dupe
        || (mode == library::watch_mode::evry && library->ignore_private);
    if (!private_folders_left_out) {
        for (model::FileLocation& location : Variables::settings().PrivateFolders) {
            if (std::optional<fw::FolderItem> folder = location.folderItem(false, 0))
                engine.import_item(*folder, source);
        }
    }
    engine.run();
}

bool MainWindow::SomeMoviesMissingImportNum()
{
    const auto& rows = Variables::state().MovieData;
    if (rows.empty() || !rows.front())
        return false;
    const model::MovieDatabase& library = *rows.front();
    for (const std::int32_t position : library.itemNums) {
        if (position >= 0 && static_cast<std::size_t>(position) < library.itemMovs.size()) {
            const auto& video = library.itemMovs[static_cast<std::size_t>(position)];
            if (video && video->batchImportNum == 0)
                return true;
        }
        fw::yield();
    }
    return false;
}

}
