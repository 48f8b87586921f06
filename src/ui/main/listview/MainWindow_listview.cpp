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

bool MainWindow::HeaderCanvas_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::HeaderCanvas_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

void MainWindow::HeaderCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::HeaderCanvas_MouseExit()
{
    // FIXME: later
}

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

void MainWindow::ResizeHeaderCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::ResizeHeaderCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ResizeHeaderCanvas_MouseExit()
{
    // FIXME: later
}

void MainWindow::ResizeHeaderCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::ResizeHeaderCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

}
