#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// List view: the handlers of the controls that belong to it.

void MainWindow::HeaderCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::HeaderCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::HeaderCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::HeaderCanvas_Paint(fw::Graphics& g)
{
    UpdateHeaderCanvas2(g, false);
}

void MainWindow::HeaderCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::HeaderCanvas_MouseExit()
{
    // FIXME: later
}

}
