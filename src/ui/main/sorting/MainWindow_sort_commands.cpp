#include "ui/main/MainWindow.h"

#include "framework/runtime/Thread.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "ui/main/sorting/Shuffle.h"
#include "ui/main/sorting/SortCodes.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <algorithm>
#include <utility>

namespace movarn::ui {

namespace {

// The shown sidebar row, nullptr when the sidebar shows none.
model::MovieDatabase* shown_row()
{
    const std::int32_t index = model::sidebar().listIndex();
    auto& rows = Variables::state().MovieData;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

std::size_t holder_size(std::int32_t row)
{
    auto& rows = Variables::state().MovieData;
    const std::int32_t holder = Variables::GetCorrectIndex(row);
    if (holder < 0 || static_cast<std::size_t>(holder) >= rows.size() || !rows[static_cast<std::size_t>(holder)])
        return 0;
    return rows[static_cast<std::size_t>(holder)]->itemMovs.size();
}

}

void MainWindow::SortMovieData(std::int32_t sort_type)
{
    Variables::State& globals = Variables::state();
    globals.SortType = sort_type;
    SortMovieData(sort_type, sort_key_of(sort_type));
    store_view_sort(sort_type == kSortRandomly ? kSortManually : sort_type);
    UpdateSortMenus(globals.SortType);
}

void MainWindow::SortMovieData(std::int32_t sort_type, std::int32_t key)
{
    Variables::State& globals = Variables::state();
    model::MovieDatabase* row = shown_row();
    if (row && row->rendezvous && !row->rendezvous->loaded_movies) {
        GetNewSearch();
        return;
    }
    if (state.browser.ScaleScroll == "new import") {
        state.search.UpdateSearch = false;
        GetNewSearch();
    }

    std::vector<std::int32_t>& names = state.sort.TempNames;
    names = row ? row->itemNums : std::vector<std::int32_t> {};
    if (sort_type == kSortRandomly) {
        names = shuffled(std::move(names));
        if (row)
            row->itemNums = names;
    } else if (sort_type != kSortManually) {
        std::sort(names.begin(), names.end());
        if (globals.SortReversed)
            std::reverse(names.begin(), names.end());
    }

    // The selection as flags over the holder's videos; the first entry that
    // names no video ends the marking.
    std::vector<bool> selected(row ? holder_size(row->index()) : 0, false);
    const std::vector<std::int32_t>& shown = state.search.SearchNames;
    for (const std::int32_t position : globals.SelectedMovies) {
        if (position < 1 || static_cast<std::size_t>(position) > shown.size())
            break;
        const std::int32_t number = shown[static_cast<std::size_t>(position) - 1];
        if (number < 0 || static_cast<std::size_t>(number) >= selected.size())
            break;
        selected[static_cast<std::size_t>(number)] = true;
    }

    state.sort.TempSortType = key;
    if (key >= 0 && !names.empty())
        MergeSort(names);

    store_view_sort(sort_type == kSortRandomly ? kSortManually : sort_type);

    state.sort.SortedItemNums = names;
    state.search.SearchNames.assign(names.size(), 0);
    globals.SelectedMovies.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::int32_t number = names[i];
        state.search.SearchNames[i] = number;
        if (number >= 0 && static_cast<std::size_t>(number) < selected.size() && selected[static_cast<std::size_t>(number)])
            globals.SelectedMovies.push_back(static_cast<std::int32_t>(i) + 1);
        fw::yield();
    }
    GetNewSearch();
}

void MainWindow::store_view_sort(std::int32_t sort_type)
{
    Variables::State& globals = Variables::state();
    globals.SortType = sort_type;
    switch (globals.ViewType) {
    case 0:
        state.sort.ThumbnailSortType = sort_type;
        state.sort.ThumbnailSortReversed = globals.SortReversed;
        break;
    case 1:
        state.sort.ListSortType = sort_type;
        state.sort.ListSortReversed = globals.SortReversed;
        break;
    case 2:
        state.sort.GallerySortType = sort_type;
        state.sort.GallerySortReversed = globals.SortReversed;
        break;
    default: break;
    }
}

void MainWindow::UpdateSortMenus(std::int32_t sort_type)
{
    const CarbonMenuBar& bar = carbon_menu_bar();
    const std::pair<const Item*, std::int32_t> items[] = {
        { &bar.ArrangeMoviesbyDimensions, 1 },
        { &bar.ArrangeMoviesbyFileName, 2 },
        { &bar.ArrangeMoviesbyFileSize, 3 },
        { &bar.ArrangeMoviesbyPlayTime, 4 },
        { &bar.ArrangeMoviesbyRating, 5 },
        { &bar.ArrangeMoviesManually, 6 },
        { &bar.ArrangeMoviesbyImportDate, 7 },
        { &bar.ArrangeMoviesbyNotes, 8 },
        { &bar.ArrangeMoviesByAuthor, 9 },
        { &bar.ArrangeMoviesbyAlbum, 10 },
        { &bar.ArrangeMoviesbyGenre, 11 },
        { &bar.ArrangeMoviesbyPlayCount, 12 },
        { &bar.ArrangeMoviesbyFormat, 13 },
        { &bar.ArrangeMoviesbyDateCreated, 14 },
        { &bar.ArrangeMoviesbyFilePath, 16 },
        { &bar.ArrangeMoviesByKeywords, 18 },
        { &bar.ArrangeMoviesByLastPlayed, 20 },
    };
    for (const auto& [item, code] : items) {
        if (*item)
            (*item)->Setchecked(code == sort_type);
    }
}

}
