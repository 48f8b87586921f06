#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "ui/toolkit/fields/FakeComboBox.h"

namespace movarn::ui {

// Metadata fields, notes and ratings: the handlers of the controls that belong to it.

bool MainWindow::MetaDataField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

int MainWindow::MetaDataField_DataCountProvider()
{
    // FIXME: later
    return 0;
}

void MainWindow::MetaDataField_DataItemProvider(int /*index*/, ui::FakeComboBox_MenuItem& /*item*/)
{
    // FIXME: later
}

void MainWindow::MetaDataField_GotFocus()
{
    // FIXME: later
}

void MainWindow::MetaDataField_LostFocus()
{
    // FIXME: later
}

void MainWindow::MetaDataField_Open()
{
    // FIXME: later
}

void MainWindow::MetaDataField_ShowingMenu()
{
    // FIXME: later
}

void MainWindow::MetaDataField_TextChange()
{
    // FIXME: later
}

void MainWindow::MetaDataField_HidingMenu()
{
    // FIXME: later
}

bool MainWindow::MetaDataField_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::MetaDataFieldButton_DrawActive(fw::Graphics& /*g*/, fw::Graphics& /*mask*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::MetaDataFieldButton_DrawInactive(fw::Graphics& /*g*/, fw::Graphics& /*mask*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::MetaDataFieldButton_DrawOpened(fw::Graphics& /*g*/, fw::Graphics& /*mask*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MetaDataFieldButton_Open()
{
    // FIXME: later
}

void MainWindow::NotesField_SelChange()
{
    // FIXME: later
}

bool MainWindow::NotesField_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::NotesField_LostFocus()
{
    // FIXME: later
}

void MainWindow::NotesField_GotFocus()
{
    // FIXME: later
}

void MainWindow::NotesField_TextChange()
{
    // FIXME: later
}

bool MainWindow::NotesField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::NotesField_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::NotesField_Open()
{
    // FIXME: later
}

void MainWindow::NotesScrollBar_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::NotesScrollBar_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::NotesScrollBar_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

}
