#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "model/ModelState.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace movarn::ui {

// Window chrome, layout and the overlay panel: the handlers of the controls that belong to it.

void MainWindow::ScrollTimer_Action()
{
    // FIXME: later
}

// A closed sheet's overlay fades out; once it is gone the menu bar serves
// the window again.
void MainWindow::SheetCloseTimer_Action()
{
    if (state.overlay.OverlayOpacity == 255 && state.overlay.OverlayFadingIn)
        HideOverlay();
    if (state.overlay.OverlayOpacity != 0)
        return;
    WindowManager::state().RenameWindow_open = false;
    carbon_menu_bar().setDelegate(MenuBar1());
    member_as<fw::Timer>("SheetCloseTimer").SetMode(fw::TimerMode::Off);
    // FIXME: later: after a search for missing files (SheetCloseSource 5),
    // the file report of the videos still missing or the "found files"
    // message; the file problem report of the finished work.
    Variables::state().finding_movies.clear();
    // FIXME: later: videos opened from the file manager (SheetCloseSource 2)
    // play once imported, when the program's own player plays them.
    state.overlay.SheetCloseSource = -1;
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
