#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Inline editors and the info pane fields: the handlers of the controls that belong to it.

void MainWindow::SelectForEditingTimer_Action()
{
    // FIXME: later
}

void MainWindow::InfoRect_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::InfoRect_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::InfoRect_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::InfoRect_MouseExit()
{
    // FIXME: later
}

bool MainWindow::InfoRect_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::InfoRect_MouseEnter()
{
    // FIXME: later
}

bool MainWindow::NameField_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::NameField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::NameField_TextChange()
{
    // FIXME: later
}

void MainWindow::NameField_LostFocus()
{
    // FIXME: later
}

void MainWindow::NameField_GotFocus()
{
    // FIXME: later
}

void MainWindow::NameField_Open()
{
    // FIXME: later
}

bool MainWindow::DateField2_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::DateField2_LostFocus()
{
    // FIXME: later
}

void MainWindow::DateField2_GotFocus()
{
    // FIXME: later
}

bool MainWindow::DateField2_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::DateField2_Open()
{
    // FIXME: later
}

void MainWindow::InfoOverlayCatch_MouseExit()
{
    // FIXME: later
}

void MainWindow::InfoOverlayCatch_MouseEnter()
{
    // FIXME: later
}

bool MainWindow::InfoOverlayCatch_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ResizeCanvas_MouseExit()
{
    // FIXME: later
}

void MainWindow::ResizeCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::ResizeCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ResizeCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::ResizeCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

}
