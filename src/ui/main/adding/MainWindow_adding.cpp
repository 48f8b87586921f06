#include "ui/main/MainWindow.h"

#include "framework/net/HTTPSocket.h"

namespace movarn::ui {

// Adding videos and online addresses: the handlers of the controls that belong to it.

void MainWindow::URLSocket1_Error(std::int32_t /*code*/)
{
    // FIXME: later
}

void MainWindow::URLSocket1_PageReceived(const std::string& /*url*/, std::int32_t /*httpStatus*/, const fw::InternetHeaders& /*headers*/, const std::string& /*content*/)
{
    // FIXME: later
}

void MainWindow::ThumbnailSocket_PageReceived(const std::string& /*url*/, std::int32_t /*httpStatus*/, const fw::InternetHeaders& /*headers*/, const std::string& /*content*/)
{
    // FIXME: later
}

void MainWindow::ThumbnailSocket_Error(std::int32_t /*code*/)
{
    // FIXME: later
}

bool MainWindow::OnlineField_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

}
