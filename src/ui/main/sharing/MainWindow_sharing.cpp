#include "ui/main/MainWindow.h"

#include "framework/files/FolderItem.h"

namespace movarn::ui {

// Library sharing: the handlers of the controls that belong to it.

void MainWindow::MessageHandler1_IP_Connected(std::int32_t /*peer*/)
{
    // FIXME: later
}

void MainWindow::MessageHandler1_IP_Disconnected(std::int32_t /*peer*/)
{
    // FIXME: later
}

void MainWindow::MessageHandler1_HandleMessage(std::string& /*message*/, std::int32_t /*peer*/)
{
    // FIXME: later
}

void MainWindow::MessageHandler1_Poll(std::int32_t /*peer*/, std::int32_t /*kind*/, std::string& /*message*/)
{
    // FIXME: later
}

void MainWindow::MessageHandler1_HandleRawMessage(std::string& /*message*/, std::int32_t /*peer*/)
{
    // FIXME: later
}

void MainWindow::MessageHandler1_HandleMessage_Sync(std::string& /*message*/, std::int32_t /*peer*/)
{
    // FIXME: later
}

void MainWindow::MessageHandler1_HandleSharingUpdates()
{
    // FIXME: later
}

void MainWindow::SharingBar_SetVisibility(bool /*visible*/)
{
    // FIXME: later
}

void MainWindow::SharingBar_Resized()
{
    // FIXME: later
}

void MainWindow::SharingPopup_SetupCustomMenu(int /*row*/)
{
    // FIXME: later
}

void MainWindow::SharingPopup_HandleCustomMenu(int /*row*/, int /*item*/)
{
    // FIXME: later
}

void MainWindow::SharingPopup_Change()
{
    // FIXME: later
}

void MainWindow::SharingSizeText_Update()
{
    // FIXME: later
}

void MainWindow::SharingOptionsButton_Action()
{
    // FIXME: later
}

void MainWindow::MovieDownloader1_DownloadComplete(const fw::FolderItem& /*file*/)
{
    // FIXME: later
}

void MainWindow::MovieDownloader1_DownloadError()
{
    // FIXME: later
}

void MainWindow::MovieDownloader1_DownloadProgress(std::int32_t /*percent*/)
{
    // FIXME: later
}

void MainWindow::ShareSaveChangesTimer_Action()
{
    // FIXME: later
}

bool MainWindow::PasswordField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

void MainWindow::PasswordBox_Action()
{
    // FIXME: later
}

void MainWindow::start_update_changes()
{
    // FIXME: later
}

}
