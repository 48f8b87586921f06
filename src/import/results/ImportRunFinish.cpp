// After the lock: what the sidebar and the browser show, the batch's row,
// the saving, and then the removal of the batch's files.
#include "core/HierarchyStream.h"
#include "framework/runtime/Thread.h"
#include "import/results/DataFolderNames.h"
#include "import/results/ImportRunSteps.h"
#include "import/results/ResultsMainWindow.h"
#include "import/results/ResultsPrefsWindow.h"
#include "import/results/ResultsState.h"
#include "import/results/UpdateFiles.h"
#include "model/MainWindowServices.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/RecentImports.h"
#include "model/SidebarServices.h"
#include "store/LibraryListFile.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"

namespace movarn::import {

namespace {

constexpr std::int32_t kLibraryUpdate = 1;

void show_row_after_empty_run(const ImportRunValues& run)
{
    const Variables::State& globals = Variables::state();
    model::SidebarServices& sidebar = model::sidebar();
    const auto& duplicates = globals.DuplicatesFolder;
    if (run.locations_added && duplicates && duplicates->visible && !duplicates->itemNums.empty())
        sidebar.setListIndex(duplicates->index());
    else
        results_main_window().forceSetListIndex(sidebar.listIndex());
}

// A recent-import row shows the new videos without a selection.
bool recent_imports_shown()
{
    const Variables::State& globals = Variables::state();
    const std::int32_t selected = model::sidebar().listIndex();
    const std::int32_t updates = globals.ImportsFolder ? globals.ImportsFolder->index() : -1;
    if (updates < 0)
        return false;
    if (selected == updates && globals.NumRecentImports == 1)
        return true;
    return selected >= 0 && static_cast<std::size_t>(selected) < globals.MovieData.size()
        && globals.MovieData[static_cast<std::size_t>(selected)]->parent == updates + 1;
}

void select_marked_videos(const ImportRunValues& run)
{
    Variables::State& globals = Variables::state();
    globals.SelectedMovies.clear();
    if (!run.argument)
        return;
    const model::MovieDatabase& target = *globals.MovieData.at(static_cast<std::size_t>(run.target_row));
    const auto& search_names = model::main_window().SearchNames();
    for (std::size_t i = 0; i < search_names.size(); ++i) {
        const std::int32_t number = search_names[i];
        if (number >= 0 && static_cast<std::size_t>(number) < target.itemMovs.size()
            && target.itemMovs[static_cast<std::size_t>(number)]->selected_during_importing)
            globals.SelectedMovies.push_back(static_cast<std::int32_t>(i) + 1);
        fw::yield();
    }
}

// Answers whether the library in memory is on disk.
bool show_and_save(const ImportRunValues& run)
{
    Variables::State& globals = Variables::state();
    if (recent_imports_shown())
        for (const auto& record : run.records) {
            record->selected_during_importing = false;
            fw::yield();
        }
    if (run.new_batch)
        Variables::UpdateRecentImports(0);
    globals.RecentImportType = kLibraryUpdate;
    select_marked_videos(run);
    results_main_window().SetScaleScroll("new import");
    model::main_window().SortMovieData(globals.SortType);
    Variables::SaveLibraryData();
    const bool saved = Variables::SaveDatabase();
    results_prefs_window().UpdateSizeText();
    return saved;
}

void remove_unsupported_list()
{
    const std::optional<fw::FolderItem> folder = Variables::LibraryDataFolder();
    if (auto list = folder ? folder->Child(kUnsupportedListName) : std::nullopt; list && list->Exists())
        list->Delete();
}

}

void finish_run(const ImportRunValues& run)
{
    ResultsState& results = results_state();
    bool saved = true;
    if (run.records.empty())
        show_row_after_empty_run(run);
    else
        saved = show_and_save(run);
    // Files whose videos did not reach the disk stay for the next load.
    if (saved) {
        remove_update_files();
        remove_unsupported_list();
    }
    results.last_import_folder.reset();
    results.unsupported_file.reset();
}

}
