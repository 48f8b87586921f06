#include "ui/main/MainWindow.h"

#include "framework/runtime/Thread.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarServices.h"
#include "ui/main/sorting/SortCodes.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <algorithm>

namespace movarn::ui {

// The Arrange menu's commands. Each one will record an undo step of the
// shown row first.
// FIXME: later: the undo step (the new sort type, the row's arrange change).

void MainWindow::arrange_by(const CarbonMenuItem& item)
{
    const CarbonMenuBar& bar = carbon_menu_bar();
    const auto items = arrange_items();
    const auto found = std::ranges::find_if(items, [&](const ArrangeItem& entry) { return (bar.*entry.first).get() == &item; });
    if (found == items.end())
        return;
    const std::int32_t code = found->second;
    Variables::State& globals = Variables::state();
    if (globals.SortType == code)
        globals.SortReversed = !globals.SortReversed;
    SortMovieData(code);
    control_as<UpdateCanvas>("MainCanvas").poll();
    redraw_visible_header();
}

void MainWindow::arrange_manually()
{
    if (Variables::state().SortType == kSortManually)
        return;
    const SortState& sort = state.sort;
    const std::int32_t index = model::sidebar().listIndex();
    auto& rows = Variables::state().MovieData;
    const bool one_order_for_every_view
        = sort.ThumbnailSortType == sort.ListSortType && sort.ListSortType == sort.GallerySortType;
    if (one_order_for_every_view && index >= 0 && static_cast<std::size_t>(index) < rows.size() && rows[static_cast<std::size_t>(index)]) {
        // The order shown becomes the row's stored order.
        std::vector<std::int32_t>& stored = rows[static_cast<std::size_t>(index)]->itemNums;
        const std::size_t count = std::min(stored.size(), sort.SortedItemNums.size());
        for (std::size_t i = 0; i < count; ++i) {
            stored[i] = sort.SortedItemNums[i];
            fw::yield();
        }
    }
    SortMovieData(kSortManually);
    redraw_visible_header();
}

void MainWindow::arrange_randomly()
{
    SortMovieData(kSortRandomly);
    control_as<UpdateCanvas>("MainCanvas").poll();
    redraw_visible_header();
}

void MainWindow::redraw_visible_header()
{
    auto& header = control_as<UpdateCanvas>("HeaderCanvas");
    if (header.Visible())
        header.update();
}

}
