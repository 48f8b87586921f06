#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "model/ModelState.h"
#include "util/SystemChecks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace movarn::ui {

// The title bar's and the bottom bar's controls, placed from the window's
// size, the sidebar and the overlay panel's fade: as the panel fades in the
// bars' own controls slide out to the left and the panel's buttons and
// title slide in from the right.

namespace {

// Whole pixels drop their fraction.
int pixels(double value)
{
    return fw::saturating_cast<int>(value);
}

// The left edge of a title width wide, centred in the window when it fits
// between the limits, else pushed right of the lower one and never past
// the upper one.
int title_left(double window_width, int width, int lowest, int highest)
{
    return std::min(std::max(pixels(window_width / 2 - width / 2.0), lowest), highest - width);
}

// The controls that leave the bars while the overlay panel is fully shown.
constexpr std::array<std::string_view, 14> bar_controls_hidden_by_overlay { "WindowControls", "ViewCanvas",
    "UnifiedTitle1", "SearchCanvas", "ToolbarSearchCanvas", "ToolbarContextualCanvas", "WindowFullScreen",
    "MainSlider", "VolumeSlider", "SmallCanvas", "AddCanvas", "InfoCanvas", "UpdateLibraryCanvas", "InfoText1" };

}

void MainWindow::ResizeTopAndBottom()
{
    const int width = Width();
    const int bottom = newHeight();
    const double shown = state.overlay.OverlayOpacity / 255.0;
    const double hidden = 1 - shown;
    const int later_system = Variables::OSVersion >= 0x1070 ? 3 : 0;
    auto control = [this](std::string_view name) -> fw::Control& { return control_as<fw::Control>(name); };

    auto& window_controls = control("WindowControls");
    auto& view_canvas = control("ViewCanvas");
    auto& main_slider = control("MainSlider");
    auto& volume_slider = control("VolumeSlider");
    window_controls.SetLeft(8);
    view_canvas.SetLeft(window_controls.Visible() ? 73 : 8);
    main_slider.SetLeft(width - 149 + later_system);
    main_slider.SetTop(bottom - 31);
    volume_slider.SetLeft(main_slider.Left() + main_slider.Width() - volume_slider.Width());
    volume_slider.SetTop(main_slider.Top());

    auto& full_screen = control("WindowFullScreen");
    auto& contextual = control("ToolbarContextualCanvas");
    auto& search_button = control("ToolbarSearchCanvas");
    auto& coming_up = control("ToolbarComingUpCanvas");
    auto& search_canvas = control("SearchCanvas");
    auto& chapters = control("ToolbarChaptersCanvas");
    auto& small_canvas = control("SmallCanvas");
    full_screen.SetLeft(full_screen.Visible() ? width - full_screen.Width() - 11 : width);
    contextual.SetLeft(full_screen.Left() - 40);
    search_button.SetLeft(full_screen.Left() - 76);
    coming_up.SetLeft(full_screen.Left() - 76);
    coming_up.SetTop(coming_up.Visible() ? 3 : -1000060);
    search_canvas.SetLeft(full_screen.Left() - search_canvas.Width() - 49);
    chapters.SetTop(chapters.Visible() ? 3 : -1000060);
    small_canvas.SetLeft(width - 174 + later_system);
    small_canvas.SetTop(bottom - 35);

    auto& title = control_as<UnifiedTitle>("UnifiedTitle1");
    int title_right = search_canvas.Left() - 6;
    if (!control("WatchCanvas").Visible())
        title_right = (chapters.Visible() ? chapters.Left() : coming_up.Left()) - 6;
    const int title_lowest = view_canvas.Left() + view_canvas.Width() + 4;
    title.SetWidth(std::min(title.text_width + title.right_padding() + 20, title_right - title_lowest));
    title.SetLeft(title_left(width, title.Width(), title_lowest, title_right));

    auto& add = control("AddCanvas");
    add.SetTop(bottom - 38);
    control("RemoveCanvas").SetTop(-10000);
    for (std::string_view name : { "InfoCanvas", "UpdateLibraryCanvas", "ToolbarRewindCanvas", "ToolbarPlayCanvas",
             "ToolbarFastForwardCanvas" })
        control(name).SetTop(add.Top());
    control("MovieTimeText").SetTop(add.Top() + 4);
    control("SliderBackground").SetTop(add.Top() + 7);

    window_controls.SetLeft(pixels(window_controls.Left() - 300 * shown));
    view_canvas.SetLeft(pixels(view_canvas.Left() - 300 * shown));
    title.SetLeft(pixels(title.Left() - shown * (title.Left() + title.Width())));

    const int sidebar_list = control("ListBox1").Width();
    const int slid = fw::saturating_round<int>(control("Rectangle1").Width() * state.sidebar.SidebarOffset);
    auto& status = control("InfoText1");
    auto& overlay_status = control("InfoText3");
    auto& update_library = control("UpdateLibraryCanvas");
    auto& info = control("InfoCanvas");
    status.SetTop(add.Top() + 1);
    status.SetWidth(width - sidebar_list - (Variables::state().ViewType == 1 ? 205 : 25));
    status.SetLeft(pixels(sidebar_list + 11 - shown * (sidebar_list + status.Width() + 11) - slid));
    overlay_status.SetLeft(pixels(width / 2.0 - 150));
    overlay_status.SetTop(status.Top());
    overlay_status.SetWidth(300);
    const double buttons_out = shown * (sidebar_list + 10) + slid;
    add.SetLeft(pixels(25 - add.Width() / 2.0 - buttons_out));
    update_library.SetLeft(pixels((sidebar_list - 50) / 2.0 + 25 - update_library.Width() / 2.0 - buttons_out));
    info.SetLeft(pixels(sidebar_list - 25 - info.Width() / 2.0 - buttons_out));

    for (fw::Control* right : { &search_canvas, &full_screen, &search_button, &contextual, &small_canvas, &main_slider,
             &volume_slider })
        right->SetLeft(pixels(right->Left() - 0.4 * shown * width));

    window_controls.SetTop(4);
    view_canvas.SetTop(3);
    auto& cancel = control("CanceliOSButton");
    auto& ok = control("OKiOSButton");
    auto& overlay_title = control_as<UnifiedTitle>("UnifiedTitle2");
    cancel.SetTop(2);
    ok.SetTop(2);
    title.SetTop(3);
    overlay_title.SetTop(3);
    for (fw::Control* top_row : { &search_canvas, &search_button, &contextual })
        top_row->SetTop(3);
    full_screen.SetTop(7);

    cancel.SetLeft(8);
    ok.SetLeft(width - ok.Width() - 10);
    const int overlay_title_lowest = cancel.Left() + cancel.Width() + 4;
    const int overlay_title_right = ok.Left() - 6;
    overlay_title.SetWidth(std::min(overlay_title.text_width + 20, overlay_title_right - overlay_title_lowest));
    overlay_title.SetLeft(title_left(width, overlay_title.Width(), overlay_title_lowest, overlay_title_right));
    ok.SetLeft(pixels(ok.Left() + 0.4 * hidden * width));
    cancel.SetLeft(pixels(cancel.Left() + 0.4 * hidden * width));
    overlay_title.SetLeft(pixels(overlay_title.Left() + hidden * (width - overlay_title.Left())));
    overlay_status.SetLeft(pixels(overlay_status.Left() + hidden * (width - overlay_status.Left())));

    const auto& middle = control("UnifiedMiddleOverlay");
    auto& online_panel = control("OnlinePanel");
    online_panel.SetWidth(pixels(0.8 * width));
    for (std::string_view name : { "OnlinePanel", "PasswordPanel", "RenamePanel" }) {
        auto& panel = control(name);
        panel.SetLeft(pixels(width / 2.0 - panel.Width() / 2.0 + hidden * width + state.overlay.ShakeOverlayOffset));
        panel.SetTop(pixels(middle.Top() + middle.Height() / 2.0 - 0.55 * panel.Height()));
    }

    if (state.overlay.OverlayOpacity == 255) {
        for (std::string_view name : bar_controls_hidden_by_overlay)
            control(name).SetTop(-10000);
    }
    auto& sidebar_popup = control("SidebarPopupFocus");
    sidebar_popup.SetLeft(status.Left() - 3);
    sidebar_popup.SetTop(status.Top());
}

}
