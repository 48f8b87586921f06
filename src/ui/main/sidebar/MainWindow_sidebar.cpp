#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// Sidebar interaction: the handlers of the controls that belong to it.

void MainWindow::SidebarTimer_Action()
{
    // FIXME: later
}

void MainWindow::InfoText1_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

bool MainWindow::SidebarPopupFocus_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SidebarPopupFocus_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

void MainWindow::SidebarPopupFocus_MouseEnter()
{
    // FIXME: later
}

void MainWindow::SidebarPopupFocus_MouseExit()
{
    // FIXME: later
}

bool MainWindow::SidebarPopupFocus_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SidebarPopupFocus_Open()
{
    // FIXME: later
}

void MainWindow::SidebarPopupFocus_GotFocus()
{
    // FIXME: later
}

void MainWindow::SidebarPopupFocus_LostFocus()
{
    // FIXME: later
}

void MainWindow::ListBox1_Open()
{
    // FIXME: later
}

void MainWindow::ListBox1_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ListBox1_LostFocus()
{
    // FIXME: later
}

bool MainWindow::ListBox1_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::ListBox1_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ListBox1_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ListBox1_GotFocus()
{
    // FIXME: later
}

bool MainWindow::ListBox1_CellTextPaint(fw::Graphics& /*g*/, int /*row*/, int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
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

void MainWindow::SidebarCloseTimer_Action()
{
    // FIXME: later
}

}
