#include "ui/main/MainWindow.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarServices.h"
#include "ui/main/menus/ViewMenuMarks.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <tuple>
#include <utility>
#include <vector>

namespace movarn::ui {

void MainWindow::ChangeView(std::int32_t view_type, bool /*refresh*/)
{
    Variables::State& globals = Variables::state();
    state.browser.OldViewType = std::exchange(globals.ViewType, view_type);
    const std::pair<std::int32_t, bool> sorts[] = {
        { state.sort.ThumbnailSortType, state.sort.ThumbnailSortReversed },
        { state.sort.ListSortType, state.sort.ListSortReversed },
        { state.sort.GallerySortType, state.sort.GallerySortReversed },
    };
    if (view_type >= 0 && view_type < 3)
        std::tie(globals.SortType, globals.SortReversed) = sorts[view_type];

    CarbonMenuBar& bar = carbon_menu_bar();
    set_view_as_marks(bar, view_type);
    UpdateSortMenus(globals.SortType);
    show_view_items_for(bar, view_type);
    if (state.browser.CanUpdate || state.activity.LoadingPart1)
        state.browser.ScaleScroll = "switch views! and change!";

    // FIXME: later: the shown row sorted in the view's order and the player
    // kept open; until then the row's videos show in their stored order,
    // with the search applied again (which also renews the status line).
    const std::int32_t shown = model::sidebar().listIndex();
    const auto& rows = globals.MovieData;
    std::vector<std::int32_t> videos;
    if (shown >= 0 && static_cast<std::size_t>(shown) < rows.size())
        videos = rows[static_cast<std::size_t>(shown)]->itemNums;
    state.sort.SortedItemNums = videos;
    state.search.SearchNames = std::move(videos);
    GetNewSearch();
}

}
