#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Full screen and zoom: the handlers of the controls that belong to it.

void MainWindow::FullScreenMouseTimer_Action()
{
    // FIXME: later
}

void MainWindow::FullScreenSlideTimer_Action()
{
    // FIXME: later
}

void MainWindow::ZoomTimer_Action()
{
    // FIXME: later
}

bool MainWindow::FullScreenCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

}
