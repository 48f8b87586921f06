#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "store/Settings.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/SystemChecks.h"

#include <algorithm>

namespace movarn::ui {

// Zoom and full screen. Zoomed is the window manager's maximised state (a
// maximised window counts as on the zoom frame). Full screen is the window
// manager's full-screen state on the chosen screen, or, without it, the
// window's own framing of that screen with the menu bar hidden on the main
// screen. The change happens in one tick of ZoomTimer, started by
// WindowZoom: the window at its new frame, its chrome switched, the cover
// taken away.

namespace {

struct Bounds {
    int left { 0 };
    int top { 0 };
    int width { 0 };
    int height { 0 };
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The screen's available area, less the allowance for the title bar.
Bounds zoom_frame(const fw::ScreenInfo& screen)
{
    return { screen.AvailableLeft, screen.AvailableTop + MainWindow::titleBarHeight, screen.AvailableWidth,
        screen.AvailableHeight - MainWindow::titleBarHeight };
}

// The whole screen; with the navigation bars hidden the tool bar lies above
// its top edge and the bottom bar below its bottom edge.
Bounds full_screen_frame(const fw::ScreenInfo& screen, bool hide_bars, int sidebar_top)
{
    if (hide_bars)
        return { screen.Left, screen.Top - sidebar_top - 1, screen.Width, screen.Height + sidebar_top + 32 };
    return { screen.Left, screen.Top + 5, screen.Width, screen.Height - 5 };
}

bool on_a_screen(const Bounds& frame)
{
    for (int index = 0; index < fw::ScreenCount(); ++index) {
        const fw::ScreenInfo screen = fw::Screen(index);
        if (frame.left < screen.Left + screen.Width && screen.Left < frame.left + frame.width
            && frame.top < screen.Top + screen.Height && screen.Top < frame.top + frame.height)
            return true;
    }
    return false;
}

// The bounds moved, and shrunk where it must be, into the screen's zoom frame.
Bounds fitted_to(const Bounds& frame, const fw::ScreenInfo& screen)
{
    const Bounds area = zoom_frame(screen);
    const int width = std::min(frame.width, area.width);
    const int height = std::min(frame.height, area.height);
    return { std::clamp(frame.left, area.left, area.left + area.width - width),
        std::clamp(frame.top, area.top, area.top + area.height - height), width, height };
}

}

bool MainWindow::ShouldUseNativeFullScreen() const
{
    return Variables::OSVersion >= 0x1074 && Variables::settings().UseNativeFullScreen;
}

void MainWindow::WindowZoom(bool full_screen)
{
    auto& zoom = state.full_screen;
    auto& timer = member_as<fw::Timer>("ZoomTimer");
    if (timer.Mode() != fw::TimerMode::Off)
        return;
    const int monitor = Variables::settings().FullScreen_MonitorIndex;
    const int chosen = monitor == -1 ? withinScreen() : monitor;
    const bool screen_exists = chosen >= 0 && chosen < fw::ScreenCount();
    const Bounds current { Left(), Top(), Width(), Height() };
    const bool on_zoom_frame = IsMaximized() || (screen_exists && current == zoom_frame(fw::Screen(chosen)));
    const bool leave = zoom.FullScreenMode || (!full_screen && on_zoom_frame);
    // Leaving never depends on the chosen screen: a window full screen on a
    // screen that was unplugged must still come back.
    if (!leave && !screen_exists) {
        fw::Beep();
        return;
    }
    hold_player_for_zoom();

    Bounds target;
    if (leave) {
        const Bounds restore { zoom.restored_left, zoom.restored_top, zoom.restored_width, zoom.restored_height };
        const Bounds standard { zoom.restored_left_2, zoom.restored_top_2, zoom.restored_width_2, zoom.restored_height_2 };
        target = current == restore ? standard : restore;
        if (!on_a_screen(target) && fw::ScreenCount() > 0)
            target = fitted_to(target, fw::Screen(0));
        if (!state.player_keys.CursorVisible) {
            state.player_keys.CursorVisible = true;
            fw::ShowMouseCursor();
        }
        zoom.zoom_restoring = !zoom.FullScreenMode;
        zoom.FullScreenMode = false;
        if (!ShouldUseNativeFullScreen())
            WindowManager::ShowMenuBar();
        set_isResizeable(true);
    } else {
        zoom.restored_left = current.left;
        zoom.restored_top = current.top;
        zoom.restored_width = current.width;
        zoom.restored_height = current.height;
        const fw::ScreenInfo screen = fw::Screen(chosen);
        if (full_screen) {
            zoom.FullScreenMode = true;
            target = full_screen_frame(
                screen, Variables::settings().HideNavigationBars, control_as<fw::Control>("Rectangle1").Top());
            set_isResizeable(false);
        } else {
            target = zoom_frame(screen);
        }
        zoom.zoom_restoring = false;
    }
    zoom.zoom_left = target.left;
    zoom.zoom_top = target.top;
    zoom.zoom_width = target.width;
    zoom.zoom_height = target.height;

    control_as<fw::Control>("CoverWindowCanvas").SetVisible(true);
    zoom.zoom_start_top = Top();
    zoom.zoom_fade = -1;
    zoom.ZoomStartTime = now_seconds();
    member_as<fw::bzTimer>("FullScreenSlideTimer").set_mode(0);
    member_as<fw::bzTimer>("FullScreenMouseTimer").set_mode(0);
    zoom.FullScreenRestoreIndex = screen_exists ? chosen : 0;
    if (fw::ScreenCount() > 0)
        zoom.FullScreenMenuHeight = fw::Screen(zoom.FullScreenRestoreIndex).AvailableTop;
    zoom.FullScreenTransition = full_screen;
    timer.SetMode(fw::TimerMode::Multiple);
}

void MainWindow::MenuFullScreen()
{
    auto& search = control_as<FocusEditField>("SearchField");
    auto& popup = control_as<FocusCanvas>("SidebarPopupFocus");
    if (search.hasFocus || popup.hasFocus) {
        search.hasFocus = false;
        popup.hasFocus = false;
        control_as<fw::Control>("MainCanvas").SetFocus();
    }
    WindowZoom(true);
}

// Until the animation comes, a tick does at once what a late tick would:
// the window at its new frame, the switch of the chrome and the end.
void MainWindow::ZoomTimer_Action()
{
    member_as<fw::Timer>("ZoomTimer").SetMode(fw::TimerMode::Off);
    place_at_zoom_target();
    switch_zoom_chrome();
    end_zoom();
}

void MainWindow::hold_player_for_zoom()
{
    if (control_as<fw::Control>("WatchCanvas").Visible())
        return;
    auto& player = state.player;
    auto& services = layout_services();
    if (control_as<fw::Control>("MoviePlayer1").Visible()) {
        state.full_screen.ZoomMoviePlaying = player.MoviePlaying;
        player.DidStop = true;
        services.MoviePlayer_stop();
        player.DidStop = false;
        player.MoviePlaying = false;
    }
    services.ResizeMovie(true);
    services.UpdateMovieOverlayCanvas();
    const auto& movie = control_as<fw::Control>("MoviePlayer1");
    if (movie.Top() < newHeight() && movie.Visible())
        services.HideMoviePlayer();
}

void MainWindow::place_at_zoom_target()
{
    const auto& zoom = state.full_screen;
    const Bounds target { zoom.zoom_left, zoom.zoom_top, zoom.zoom_width, zoom.zoom_height };
    if (zoom.FullScreenMode && ShouldUseNativeFullScreen()) {
        SetMaximized(false);
        SetBounds(target.left, target.top, target.width, target.height);
        SetFullScreen(true, zoom.FullScreenRestoreIndex);
        return;
    }
    SetFullScreen(false);
    const bool zoomed = !zoom.FullScreenMode && zoom.FullScreenRestoreIndex < fw::ScreenCount()
        && target == zoom_frame(fw::Screen(zoom.FullScreenRestoreIndex));
    if (!zoomed)
        SetMaximized(false);
    SetBounds(target.left, target.top, target.width, target.height);
    if (zoomed)
        SetMaximized(true);
}

void MainWindow::switch_zoom_chrome()
{
    auto& zoom = state.full_screen;
    if (zoom.FullScreenTransition) {
        auto& buttons = control_as<fw::Control>("WindowControls");
        auto& full_screen_button = control_as<fw::Control>("WindowFullScreen");
        const bool newer = Variables::IsYosemiteOrNewer(true);
        if (zoom.FullScreenMode) {
            if (ShouldUseNativeFullScreen())
                full_screen_button.SetVisible(false);
            else if (zoom.FullScreenRestoreIndex == 0)
                WindowManager::HideMenuBar();
            carbon_menu_bar().MoviePlayFullScreen->Settext("Exit Full Screen");
            if (!newer)
                buttons.SetVisible(false);
            full_screen_button.SetWidth(21);
        } else {
            carbon_menu_bar().MoviePlayFullScreen->Settext("Enter Full Screen");
            buttons.SetVisible(true);
            full_screen_button.SetWidth(16);
            if (!newer)
                full_screen_button.SetVisible(true);
        }
        if (full_screen_button.Visible())
            full_screen_button.Invalidate();
    }
    if (!control_as<fw::Control>("WatchCanvas").Visible()) {
        layout_services().ResizeMovie(true);
        layout_services().UpdateMovieOverlayCanvas();
    }
    ResizeTopAndBottom();
    zoom.ZoomStartTime = now_seconds();
    zoom.zoom_fade = 1;
}

void MainWindow::end_zoom()
{
    auto& zoom = state.full_screen;
    control_as<fw::Control>("CoverWindowCanvas").SetVisible(false);
    state.title_bar.WindowControlsHover = false;
    control_as<fw::Control>("WindowControls").Invalidate();
    if (!control_as<fw::Control>("WatchCanvas").Visible()) {
        auto& services = layout_services();
        services.ResizeMovie(false);
        control_as<fw::Control>("MoviePlayer1").SetVisible(true);
        if (zoom.ZoomMoviePlaying || services.ConnectingToStreamedMovie())
            services.MoviePlayer_play();
        zoom.ZoomMoviePlaying = false;
    }
    if (zoom.FullScreenMode) {
        zoom.FullScreenMenuVisible = false;
        zoom.FullScreenSlideStart = zoom.zoom_top;
        zoom.FullScreenSlideFinal = zoom.zoom_top;
        member_as<fw::bzTimer>("FullScreenMouseTimer").set_mode(2);
    }
}

// The window manager changed the window's state by itself (its shortcut,
// tiling): the window follows it as if it had asked.
void MainWindow::Event_StateChanged()
{
    UnifiedWindow::Event_StateChanged();
    if (!changed_by_desktop())
        return;
    auto& zoom = state.full_screen;
    // The window manager's full screen is the window's only while the
    // window uses it; its own full screen frames the screen by itself.
    const bool native = ShouldUseNativeFullScreen();
    const bool entered = native && IsFullScreen() && !zoom.FullScreenMode;
    const bool left = native && !IsFullScreen() && zoom.FullScreenMode;
    if (entered || left) {
        member_as<fw::Timer>("ZoomTimer").SetMode(fw::TimerMode::Off);
        if (entered) {
            zoom.restored_left = Left();
            zoom.restored_top = Top();
            zoom.restored_width = Width();
            zoom.restored_height = Height();
            zoom.FullScreenRestoreIndex = FullScreenScreen();
        }
        zoom.FullScreenMode = entered;
        zoom.FullScreenTransition = true;
        zoom.zoom_restoring = false;
        zoom.zoom_left = Left();
        zoom.zoom_top = Top();
        zoom.zoom_width = Width();
        zoom.zoom_height = Height();
        set_isResizeable(!entered);
        switch_zoom_chrome();
        end_zoom();
        return;
    }
    if (IsMaximized() && !zoom.FullScreenMode) {
        // Unzooming later gives back the frame the window had.
        zoom.restored_left = Left();
        zoom.restored_top = Top();
        zoom.restored_width = Width();
        zoom.restored_height = Height();
    }
}

bool MainWindow::FullScreenCanvas_MouseDown(int /*x*/, int /*y*/)
{
    focus_area_in_use();
    return false;
}

void MainWindow::focus_area_in_use()
{
    if (control_as<fw::Control>("BackButton").Visible())
        control_as<fw::Control>("MovieCanvas").SetFocus();
    else if (state.activity.FocusOn == 1)
        control_as<fw::Control>("MainCanvas").SetFocus();
    else if (state.activity.FocusOn == 0)
        control_as<fw::Control>("ListBox1").SetFocus();
    else
        fw::Window::SetFocus();
}

}
