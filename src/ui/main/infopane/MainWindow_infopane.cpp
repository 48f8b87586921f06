#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Info pane display: the handlers of the controls that belong to it.

void MainWindow::InfoSwitchTimer_Action()
{
    // FIXME: later
}

void MainWindow::InfoCanvas_Action()
{
    // FIXME: later
}

bool MainWindow::InfoScrollBar_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::InfoScrollBar_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::InfoScrollBar_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::UpdateMoviesInfo()
{
    // FIXME: later
}

void MainWindow::UpdateInfoPaneHelpTag()
{
    // FIXME: later
}

}
