#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The window's own events that its chrome and layout answer.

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
