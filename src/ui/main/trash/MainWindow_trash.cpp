#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Trash, duplicates, missing and unsupported files: the handlers of the controls that belong to it.

void MainWindow::RemoveCanvas_Action()
{
    // FIXME: later
}

void MainWindow::TrashBar_SetVisibility(bool /*visible*/)
{
    // FIXME: later
}

void MainWindow::TrashBar_Resized()
{
    // FIXME: later
}

void MainWindow::PutBackButton_Open()
{
    // FIXME: later
}

void MainWindow::PutBackButton_Action()
{
    // FIXME: later
}

void MainWindow::EmptyTrashButton_Open()
{
    // FIXME: later
}

void MainWindow::EmptyTrashButton_Action()
{
    // FIXME: later
}

void MainWindow::DuplicatesBar_SetVisibility(bool /*visible*/)
{
    // FIXME: later
}

void MainWindow::DuplicatesBar_Resized()
{
    // FIXME: later
}

void MainWindow::ShowInFinderButton_Open()
{
    // FIXME: later
}

void MainWindow::ShowInFinderButton_Action()
{
    // FIXME: later
}

void MainWindow::MissingBar_SetVisibility(bool /*visible*/)
{
    // FIXME: later
}

void MainWindow::MissingBar_Resized()
{
    // FIXME: later
}

void MainWindow::FindFilesButton_Open()
{
    // FIXME: later
}

void MainWindow::FindFilesButton_Action()
{
    // FIXME: later
}

void MainWindow::UnsupportedBar_SetVisibility(bool /*visible*/)
{
    // FIXME: later
}

void MainWindow::UnsupportedBar_Resized()
{
    // FIXME: later
}

void MainWindow::UnsupportedText2_MouseEnter()
{
    // FIXME: later
}

void MainWindow::UnsupportedText2_MouseExit()
{
    // FIXME: later
}

bool MainWindow::UnsupportedText2_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SetThumbnailButton_Open()
{
    // FIXME: later
}

void MainWindow::SetThumbnailButton_Action()
{
    // FIXME: later
}

void MainWindow::CleanUpButton_Open()
{
    // FIXME: later
}

void MainWindow::CleanUpButton_Action()
{
    // FIXME: later
}

void MainWindow::CleanUpThread_Run()
{
    // FIXME: later
}

void MainWindow::CleanUpTimer_Action()
{
    // FIXME: later
}

}
