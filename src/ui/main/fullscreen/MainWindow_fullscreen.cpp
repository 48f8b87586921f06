#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Full screen and zoom: the handlers of the controls that belong to it.

void MainWindow::FullScreenMouseTimer_Action()
{
    // FIXME: later
}

void MainWindow::FullScreenSlideTimer_Action()
{
    // FIXME: later
}

}
