#include "ui/main/MainWindow.h"

#include "framework/runtime/Thread.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "ui/main/search/SearchMatch.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/SearchBarClass.h"

namespace movarn::ui {

namespace {

// Where the search bar sits while it shows, and out of view otherwise.
constexpr int kSearchBarTop = 33;
constexpr int kOutOfView = -100000;

model::MovieDatabase* row_or_null(std::int32_t index)
{
    auto& rows = Variables::state().MovieData;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

// The selection as flags over the holder's videos; the first entry that
// names no video ends the marking.
std::vector<bool> selection_flags(const std::vector<std::int32_t>& shown, std::size_t video_count)
{
    std::vector<bool> selected(video_count, false);
    for (const std::int32_t position : Variables::state().SelectedMovies) {
        if (position < 1 || static_cast<std::size_t>(position) > shown.size())
            break;
        const std::int32_t number = shown[static_cast<std::size_t>(position) - 1];
        if (number < 0 || static_cast<std::size_t>(number) >= video_count)
            break;
        selected[static_cast<std::size_t>(number)] = true;
    }
    return selected;
}

}

void MainWindow::GetNewSearch()
{
    Variables::State& globals = Variables::state();
    SearchState& current = state.search;
    model::MovieDatabase* shown = row_or_null(model::sidebar().listIndex());
    const model::MovieDatabase* holder = row_or_null(Variables::GetCorrectIndex());
    const std::size_t video_count = holder ? holder->itemMovs.size() : 0;

    if (shown && shown->rendezvous && !shown->rendezvous->loaded_movies) {
        current.SearchNames.clear();
        globals.SelectedMovies.clear();
        globals.WatchMovies.clear();
        auto& scroll_bar = control_as<NewScrollBar>("ScrollBar1");
        scroll_bar.set_maximum(0);
        scroll_bar.set_value(0);
        shown->scrollPosition = 0;
        UpdateInfoText1();
        sidebar_later().UpdateMovieListInfo();
        DrawMovies();
        return;
    }

    std::vector<bool> selected;
    if (current.UpdateSearch) {
        selected = selection_flags(current.SearchNames, video_count);
        globals.SelectedMovies.clear();
    }
    current.SearchNames.clear();

    auto& bar = control_as<SearchBarClass>("SearchBar");
    auto& sidebar = control_as<MainSidebar>("ListBox1");
    const bool browser_shown = !control_as<AquaButton>("BackButton").Visible();
    if (!current.CurrentSearch.empty()) {
        if (browser_shown) {
            bar.SetVisible(true);
            bar.RefreshMe();
        }
        if (globals.NewSearch) {
            search::test_every_video(search::searched_form(current.CurrentSearch), bar.norm_selected_index,
                shown && shown->rendezvous);
            sidebar.searching = true;
            sidebar.update();
        }
        for (const std::int32_t number : state.sort.SortedItemNums) {
            if (holder && number >= 0 && static_cast<std::size_t>(number) < video_count
                && holder->itemMovs[static_cast<std::size_t>(number)]
                && holder->itemMovs[static_cast<std::size_t>(number)]->matches_search)
                current.SearchNames.push_back(number);
            fw::yield();
        }
    } else {
        bar.SetVisible(false);
        current.SearchNames = state.sort.SortedItemNums;
        if (sidebar.searching) {
            sidebar.searching = false;
            sidebar.update();
        }
    }
    bar.SetTop(bar.Visible() ? kSearchBarTop : kOutOfView);

    if (current.UpdateSearch) {
        // The browser area moves below the bar while a search is typed.
        ResizeBackRect(true);
        globals.SelectedMovies.clear();
        for (std::size_t j = 0; j < current.SearchNames.size(); ++j) {
            const std::int32_t number = current.SearchNames[j];
            if (number < 0 || static_cast<std::size_t>(number) >= selected.size())
                break;
            if (selected[static_cast<std::size_t>(number)])
                globals.SelectedMovies.push_back(static_cast<std::int32_t>(j) + 1);
        }
        if (browser_shown) {
            if (state.activity.FocusOn == 1)
                UpdateMoviesInfo();
            else if (state.activity.FocusOn == 0)
                sidebar_later().UpdateMovieListInfo();
        }
        UpdateInfoText1();
        DrawMovies();
    }
    current.UpdateSearch = true;
}

}
