// Before the lock: the sidebar row that will show the run's videos.
#include "import/results/ImportRunSteps.h"
#include "import/results/ResultsMainWindow.h"
#include "import/results/ResultsState.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/RowAccess.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"

namespace movarn::import {

namespace {

constexpr std::int32_t kDroppedFiles = 0;
constexpr std::int32_t kSmartRow = 2;
constexpr std::int32_t kPlainPlaylist = 1;

void select_unless_selected(std::int32_t row)
{
    model::SidebarServices& sidebar = model::sidebar();
    if (sidebar.listIndex() != row)
        sidebar.setListIndex(row);
}

void clear_search()
{
    ResultsMainWindow& window = results_main_window();
    if (!window.CurrentSearch().empty())
        window.ClearSearch(true);
}

// A user's plain playlist: the files dropped on it go into it.
bool is_users_plain_playlist(std::int32_t row)
{
    const auto& rows = Variables::state().MovieData;
    if (row < Variables::getNumberOfDefaultPlaylists() || row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return false;
    const model::MovieDatabase& selected = *rows[static_cast<std::size_t>(row)];
    return !selected.rendezvous && selected.type == kPlainPlaylist;
}

}

void choose_row_for_paste(const ImportRunValues& run)
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t k = run.records.front()->save_to_index;
    if (k == -1) {
        select_unless_selected(static_cast<std::int32_t>(rows.size()) - 1);
    } else if (k < 0 || static_cast<std::size_t>(k) >= rows.size()) {
        // The row went while the paste was imported: the library shows it.
        select_unless_selected(0);
    } else {
        const model::MovieDatabase& row = *rows[static_cast<std::size_t>(k)];
        select_unless_selected(row.rendezvous || row.type == kSmartRow ? 0 : k);
    }
    clear_search();
}

void choose_row_for_batch()
{
    const ResultsState& results = results_state();
    Variables::State& globals = Variables::state();
    model::SidebarServices& sidebar = model::sidebar();
    bool show_recent_imports = true;
    if (results.import_source == kDroppedFiles) {
        if (results.last_import_folder) {
            results_main_window().AddPlaylist(results.last_import_folder->name(), true);
            show_recent_imports = false;
        }
        if (is_users_plain_playlist(sidebar.listIndex()))
            show_recent_imports = false;
    }
    if (show_recent_imports) {
        if (globals.ShowRecentImports != 0 && globals.ImportsFolder) {
            const std::int32_t first_recent_row = globals.ImportsFolder->index() + 1;
            if (sidebar.listIndex() != first_recent_row) {
                if (!globals.ImportsFolder->expanded) {
                    globals.ImportsFolder->expanded = true;
                    sidebar.reload();
                    results_main_window().UpdateScrollBar();
                }
                sidebar.setListIndex(first_recent_row);
            }
        } else {
            select_unless_selected(0);
        }
    }
    clear_search();
}

}
