#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// Browser canvas input and painting: the handlers of the controls that belong to it.

void MainWindow::HelpTagTimer_Action()
{
    // FIXME: later
}

void MainWindow::MainSlider_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::MainSlider_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MainSlider_Released()
{
    // FIXME: later
}

void MainWindow::MainSlider_Pushed()
{
    // FIXME: later
}

bool MainWindow::MainSlider_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::ScrollBar1_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ScrollBar1_ValueChanged()
{
    // FIXME: later
}

bool MainWindow::ScrollBar1_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MainCanvas_LostFocus()
{
    // FIXME: later
}

void MainWindow::MainCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::MainCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MainCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::MainCanvas_GotFocus()
{
    // FIXME: later
}

bool MainWindow::MainCanvas_KeyDown(const std::string& /*key*/)
{
    // FIXME: later
    return false;
}

bool MainWindow::MainCanvas_MouseWheel(int /*x*/, int /*y*/, int /*deltaX*/, int /*deltaY*/)
{
    // FIXME: later
    return false;
}

void MainWindow::MainCanvas_MouseEnter()
{
    // FIXME: later
}

void MainWindow::MainCanvas_MouseExit()
{
    // FIXME: later
}

void MainWindow::ViewCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ViewCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ViewCanvas_MouseMove(int /*x*/, int /*y*/)
{
    // FIXME: later
}

bool MainWindow::ViewCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ViewCanvas_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

void MainWindow::ThumbnailResizeTimer_Action()
{
    // FIXME: later
}

}
