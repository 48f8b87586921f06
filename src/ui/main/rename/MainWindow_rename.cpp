#include "ui/main/MainWindow.h"

#include "ui/toolkit/fields/FakeComboBox.h"

namespace movarn::ui {

// Batch rename: the handlers of the controls that belong to it.

void MainWindow::BatchButton_Action()
{
    // FIXME: later
}

bool MainWindow::BatchButton_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::RenameRemove_Action()
{
    // FIXME: later
}

void MainWindow::RenameAdd_Action()
{
    // FIXME: later
}

void MainWindow::RenameField_Open()
{
    // FIXME: later
}

int MainWindow::RenameField_DataCountProvider()
{
    // FIXME: later
    return 0;
}

void MainWindow::RenameField_DataItemProvider(int /*index*/, ui::FakeComboBox_MenuItem& /*item*/)
{
    // FIXME: later
}

void MainWindow::RenameField_ShowingMenu()
{
    // FIXME: later
}

bool MainWindow::RenameField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::RenameField_TextChange()
{
    // FIXME: later
}

void MainWindow::ResizeRenamer()
{
    // FIXME: later
}

void MainWindow::BatchRenameVideos()
{
    // FIXME: later
}

}
