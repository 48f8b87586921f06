#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// Sidebar interaction: the handlers of the controls that belong to it.

void MainWindow::ResizeCanvas2_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::ResizeCanvas2_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ResizeCanvas2_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ResizeCanvas2_MouseExit()
{
    // FIXME: later
}

void MainWindow::ResizeCanvas2_MouseEnter()
{
    // FIXME: later
}

void MainWindow::SidebarShadow_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

}
