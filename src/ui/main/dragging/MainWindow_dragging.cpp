#include "ui/main/MainWindow.h"

namespace movarn::ui {

// Dragging videos and dropping on the sidebar: the handlers of the controls that belong to it.

void MainWindow::DragAndDropTimer_Action()
{
    // FIXME: later
}

void MainWindow::DraggedTimer_Action()
{
    // FIXME: later
}

}
