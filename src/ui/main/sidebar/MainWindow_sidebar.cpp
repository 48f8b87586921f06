#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// Sidebar interaction: the handlers of the controls that belong to it.

void MainWindow::ListBox1_Change()
{
    // FIXME: later
}

bool MainWindow::ListBox1_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ListBox1_Updated()
{
    // FIXME: later
}

void MainWindow::ListBox1_MouseEnter()
{
    // FIXME: later
}

void MainWindow::ListBox1_MouseExit()
{
    // FIXME: later
}

bool MainWindow::ScrollBar2_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ScrollBar2_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::ScrollBar2_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::ScrollBar3_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ScrollBar3_ValueChanged()
{
    // FIXME: later
}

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
