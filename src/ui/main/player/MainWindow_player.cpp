#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Video player: the handlers of the controls that belong to it.

void MainWindow::MovieTimer_Action()
{
    // FIXME: later
}

bool MainWindow::BackRect_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::LoadNextTimer_Action()
{
    // FIXME: later
}

void MainWindow::MySocket_ReceiveProgress(std::int32_t /*bytesReceived*/, std::int32_t /*totalBytes*/, const std::string& /*newData*/)
{
    // FIXME: later
}

void MainWindow::WebMovieCalculator_Action()
{
    // FIXME: later
}

void MainWindow::MoviePlayer_timer_Action()
{
    // FIXME: later
}

}
