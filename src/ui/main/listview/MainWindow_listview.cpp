#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "ui/main/listview/ColumnLayout.h"

namespace movarn::ui {

// List view: the handlers of the controls that belong to it.

void MainWindow::HeaderCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::HeaderCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::HeaderCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::HeaderCanvas_Paint(fw::Graphics& g)
{
    place_resize_handles();
    UpdateHeaderCanvas2(g, false);
}

void MainWindow::HeaderCanvas_MouseEnter()
{
    set_resize_handles_top(control_as<fw::Control>("HeaderCanvas").Top());
}

void MainWindow::HeaderCanvas_MouseExit()
{
    set_resize_handles_top(kParkedHandle);
}

}
