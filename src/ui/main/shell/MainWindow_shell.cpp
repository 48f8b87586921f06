#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

namespace movarn::ui {

// Window chrome, layout and the overlay panel: the handlers of the controls that belong to it.

void MainWindow::ScrollTimer_Action()
{
    // FIXME: later
}

void MainWindow::SheetCloseTimer_Action()
{
    // FIXME: later
}

bool MainWindow::UnifiedBottomOverlay_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::UnifiedBottomOverlay_Update(fw::Picture& /*picture*/)
{
    // FIXME: later
}

bool MainWindow::UnifiedBottomOverlay_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::UnifiedTopOverlay_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::UnifiedTopOverlay_Update(fw::Picture& /*picture*/)
{
    // FIXME: later
}

bool MainWindow::UnifiedTopOverlay_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

}
