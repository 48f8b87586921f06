#include "ui/main/MainWindow.h"

namespace movarn::ui {

// The browser canvas's keys.

bool MainWindow::MainCanvas_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

}
