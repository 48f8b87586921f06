#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/browser/ViewSwitch.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "util/ApplicationHost.h"

namespace movarn::ui {

// The view switch: three view segments and the play or close segment.

namespace {

constexpr int kParkedTapTop = -10000;

}

void MainWindow::ViewCanvas_Paint(fw::Graphics& g)
{
    const auto& view_switch = control_as<fw::Control>("ViewCanvas");
    const bool active = state.activity.WindowActivated && view_switch.Enabled();
    const bool player_shown = control_as<fw::Control>("BackButton").Visible();
    const auto pictures = view_switch_pictures(active, player_shown, Variables::state().ViewType);
    if (!pictures)
        return;
    g.SetUseOldRenderer(true);
    for (std::size_t segment = 0; segment < pictures->size(); ++segment)
        g.DrawPicture((*pictures)[segment], static_cast<int>(segment) * kViewSegmentWidth, 0);
}

bool MainWindow::ViewCanvas_MouseDown(int x, int /*y*/)
{
    auto& view_switch = control_as<FixedCanvas>("ViewCanvas");
    if (view_switch.isContextualClick)
        return false;
    sidebar_later().CancelEditingTimer();

    focus_area_in_use();

    auto& selection = state.selection;
    selection.ViewDown = pressed_view_segment(x);
    auto& tap = control_as<fw::Canvas>("ButtonTapCanvas");
    tap.SetVisible(true);
    tap.SetBackdrop(artwork::button_tap_image());
    place_view_switch_tap();
    selection.ViewPushed = true;
    view_switch.Invalidate();
    return true;
}

void MainWindow::ViewCanvas_MouseDrag(int x, int y)
{
    auto& selection = state.selection;
    const bool was_pushed = selection.ViewPushed;
    const auto& view_switch = control_as<fw::Control>("ViewCanvas");
    if (selection.ViewDown >= 1 && selection.ViewDown <= kViewSegmentCount) {
        selection.ViewPushed = in_view_segment(selection.ViewDown, x, view_switch.Width()) && y >= 0
            && y < view_switch.Height();
    }
    if (selection.ViewPushed == was_pushed)
        return;
    auto& tap = control_as<fw::Control>("ButtonTapCanvas");
    tap.SetVisible(selection.ViewPushed);
    place_view_switch_tap();
    if (!selection.ViewPushed)
        tap.SetTop(kParkedTapTop);
    control_as<fw::Control>("ViewCanvas").Invalidate();
}

void MainWindow::ViewCanvas_MouseUp(int /*x*/, int /*y*/)
{
    auto& selection = state.selection;
    if (selection.ViewPushed) {
        selection.ViewPushed = false;
        auto& tap = control_as<fw::Control>("ButtonTapCanvas");
        tap.SetVisible(false);
        tap.SetTop(kParkedTapTop);
        switch (selection.ViewDown) {
        case 1:
            ChangeView(0, false);
            break;
        case 2:
            ChangeView(1, false);
            ResizeSidebar(false);
            break;
        case 3:
            ChangeView(2, false);
            break;
        case 4:
            if (control_as<fw::Control>("WatchCanvas").Visible())
                sidebar_later().MenuPlay(false);
            else
                Variables::application_host().GoToList();
            break;
        default:
            break;
        }
    }
    selection.ViewDown = 0;
    selection.ViewPushed = false;
    control_as<fw::Control>("ViewCanvas").Invalidate();
}

void MainWindow::ViewCanvas_MouseMove(int x, int /*y*/)
{
    auto& view_switch = control_as<fw::Control>("ViewCanvas");
    if (!view_switch.Enabled()) {
        if (!view_switch.HelpTag().empty())
            view_switch.SetHelpTag("");
        return;
    }
    const auto& watch = control_as<fw::Control>("WatchCanvas");
    const std::string& play_tag
        = watch.Visible() ? watch.HelpTag() : control_as<fw::Control>("BackButton").HelpTag();
    const auto tag = view_switch_help_tag(x, view_switch.Width(), watch.Visible(), play_tag);
    if (tag && *tag != view_switch.HelpTag())
        view_switch.SetHelpTag(*tag);
}

void MainWindow::place_view_switch_tap()
{
    const auto& view_switch = control_as<fw::Control>("ViewCanvas");
    auto& tap = control_as<fw::Control>("ButtonTapCanvas");
    const double left = view_switch.Left() + kViewSegmentWidth * state.selection.ViewDown - kViewSegmentWidth / 2.0
        - tap.Width() / 2.0;
    const double top = view_switch.Top() + view_switch.Height() / 2.0 - tap.Height() / 2.0;
    tap.SetLeft(fw::saturating_cast<int>(left));
    tap.SetTop(fw::saturating_cast<int>(top));
}

}
