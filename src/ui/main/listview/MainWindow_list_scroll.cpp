#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The list's horizontal scroll bar and the header's wheel.

bool MainWindow::ScrollBar4_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ScrollBar4_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::ScrollBar4_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::HeaderCanvas_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

}
