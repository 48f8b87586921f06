#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/MoviePlayer.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "store/Settings.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/fields/SearchBarClass.h"
#include "util/SystemChecks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace movarn::ui {

// The horizontal layout pass: the sidebar column's width, the browser area
// right of it for the sidebar's slide position, and everything whose left
// edge or width follows from those two.

namespace {

constexpr std::array<std::string_view, 5> notification_bars { "SharingBar", "TrashBar", "DuplicatesBar", "MissingBar",
    "UnsupportedBar" };

std::string batch_button_caption(int width)
{
    if (width >= 100)
        return "Batch Rename...";
    if (width >= 90)
        return "Batch Rename";
    return "Rename...";
}

}

void MainWindow::ResizeSidebar(bool live)
{
    const int width = Width();
    const bool classic = !Variables::settings().NewScrollers;
    const bool list = Variables::state().ViewType == 1;
    const bool browser_shown = control_as<fw::Control>("WatchCanvas").Visible();
    auto& player = control_as<fw::MoviePlayer>("MoviePlayer1");
    auto& services = layout_services();

    if (live && !browser_shown && player.Visible())
        take_player_still(player);

    auto& sidebar = state.sidebar;
    if (sidebar.ControlOffsetX <= -20)
        sidebar.ControlOffsetX = -20;
    else if (const int most = std::min(150, width - 620); sidebar.ControlOffsetX >= most)
        sidebar.ControlOffsetX = most;

    auto& sidebar_panel = control_as<fw::Control>("Rectangle1");
    sidebar_panel.SetWidth(sidebar.ControlOffsetX + 171);
    const int sidebar_width = sidebar_panel.Width();
    int offset = sidebar.ControlOffsetX;
    if (sidebar.SidebarTransitioning)
        offset = sidebar.ControlOffsetX - fw::saturating_round<int>(sidebar_width * sidebar.SidebarOffset);
    else if (sidebar.SidebarOffset == 1)
        offset = -170;

    auto& back_rect = control_as<fw::Control>("BackRect");
    auto& main_canvas = control_as<fw::Control>("MainCanvas");
    auto& search_bar = control_as<SearchBarClass>("SearchBar");
    back_rect.SetLeft(offset + 169);
    main_canvas.SetLeft(back_rect.Left() + 1);
    search_bar.SetLeft(back_rect.Left());
    back_rect.SetWidth(width - offset - 168);
    ResizeBackRect(true);
    search_bar.setwidth(back_rect.Width());
    control_as<fw::Control>("HorizontalScrollOverlay").SetVisible(false);

    for (std::string_view name : notification_bars) {
        auto& bar = control_as<GrayBar>(name);
        bar.SetLeft(back_rect.Left());
        bar.SetWidth(back_rect.Width());
        bar.resize();
        bar.SetTop(back_rect.Top() + back_rect.Height());
        bar.update();
    }

    auto& sidebar_list = control_as<MainSidebar>("ListBox1");
    const bool sidebar_scroller = control_as<fw::Control>("ScrollBar2").Visible();
    sidebar_list.SetWidth(sidebar_width - (sidebar_scroller && classic ? 13 : 2));
    sidebar_list.update();

    auto& still = control_as<fw::Control>("MovieOverlayCanvas");
    still.SetWidth(back_rect.Width() - 2);
    still.SetHeight(back_rect.Height());
    still.SetLeft(back_rect.Left() + 1);

    auto& header = control_as<UpdateCanvas>("HeaderCanvas");
    header.SetWidth(back_rect.Width());
    header.SetLeft(back_rect.Left());
    header.update();

    state.browser.MainCanvas_content_width = back_rect.Width() - (classic ? 17 : 2);
    main_canvas.SetWidth(state.browser.MainCanvas_content_width);
    main_canvas.SetHeight(back_rect.Height() - (list && classic ? 17 : 2));

    place_playback_row(back_rect.Left());
    if (!browser_shown) {
        services.UpdateMovieSliderImage();
        services.UpdateMovieSlider(false);
    }

    place_info_pane_fields(sidebar_width, classic);

    auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    vertical.set_height(back_rect.Height() - (list && classic ? 16 : 2));
    vertical.SetLeft(control_as<fw::Control>("BackButton").Visible() ? -10000 : width - 15);
    vertical.set_internal_left(width - 15);
    vertical.set_pageStep(vertical.Height());

    auto& info_rect = control_as<fw::Canvas>("InfoRect");
    if (info_rect.Visible()) {
        if (auto backdrop = services.GetInfoPane())
            info_rect.SetBackdrop(std::move(*backdrop));
    }
    ResizeTopAndBottom();
    control_as<fw::Control>("UnifiedBottomCanvas").Invalidate();
    MoveSidebar();
    range_list_scroller(back_rect.Width(), list, classic);

    if (browser_shown) {
        if (state.browser.CanUpdate)
            DrawMovies();
        return;
    }
    main_canvas.SetTop(Height() + 1000);
    if (!live) {
        services.ResizeMovie(false);
        if (!player.Visible()) {
            player.SetVisible(true);
            if (state.position_slider.DragMoviePlaying || services.ConnectingToStreamedMovie())
                services.MoviePlayer_play();
            state.position_slider.DragMoviePlaying = false;
        }
        return;
    }
    services.ResizeMovie(true);
    services.UpdateMovieOverlayCanvas();
    if (player.Top() < newHeight() && player.Visible())
        services.HideMoviePlayer();
}

void MainWindow::take_player_still(fw::MoviePlayer& player)
{
    auto& services = layout_services();
    state.position_slider.DragMoviePlaying = state.player.MoviePlaying;
    state.player.DidStop = true;
    services.MoviePlayer_stop();
    state.player.DidStop = false;
    state.player.MoviePlaying = false;
    if (state.player.MoviePicture) {
        state.player.MoviePicture = fw::Picture();
        services.UpdateMovieOverlayCanvas();
        control_as<fw::Control>("MovieOverlayCanvas").Refresh();
    }
    if (auto still = services.window_screenshot(player.Left(), player.Top(), player.Width(), player.Height() - 16)) {
        state.player.MoviePicture = std::move(*still);
        services.UpdateMovieOverlayCanvas();
    }
}

void MainWindow::place_playback_row(int browser_left)
{
    auto& rewind = control_as<fw::Control>("ToolbarRewindCanvas");
    auto& play = control_as<fw::Control>("ToolbarPlayCanvas");
    auto& fast_forward = control_as<fw::Control>("ToolbarFastForwardCanvas");
    auto& time_text = control_as<fw::Control>("MovieTimeText");
    auto& slider = control_as<fw::Control>("SliderBackground");
    rewind.SetLeft(browser_left + 7);
    play.SetLeft(rewind.Left() + 27);
    fast_forward.SetLeft(play.Left() + 27);
    time_text.SetLeft(fast_forward.Left() + 23);
    slider.SetLeft(time_text.Left() + time_text.Width() + 8);
    slider.SetWidth(Width() - slider.Left() - (Variables::OSVersion >= 0x1070 ? 110 : 113));
}

void MainWindow::place_info_pane_fields(int sidebar_width, bool classic)
{
    auto& info_rect = control_as<fw::Control>("InfoRect");
    info_rect.SetWidth(sidebar_width - 1);
    const bool info_scroller = control_as<fw::Control>("InfoScrollBar").Visible() && classic;
    auto& name_field = control_as<FocusEditField>("NameField", 0);
    name_field.SetWidth(info_rect.Width() - (info_scroller ? 74 : 63));
    const int name_width = name_field.Width();

    auto& date_field = control_as<fw::Control>("DateField2");
    date_field.SetWidth(name_width);
    auto& info_values = state.info_pane;
    const int text_width = date_field.Width() + 4;
    if (info_values.DateField)
        info_values.DateField->width = text_width;
    for (int index = 0; index < 3; ++index) {
        auto& field = control_as<FakeComboBox>("MetaDataField", index);
        field.Setwidth(field.hasFocus ? name_width + 4 : name_width);
    }
    for (auto* text : { info_values.SizeField.get(), info_values.TimeField.get(), info_values.BytesField.get() }) {
        if (text)
            text->width = text_width;
    }

    control_as<fw::Control>("ResizeCanvas").SetWidth(sidebar_width);
    const auto& notes_scroller = control_as<fw::Control>("NotesScrollBar");
    const int notes_scroller_width = notes_scroller.Visible() ? notes_scroller.Width() : 0;
    control_as<fw::Control>("NotesField").SetWidth(info_rect.Width() - notes_scroller_width - (info_scroller ? 32 : 21));

    auto& batch_button = control_as<BevelButtonClass>("BatchButton");
    batch_button.SetWidth(std::min(name_width + 7, 110));
    batch_button.setCaption(batch_button_caption(batch_button.Width()));
}

void MainWindow::range_list_scroller(int browser_width, bool list, bool classic)
{
    bool& can_update = state.browser.CanUpdate;
    const bool could_update = can_update;
    can_update = false;
    auto& scroller = control_as<NewScrollBar>("ScrollBar4");
    const bool was_visible = scroller.Visible();
    const double ratio = scroller.Maximum() == 0 ? 0 : static_cast<double>(scroller.Value()) / scroller.Maximum();
    scroller.set_visible(false);
    scroller.set_width(browser_width - (classic ? 16 : 2));
    scroller.set_pageStep(scroller.Width());
    scroller.SetLeft(control_as<fw::Control>("BackRect").Left() + 1);
    scroller.set_internal_left(scroller.Left());
    const int maximum = list ? std::max(0, layout_services().CalculateListBoxHeaderWidth() - scroller.Width()) : 0;
    scroller.set_maximum(maximum);
    scroller.set_value(fw::saturating_round<int>(maximum * ratio));
    scroller.set_visible(was_visible);
    can_update = could_update;
}

}
