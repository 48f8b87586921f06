#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// Playback controls and the action menu: the handlers of the controls that belong to it.

void MainWindow::ToolbarContextualCanvas_Open()
{
    // FIXME: later
}

void MainWindow::ToolbarContextualCanvas_Scrub()
{
    // FIXME: later
}

void MainWindow::ToolbarComingUpCanvas_Open()
{
    // FIXME: later
}

void MainWindow::ToolbarComingUpCanvas_Scrub()
{
    // FIXME: later
}

bool MainWindow::WatchCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::VolumeSlider_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::VolumeSlider_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::MovieCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MovieCanvas_GotFocus()
{
    // FIXME: later
}

void MainWindow::ToolbarRewindCanvas_Action()
{
    // FIXME: later
}

void MainWindow::ToolbarRewindCanvas_Open()
{
    // FIXME: later
}

void MainWindow::ToolbarRewindCanvas_Scrub()
{
    // FIXME: later
}

void MainWindow::ToolbarPlayCanvas_Action()
{
    // FIXME: later
}

void MainWindow::ToolbarFastForwardCanvas_Action()
{
    // FIXME: later
}

void MainWindow::ToolbarFastForwardCanvas_Open()
{
    // FIXME: later
}

void MainWindow::ToolbarFastForwardCanvas_Scrub()
{
    // FIXME: later
}

void MainWindow::MovieTimeText_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

bool MainWindow::MovieTimeText_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MoviePlayer1_Stop()
{
    // FIXME: later
}

void MainWindow::MoviePlayer1_Play()
{
    // FIXME: later
}

bool MainWindow::SliderBackground_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SliderBackground_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::SliderBackground_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::SliderBackground_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::SliderBackground_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

void MainWindow::MovieOverlayCanvas_MouseEnter()
{
    // FIXME: later
}

bool MainWindow::MovieOverlayCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::MovieOverlayCanvas_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::HorizontalScrollOverlay_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::HorizontalScrollOverlay_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::HorizontalScrollOverlay_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

void MainWindow::HorizontalScrollTimer_Action()
{
    // FIXME: later
}

bool MainWindow::Event_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

}
