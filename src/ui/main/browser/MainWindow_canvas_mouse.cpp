#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The browser canvas's mouse, wheel, focus and redraw handlers, its vertical scroll bar and the help tag timer.

bool MainWindow::MainCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MainCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::MainCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::MainCanvas_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MainCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::MainCanvas_MouseExit()
{
    // FIXME: later
}

void MainWindow::MainCanvas_GotFocus()
{
    // FIXME: later
}

void MainWindow::MainCanvas_LostFocus()
{
    // FIXME: later
}

bool MainWindow::ScrollBar1_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ScrollBar1_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::ScrollBar1_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::HelpTagTimer_Action()
{
    // FIXME: later
}

}
