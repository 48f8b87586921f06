#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/runtime/Timer.h"
#include "ui/toolkit/fields/FocusEditField.h"

#include <algorithm>

namespace movarn::ui {

// The window has no system title bar: a press on its own bars drags it.
// The window manager moves it where it will (so that it snaps and tiles);
// where it refuses, a timer follows the mouse until the button is up,
// keeping the grip offset and never letting the top rise above the
// screen's usable area.

bool MainWindow::startDragging(int mouse_x, int mouse_y)
{
    auto& title_bar = state.title_bar;
    title_bar.LastUnifiedTopMouseClick = now_seconds();
    title_bar.LastUnifiedTopMousePos_x = mouse_x;
    title_bar.LastUnifiedTopMousePos_y = mouse_y;
    title_bar.LastUnifiedTop_x = Left();
    title_bar.LastUnifiedTop_y = Top();
    if (start_system_move())
        return false;
    member_as<fw::Timer>("DragTimer").SetMode(fw::TimerMode::Multiple);
    return true;
}

void MainWindow::DragTimer_Action()
{
    if (!fw::System::MouseDown())
        member_as<fw::Timer>("DragTimer").SetMode(fw::TimerMode::Off);
    const auto& title_bar = state.title_bar;
    const fw::ScreenInfo screen = fw::Screen(withinScreen());
    const int left = fw::System::MouseX() - (title_bar.LastUnifiedTopMousePos_x - title_bar.LastUnifiedTop_x);
    const int wanted_top = fw::System::MouseY() - (title_bar.LastUnifiedTopMousePos_y - title_bar.LastUnifiedTop_y);
    SetLeft(left);
    SetTop(std::max(wanted_top, screen.AvailableTop + titleBarHeight));
}

int MainWindow::withinScreen() const
{
    const int left = Left();
    const int top = Top() - titleBarHeight;
    const int right = left + Width();
    const int bottom = Top() + Height();
    double best = 0;
    int answer = 0;
    for (int index = 0; index < fw::ScreenCount(); ++index) {
        const fw::ScreenInfo screen = fw::Screen(index);
        const int overlap_width = std::min(screen.Left + screen.Width, right) - std::max(screen.Left, left);
        const int overlap_height = std::min(screen.Top + screen.Height, bottom) - std::max(screen.Top, top);
        const double area
            = overlap_width > 0 && overlap_height > 0 ? static_cast<double>(overlap_width) * overlap_height : 0.0;
        if (area >= best) {
            best = area;
            answer = index;
        }
    }
    return answer;
}

}
