#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The list columns' resize handles.

bool MainWindow::ResizeHeaderCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ResizeHeaderCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ResizeHeaderCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ResizeHeaderCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::ResizeHeaderCanvas_MouseExit()
{
    // FIXME: later
}

}
