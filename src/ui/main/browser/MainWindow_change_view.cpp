#include "ui/main/MainWindow.h"

#include "framework/runtime/Thread.h"
#include "model/ModelState.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/listview/ColumnLayout.h"
#include "ui/main/menus/ViewMenuMarks.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "util/ApplicationHost.h"

#include <tuple>
#include <utility>

namespace movarn::ui {

void MainWindow::ChangeView(std::int32_t view_type, bool refresh)
{
    Variables::State& globals = Variables::state();
    auto& browser = state.browser;
    browser.OldViewType = std::exchange(globals.ViewType, view_type);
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

    const bool changed = browser.OldViewType != globals.ViewType;
    const bool player_shown = control_as<fw::Control>("BackButton").Visible();
    if (changed) {
        if (view_type == 1) {
            control_as<UpdateCanvas>("HeaderCanvas").update();
        } else {
            for (int i = 0; i < kResizeHandleCount; ++i) {
                control_as<fw::Control>("ResizeHeaderCanvas", i).SetLeft(kParkedHandle);
                fw::yield();
            }
        }
        apply_help_tag_rule();
        layout_services().ClearDrawPictures();
    }

    if (changed || refresh) {
        control_as<NewScrollBar>("ScrollBar4").set_visible(view_type == 1 && !player_shown);
        const bool selection = !globals.SelectedMovies.empty();
        if (!refresh) {
            if (Variables::start_assets().Opening)
                browser.ScaleScroll = "switch views! and change!";
            else
                browser.ScaleScroll = selection ? "scroll movie" : "switch views!";
        } else if (browser.CanUpdate || state.activity.LoadingPart1) {
            browser.ScaleScroll = "switch views! and change!";
        } else {
            browser.ScaleScroll = selection ? "scroll movie" : "nothing!";
        }
        control_as<fw::Control>("ViewCanvas").Invalidate();
        SortMovieData(globals.SortType);
        control_as<UpdateCanvas>("HeaderCanvas").update();
        control_as<UpdateCanvas>("MainCanvas").poll();
    }

    if (player_shown && !refresh)
        Variables::application_host().GoToList();
}

void MainWindow::MenuShowExtendedInfo()
{
    Variables::State& globals = Variables::state();
    globals.ShowExtendedInfo = !globals.ShowExtendedInfo;
    if (const auto& item = carbon_menu_bar().ViewShowExtendedInfo)
        item->Setchecked(globals.ShowExtendedInfo);
    if (globals.ViewType == 2) {
        layout_services().ClearDrawPictures();
        control_as<UpdateCanvas>("MainCanvas").poll();
    }
}

}
