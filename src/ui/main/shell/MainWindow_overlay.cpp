#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/runtime/Timer.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/Settings.h"
#include "ui/toolkit/canvases/Canvas_updater.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace movarn::ui {

// The overlay panel fades in over the window between the two bars in half
// a second from wherever it stands, fastest at the start; the bars' own
// controls slide out as it comes. A refused entry shakes it.

namespace {

constexpr double fade_seconds = 0.5;
constexpr double shake_seconds = 0.5;
constexpr double shake_pixels = 4;

}

void MainWindow::HideOverlay()
{
    auto& overlay = state.overlay;
    overlay.OverlayFadingIn = false;
    overlay.OverlayStartOpacity = overlay.OverlayOpacity;
    overlay.OverlayStartTime = now_seconds();
    member_as<fw::Timer>("OverlayTimer").SetMode(fw::TimerMode::Multiple);
}

void MainWindow::OverlayTimer_Action()
{
    const auto& overlay = state.overlay;
    const double progress = std::clamp((now_seconds() - overlay.OverlayStartTime) / fade_seconds, 0.0, 1.0);
    const double eased = std::sqrt(progress);
    const double start = overlay.OverlayStartOpacity;
    const double opacity = overlay.OverlayFadingIn ? start + (255 - start) * eased : start - start * eased;
    SetOverlayOpacity(fw::saturating_cast<int>(opacity));
    if (state.overlay.OverlayOpacity == (state.overlay.OverlayFadingIn ? 255 : 0))
        member_as<fw::Timer>("OverlayTimer").SetMode(fw::TimerMode::Off);
}

void MainWindow::SetOverlayOpacity(int opacity)
{
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == state.overlay.OverlayOpacity)
        return;
    state.overlay.OverlayOpacity = opacity;
    control_as<fw::Control>("UnifiedBottomCanvas").Invalidate();
    ResizeTopAndBottom();

    const bool shown = opacity == 255;
    control_as<fw::Control>("CanceliOSButton").SetVisible(shown);
    control_as<fw::Control>("UnifiedTitle2").SetVisible(shown);
    control_as<fw::Control>("InfoText3").SetVisible(shown);
    control_as<fw::Control>("OKiOSButton").SetVisible(shown && !control_as<iOSButton>("OKiOSButton").caption2.empty());
    auto& middle = control_as<fw::Control>("UnifiedMiddleOverlay");
    auto& top_overlay = control_as<Canvas_updater>("UnifiedTopOverlay");
    auto& bottom_overlay = control_as<Canvas_updater>("UnifiedBottomOverlay");
    middle.SetVisible(opacity > 0);
    top_overlay.SetVisible(opacity > 0 && opacity < 255);
    bottom_overlay.SetVisible(top_overlay.Visible());
    if (top_overlay.Visible())
        top_overlay.update();
    if (bottom_overlay.Visible())
        bottom_overlay.update();
    if (middle.Visible())
        middle.Invalidate();

    if (opacity == 0) {
        close_overlay();
        return;
    }
    focus_overlay_entry();
    if (shown && WindowManager::state().RenameWindow_open)
        UpdateMoviesInfo();
}

// The panel has faded out: the window's title, scroll bars and focus come
// back and every panel goes.
void MainWindow::close_overlay()
{
    const auto& library = Variables::state().LibraryCurrent;
    const std::string name = library ? library->name : std::string();
    SetAlternateTitle(name);
    if (const Item& item = carbon_menu_bar().WindowMovarn)
        item->Settext(name);
    if (!Variables::settings().NewScrollers) {
        for (std::string_view name : { "ScrollBar1", "ScrollBar2", "ScrollBar4", "InfoScrollBar" }) {
            auto& bar = control_as<NewScrollBar>(name);
            bar.SetLeft(bar.internal_left2);
            bar.SetTop(bar.internal_top2);
        }
    }
    if (control_as<fw::Control>("BackButton").Visible())
        control_as<fw::Control>("MovieCanvas").SetFocus();
    else if (state.activity.FocusOn != 0)
        control_as<fw::Control>("MainCanvas").SetFocus();
    else
        control_as<fw::Control>("ListBox1").SetFocus();

    for (std::string_view name : { "OnlinePanel", "OnlineText", "OnlineText1", "OnlineField", "PasswordPanel",
             "PasswordText", "PasswordField", "PasswordBox", "PasswordBoxText" })
        control_as<fw::Control>(name).SetVisible(false);
    WindowManager::state().RenameWindow_open = false;
    state.rename.RenameMovies.clear();
    control_as<fw::Control>("RenamePanel").SetVisible(false);
    control_as<fw::Control>("RenameFocusRing").SetVisible(false);
    for (int row = 0; row < 6; ++row) {
        for (std::string_view name : { "RenameText", "RenameField", "RenameAdd", "RenameRemove" })
            control_as<fw::Control>(name, row).SetVisible(false);
    }
    for (std::string_view name : { "RenameSeparator", "RenameEqualsText", "RenameEqualsField" })
        control_as<fw::Control>(name).SetVisible(false);
}

// While the panel is up the keys go to its first entry field, else to the panel.
void MainWindow::focus_overlay_entry()
{
    for (auto [name, index] : { std::pair<std::string_view, int> { "OnlineField", -1 }, { "PasswordField", -1 },
             { "RenameField", 0 } }) {
        auto& field = control_as<FocusEditField>(name, index);
        if (!field.Visible())
            continue;
        if (!field.hasFocus)
            field.SetFocus();
        return;
    }
    auto& middle = control_as<fw::Control>("UnifiedMiddleOverlay");
    if (Focus() != &middle)
        middle.SetFocus();
}

void MainWindow::ShakeOverlay()
{
    state.overlay.ShakeOverlayStartTime = now_seconds();
    member_as<fw::Timer>("ShakeOverlayTimer").SetMode(fw::TimerMode::Multiple);
}

void MainWindow::ShakeOverlayTimer_Action()
{
    auto& overlay = state.overlay;
    const double elapsed = now_seconds() - overlay.ShakeOverlayStartTime;
    if (overlay.ShakeOverlayOffset == 0)
        overlay.ShakeOverlayOffset = shake_pixels;
    overlay.ShakeOverlayOffset = -overlay.ShakeOverlayOffset;
    if (elapsed > shake_seconds) {
        overlay.ShakeOverlayOffset = 0;
        member_as<fw::Timer>("ShakeOverlayTimer").SetMode(fw::TimerMode::Off);
    }
    ResizeTopAndBottom();
}

}
