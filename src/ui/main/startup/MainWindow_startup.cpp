#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Start-up and shutdown: the handlers of the controls that belong to it.

void MainWindow::OpenTimer_Action()
{
    // FIXME: later
}

void MainWindow::Event_Open()
{
    // FIXME: later
}

}
