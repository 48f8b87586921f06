#include "ui/main/MainWindow.h"

#include "framework/net/HTTPSocket.h"

namespace movarn::ui {

// Desktop integration and software update: the handlers of the controls that belong to it.

void MainWindow::MyHTTPSocket_Error(std::int32_t /*code*/)
{
    // FIXME: later
}

void MainWindow::MyHTTPSocket_PageReceived(const std::string& /*url*/, std::int32_t /*httpStatus*/, const fw::InternetHeaders& /*headers*/, const std::string& /*content*/)
{
    // FIXME: later
}

}
