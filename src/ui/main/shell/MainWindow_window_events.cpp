#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The window's own events that its chrome and layout answer.

void MainWindow::Event_Close()
{
    // FIXME: later: the quit sequence runs here, while every control can
    // still be reached by name.
    stop_members();
    leave_services();
    UnifiedWindow::Event_Close();
}

bool MainWindow::Event_CancelClose(bool /*app_quitting*/)
{
    // FIXME: later
    return false;
}

void MainWindow::Event_Resized()
{
    ResizeWindow(false);
    UnifiedWindow::Event_Resized();
}

void MainWindow::Event_Resizing()
{
    ResizeWindow(true);
    UnifiedWindow::Event_Resizing();
}

}
