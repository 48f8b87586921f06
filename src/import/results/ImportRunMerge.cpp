// Under the lock, after the records were added: files found again, the
// selected playlist, the sidebar and the renumbering of the target row.
#include "core/SortedHashList.h"
#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "import/results/ImportRunSteps.h"
#include "import/results/ResultsMainWindow.h"
#include "import/results/ResultsState.h"
#include "model/MainWindowServices.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/NameOrder.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"

#include <array>
#include <span>

namespace movarn::import {

namespace {

// Smart-rule attributes: more than one location, missing, location path.
constexpr std::array<std::int32_t, 3> kLocationAttributes { 50, 51, 13 };
constexpr std::array<std::int32_t, 1> kAnyAttribute { -1 };

bool same_path(const std::string& a, const std::string& b)
{
    return fw::text::compare_with_options(a, b, fw::text::CompareCaseInsensitive) == 0;
}

// The video's file was seen again at the duplicates' places: it is found,
// and places it did not know become further locations.
bool merge_duplicates_into(model::MovieObject& movie, model::LocationList& seen, bool& missing_cleared)
{
    movie.found = true;
    missing_cleared |= movie.missing;
    movie.missing = false;
    bool added = false;
    for (auto d = seen.locations.rbegin(); d != seen.locations.rend(); ++d) {
        (void)d->folderItem(false, 0);
        bool known = false;
        for (auto w = movie.locations.rbegin(); w != movie.locations.rend() && !known; ++w) {
            (void)w->folderItem(false, 0);
            known = same_path(w->path, d->path);
            fw::yield();
        }
        if (!known) {
            movie.locations.push_back(*d);
            added = true;
        }
    }
    return added;
}

bool merge_duplicates(const core::SortedHashList& duplicates, bool& missing_cleared)
{
    const auto& rows = Variables::state().MovieData;
    bool added = false;
    for (const auto* holder : { rows.front().get(), rows.back().get() }) {
        for (const auto& movie : holder->itemMovs) {
            // 0: the file has no fingerprint (it is small, or was not read).
            std::int32_t position = 0;
            if (movie->hash != 0 && duplicates.hash_exists(movie->hash, position))
                added |= merge_duplicates_into(*movie, *duplicates.locations.at(static_cast<std::size_t>(position)),
                    missing_cleared);
            fw::yield();
        }
    }
    return added;
}

// Answers whether a video was marked missing before.
bool clear_missing_of_found()
{
    const auto& rows = Variables::state().MovieData;
    bool cleared = false;
    for (const auto* holder : { rows.front().get(), rows.back().get() }) {
        for (auto movie = holder->itemMovs.rbegin(); movie != holder->itemMovs.rend(); ++movie) {
            if ((*movie)->found) {
                cleared |= (*movie)->missing;
                (*movie)->missing = false;
            }
            fw::yield();
        }
    }
    return cleared;
}

// The playlist the user had selected receives the new videos, in path
// order; not the library, the Updates row or a recent-import row, and no
// row that numbers videos of its own (the Trash, a shared playlist).
void extend_selected_playlist(const ImportRunValues& run)
{
    const Variables::State& globals = Variables::state();
    const std::int32_t selected = model::sidebar().listIndex();
    const std::int32_t updates = globals.ImportsFolder ? globals.ImportsFolder->index() : -1;
    if (!run.argument || selected <= 0 || selected == updates || run.trash_target
        || static_cast<std::size_t>(selected) >= globals.MovieData.size())
        return;
    model::MovieDatabase& row = *globals.MovieData[static_cast<std::size_t>(selected)];
    if (row.parent == updates + 1 || Variables::GetCorrectIndex(selected) != 0)
        return;
    row.itemNums.reserve(row.itemNums.size() + run.records.size());
    for (const std::int32_t k : run.path_order)
        row.itemNums.push_back(run.first_new_number + k);
}

void renumber_target(const ImportRunValues& run)
{
    const std::vector<std::int32_t> new_number = Variables::SortHolderByName(run.target_row);
    // The sorted list of the shown row follows its row's holder, as the
    // shown list does.
    if (Variables::GetCorrectIndex() != run.target_row)
        return;
    for (std::int32_t& number : results_main_window().SortedItemNums())
        if (number >= 0 && static_cast<std::size_t>(number) < new_number.size())
            number = new_number[static_cast<std::size_t>(number)];
}

}

void merge_and_renumber(ImportRunValues& run)
{
    Variables::State& globals = Variables::state();
    bool missing_cleared = false;
    if (const auto& duplicates = results_state().duplicates_list)
        run.locations_added = merge_duplicates(*duplicates, missing_cleared);
    missing_cleared |= clear_missing_of_found();
    extend_selected_playlist(run);
    // A run without records changes at most the locations and missing marks;
    // when it changed neither (as every load without results left over),
    // the rows are as the last rebuild left them and are not rebuilt.
    const bool videos_changed = !run.records.empty() || run.locations_added || missing_cleared;
    if (!run.trash_target) {
        globals.NewSearch = true;
        const std::span<const std::int32_t> codes = run.records.empty()
            ? std::span<const std::int32_t>(kLocationAttributes)
            : std::span<const std::int32_t>(kAnyAttribute);
        if (videos_changed)
            model::main_window().UpdateSidebar(globals.MovieData.front()->itemNums, codes, -1);
    }
    if (!run.records.empty())
        renumber_target(run);
}

}
