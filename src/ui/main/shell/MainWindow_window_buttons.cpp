#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "ui/artwork/Artwork.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

#include <algorithm>
#include <cmath>

namespace movarn::ui {

// The window's own close, minimise and third buttons (one canvas,
// WindowControls) and the full-screen button of the classic look. In the
// newer look the third button goes full screen, or zooms while Alt is held.

namespace {

constexpr int button_radius = 9;

enum class ButtonLook { pushed, hover, rest, inactive };

int column_at(int x)
{
    return std::clamp(static_cast<int>(std::floor(x / 20.0)), 0, 2);
}

bool inside_disc(int column, int x, int y, int canvas_height)
{
    const int dx = x - (20 * column + 10);
    const int dy = y - canvas_height / 2;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy)) <= button_radius;
}

bool newer_look()
{
    return Variables::IsYosemiteOrNewer(true);
}

struct ButtonPictures {
    fw::Picture (*pressed)();
    fw::Picture (*hover)();
    fw::Picture (*pressed_graphite)();
    fw::Picture (*hover_graphite)();
    fw::Picture (*normal)();
};

// The newer look's third button shows full-screen symbols unless Alt asks for the zoom.
ButtonPictures third_button_pictures(bool zoom_symbol, bool full_screen)
{
    using namespace artwork;
    if (zoom_symbol)
        return { window_maximize_pressed_image_yosemite, window_maximize_hover_image_yosemite,
            window_maximize_pressed_graphite_image_yosemite, window_maximize_hover_graphite_image_yosemite,
            window_maximize_normal_image_yosemite };
    if (full_screen)
        return { window_exit_pressed_image_yosemite, window_exit_hover_image_yosemite,
            window_exit_pressed_graphite_image_yosemite, window_exit_hover_graphite_image_yosemite,
            window_maximize_normal_image_yosemite };
    return { window_enter_pressed_image_yosemite, window_enter_hover_image_yosemite,
        window_enter_pressed_graphite_image_yosemite, window_enter_hover_graphite_image_yosemite,
        window_maximize_normal_image_yosemite };
}

ButtonPictures button_pictures(int button, bool newer, bool zoom_symbol, bool full_screen)
{
    using namespace artwork;
    if (newer) {
        switch (button) {
        case 0:
            return { window_close_pressed_image_yosemite, window_close_hover_image_yosemite,
                window_close_pressed_graphite_image_yosemite, window_close_hover_graphite_image_yosemite,
                window_close_normal_image_yosemite };
        case 1:
            return { window_minimize_pressed_image_yosemite, window_minimize_hover_image_yosemite,
                window_minimize_pressed_graphite_image_yosemite, window_minimize_hover_graphite_image_yosemite,
                window_minimize_normal_image_yosemite };
        default:
            return third_button_pictures(zoom_symbol, full_screen);
        }
    }
    switch (button) {
    case 0:
        return { window_close_pressed_image, window_close_hover_image, window_close_pressed_graphite_image,
            window_close_hover_graphite_image, window_close_normal_image };
    case 1:
        return { window_minimize_pressed_image, window_minimize_hover_image, window_minimize_pressed_graphite_image,
            window_minimize_hover_graphite_image, window_minimize_normal_image };
    default:
        return { window_maximize_pressed_image, window_maximize_hover_image, window_maximize_pressed_graphite_image,
            window_maximize_hover_graphite_image, window_maximize_normal_image };
    }
}

}

fw::Picture MainWindow::window_button_picture(int button) const
{
    const auto& buttons = state.title_bar;
    const bool active = state.activity.WindowActivated;
    const bool full_screen = state.full_screen.FullScreenMode;
    const bool newer = newer_look();
    const bool graphite = Variables::helpers().AppleGraphite;
    ButtonLook look = ButtonLook::inactive;
    if (buttons.WindowControlsPushed)
        look = ButtonLook::pushed;
    else if (active)
        look = buttons.WindowControlsHover ? ButtonLook::hover : ButtonLook::rest;

    fw::Picture (*disabled)() = newer ? artwork::window_button_disabled_image_yosemite
                                      : artwork::window_button_disabled_image;
    if (look == ButtonLook::inactive || (newer && button == 1 && full_screen))
        return disabled();
    const bool zoom_symbol = buttons.YosemiteZoom && !full_screen;
    const ButtonPictures pictures = button_pictures(button, newer, zoom_symbol, full_screen);
    const bool pressed_here = look == ButtonLook::pushed && buttons.WindowControlsIndex == button;
    if (pressed_here)
        return graphite ? pictures.pressed_graphite() : pictures.pressed();
    if (look != ButtonLook::rest)
        return graphite ? pictures.hover_graphite() : pictures.hover();
    if (graphite)
        return newer ? artwork::window_button_graphite_image_yosemite() : artwork::window_button_graphite_image();
    return pictures.normal();
}

void MainWindow::WindowControls_MouseEnter()
{
    state.title_bar.WindowControlsHover = true;
    if (newer_look()) {
        state.title_bar.YosemiteZoom = fw::Keyboard::AsyncOptionKey();
        member_as<fw::Timer>("ZoomOptionTimer").SetMode(fw::TimerMode::Multiple);
    }
    control_as<fw::Control>("WindowControls").Invalidate();
}

void MainWindow::WindowControls_MouseExit()
{
    state.title_bar.WindowControlsHover = false;
    member_as<fw::Timer>("ZoomOptionTimer").SetMode(fw::TimerMode::Off);
    control_as<fw::Control>("WindowControls").Invalidate();
}

bool MainWindow::WindowControls_MouseDown(int x, int y)
{
    auto& buttons = state.title_bar;
    auto& canvas = control_as<fw::Control>("WindowControls");
    const int column = column_at(x);
    buttons.WindowControlsIndex = column;
    if (!inside_disc(column, x, y, canvas.Height()))
        return false;
    if (newer_look() && state.full_screen.FullScreenMode && column == 1)
        return false;
    buttons.WindowControlsPushed = true;
    if (newer_look())
        buttons.YosemiteZoom = fw::Keyboard::AsyncOptionKey();
    canvas.Invalidate();
    return true;
}

void MainWindow::WindowControls_MouseDrag(int x, int y)
{
    auto& buttons = state.title_bar;
    auto& canvas = control_as<fw::Control>("WindowControls");
    const bool inside = inside_disc(buttons.WindowControlsIndex, x, y, canvas.Height());
    if (inside == buttons.WindowControlsPushed)
        return;
    buttons.WindowControlsPushed = inside;
    canvas.Invalidate();
}

void MainWindow::WindowControls_MouseUp(int x, int y)
{
    auto& buttons = state.title_bar;
    auto& canvas = control_as<fw::Control>("WindowControls");
    const bool was_pushed = buttons.WindowControlsPushed;
    buttons.WindowControlsHover = x >= 0 && x < canvas.Width() && y >= 0 && y < canvas.Height();
    buttons.WindowControlsPushed = false;
    canvas.Invalidate();
    if (!was_pushed)
        return;
    switch (buttons.WindowControlsIndex) {
    case 0:
        request_close();
        break;
    case 1:
        Minimize();
        break;
    default:
        if (!newer_look() || (buttons.YosemiteZoom && !state.full_screen.FullScreenMode))
            WindowZoom(false);
        else
            MenuFullScreen();
        break;
    }
}

void MainWindow::WindowControls_Paint(fw::Graphics& g)
{
    g.SetUseOldRenderer(true);
    for (int button = 0; button < 3; ++button)
        g.DrawPicture(window_button_picture(button), 3 + 20 * button, 3);
}

void MainWindow::ZoomOptionTimer_Action()
{
    if (!control_as<fw::Control>("WindowControls").Visible()) {
        member_as<fw::Timer>("ZoomOptionTimer").SetMode(fw::TimerMode::Off);
        return;
    }
    const bool option = fw::Keyboard::AsyncOptionKey();
    if (option == state.title_bar.YosemiteZoom)
        return;
    state.title_bar.YosemiteZoom = option;
    control_as<fw::Control>("WindowControls").Invalidate();
}

void MainWindow::WindowFullScreen_MouseEnter()
{
    state.title_bar.WindowFullScreenHover = true;
    control_as<fw::Control>("WindowFullScreen").Invalidate();
}

void MainWindow::WindowFullScreen_MouseExit()
{
    state.title_bar.WindowFullScreenHover = false;
    control_as<fw::Control>("WindowFullScreen").Invalidate();
}

bool MainWindow::WindowFullScreen_MouseDown(int /*x*/, int /*y*/)
{
    state.title_bar.WindowFullScreenPushed = true;
    control_as<fw::Control>("WindowFullScreen").Invalidate();
    return true;
}

void MainWindow::WindowFullScreen_MouseDrag(int x, int y)
{
    auto& canvas = control_as<fw::Control>("WindowFullScreen");
    const bool inside = x >= 0 && x < canvas.Width() && y >= 0 && y < canvas.Height();
    if (inside == state.title_bar.WindowFullScreenPushed)
        return;
    state.title_bar.WindowFullScreenPushed = inside;
    canvas.Invalidate();
}

void MainWindow::WindowFullScreen_MouseUp(int x, int y)
{
    auto& canvas = control_as<fw::Control>("WindowFullScreen");
    const bool was_pushed = state.title_bar.WindowFullScreenPushed;
    state.title_bar.WindowFullScreenHover = x >= 0 && x < canvas.Width() && y >= 0 && y < canvas.Height();
    state.title_bar.WindowFullScreenPushed = false;
    canvas.Invalidate();
    if (was_pushed)
        MenuFullScreen();
}

void MainWindow::WindowFullScreen_Paint(fw::Graphics& g)
{
    const auto& canvas = control_as<fw::Control>("WindowFullScreen");
    const bool pushed = state.title_bar.WindowFullScreenPushed;
    if (canvas.Width() > 16) {
        g.DrawPicture(artwork::full_screen_close_image(), 0, 0, 21, 16, pushed ? 21 : 0, 0, 21, 16);
        return;
    }
    int frame = 0;
    if (pushed)
        frame = 48;
    else if (state.activity.WindowActivated)
        frame = state.title_bar.WindowFullScreenHover ? 32 : 16;
    g.DrawPicture(artwork::full_screen_image(), 0, 0, 16, 15, frame, 0, 16, 15);
}

}
