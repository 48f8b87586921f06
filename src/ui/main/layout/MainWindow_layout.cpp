#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/MoviePlayer.h"
#include "framework/gui/Rectangle.h"
#include "model/ModelState.h"
#include "store/Settings.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/canvases/Canvas_updater.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/fields/SearchBarClass.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace movarn::ui {

// The main window places its areas in code: the size change runs one fixed
// sequence, the vertical extent of the browser area and the sidebar-width
// pass follow. Every pass computes each place afresh, so they run on each
// step of a live change and in any order.

namespace {

constexpr std::array<std::string_view, 5> notification_bars { "SharingBar", "TrashBar", "DuplicatesBar", "MissingBar",
    "UnsupportedBar" };

bool list_view()
{
    return Variables::state().ViewType == 1;
}

bool overlay_scrollers()
{
    return Variables::settings().NewScrollers;
}

}

int MainWindow::newHeight() const
{
    return Height() + 11;
}

void MainWindow::ResizeWindow(bool live)
{
    state.activity.MainWindow_resizing = true;
    if (NameField2().hasFocus && state.editing.InlineEditMovie)
        control_as<fw::Control>("MainCanvas").SetFocus();

    const int width = Width();
    const int bottom = newHeight();
    auto& top_canvas = control_as<fw::Control>("UnifiedTopCanvas");
    auto& bottom_canvas = control_as<fw::Control>("UnifiedBottomCanvas");
    top_canvas.SetWidth(width);
    bottom_canvas.SetTop(bottom - 42);
    bottom_canvas.SetWidth(width);

    auto& top_overlay = control_as<Canvas_updater>("UnifiedTopOverlay");
    auto& bottom_overlay = control_as<Canvas_updater>("UnifiedBottomOverlay");
    top_overlay.SetWidth(top_canvas.Width());
    bottom_overlay.SetTop(bottom_canvas.Top());
    bottom_overlay.SetWidth(bottom_canvas.Width());
    if (top_overlay.Visible())
        top_overlay.update();
    if (bottom_overlay.Visible())
        bottom_overlay.update();

    auto& middle_overlay = control_as<fw::Control>("UnifiedMiddleOverlay");
    middle_overlay.SetWidth(width);
    middle_overlay.SetHeight(bottom_canvas.Top() - (top_overlay.Top() + top_overlay.Height()) - 1);

    layout_services().InfoSwitchNow(false);
    ResizeTopAndBottom();
    for (std::string_view cover : { "CoverWindowCanvas", "CoverWindowCanvas2" }) {
        auto& canvas = control_as<fw::Control>(cover);
        canvas.SetWidth(width);
        canvas.SetHeight(Height());
    }
    ResizeSidebar(live);
    if (control_as<fw::Control>("BackButton").Visible())
        layout_services().UpdateMovieSlider(false);
    control_as<fw::Control>("ResizeCanvas2").SetHeight(bottom - 35);
    control_as<fw::Control>("SidebarShadow").SetHeight(bottom - 77);
    state.activity.MainWindow_resizing = false;
}

void MainWindow::ResizeBackRect(bool redraw_header)
{
    auto& back_rect = control_as<fw::Control>("BackRect");
    const int bottom = newHeight();
    if (!control_as<fw::Control>("WatchCanvas").Visible()) {
        back_rect.SetTop(33);
        back_rect.SetHeight(bottom - 74);
        return;
    }

    const bool list = list_view();
    const bool classic = !overlay_scrollers();
    const int list_row = list ? 16 : 0;
    const int search_row = state.search.CurrentSearch.empty() ? 0 : 25;
    const bool any_bar = std::ranges::any_of(notification_bars,
        [this](std::string_view name) { return control_as<fw::Control>(name).Visible(); });
    const int bar_row = any_bar ? 25 : 0;

    auto& header = control_as<UpdateCanvas>("HeaderCanvas");
    header.SetTop(33 + search_row);
    header.SetVisible(list);
    if (redraw_header)
        header.update();

    back_rect.SetTop(33 + list_row + search_row);
    back_rect.SetHeight(bottom - 74 - list_row - search_row - bar_row);
    const int inner_height = back_rect.Height() - (list && classic ? 17 : 2);
    control_as<fw::Control>("MainCanvas").SetHeight(inner_height);

    const bool overlay_up = state.overlay.OverlayOpacity > 0;
    auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    vertical.SetTop(classic && !overlay_up ? back_rect.Top() + 1 : -100000);
    vertical.set_internal_top(back_rect.Top() + 1);
    vertical.set_height(back_rect.Height() - (list && classic ? 16 : 2));

    auto& horizontal = control_as<NewScrollBar>("ScrollBar4");
    const int horizontal_top = back_rect.Top() + back_rect.Height() - 16;
    horizontal.SetTop(horizontal_top);
    horizontal.set_internal_top(horizontal_top);
    if (!classic || overlay_up)
        horizontal.SetTop(-1000000);

    for (std::string_view name : notification_bars)
        control_as<fw::Control>(name).SetTop(back_rect.Top() + back_rect.Height());
}

void MainWindow::UpdateMainCanvas_move()
{
    const auto& back_rect = control_as<fw::Control>("BackRect");
    auto& canvas = control_as<fw::Control>("MainCanvas");
    const int inner_width = back_rect.Width() - (overlay_scrollers() ? 2 : 17);
    state.browser.MainCanvas_content_width = inner_width;
    canvas.SetWidth(inner_width);
    canvas.SetHeight(back_rect.Height() - (list_view() && !overlay_scrollers() ? 17 : 2));
    canvas.SetLeft(back_rect.Left() + 1);
    canvas.SetTop(back_rect.Top() + 1);
}

}
