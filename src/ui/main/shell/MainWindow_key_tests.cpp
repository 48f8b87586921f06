#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "framework/gui/Keys.h"
#include "framework/runtime/Timer.h"

namespace movarn::ui {

// The key tests every key handler of the program classifies keys with, and
// the one-shot redraw after a menu closed.

bool MainWindow::KeyAllowed(std::string_view key)
{
    if (fw::Keyboard::AsyncCommandKey() || key.empty())
        return false;
    return static_cast<unsigned char>(key.front()) >= 32;
}

bool MainWindow::ReturnKeyPressed(std::string_view key)
{
    return key == fw::keys::Return || key == fw::keys::Enter;
}

bool MainWindow::DeleteKeyPressed(std::string_view key)
{
    return key == fw::keys::Backspace || key == fw::keys::Delete;
}

void MainWindow::RedrawTimer_Action()
{
    Refresh();
    member_as<fw::Timer>("RedrawTimer").SetMode(fw::TimerMode::Off);
}

}
