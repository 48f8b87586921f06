#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

// The view switch and the thumbnail size slider.

bool MainWindow::ViewCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
}

void MainWindow::ViewCanvas_MouseDrag(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ViewCanvas_MouseUp(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ViewCanvas_MouseMove(int /*x*/, int /*y*/)
{
    // FIXME: later
}

void MainWindow::ViewCanvas_Paint(fw::Graphics& /*g*/)
{
    // FIXME: later
}

bool MainWindow::MainSlider_MouseDown(int /*x*/, int /*y*/)
{
    // FIXME: later
    return false;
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

void MainWindow::MainSlider_Pushed()
{
    // FIXME: later
}

void MainWindow::MainSlider_Released()
{
    // FIXME: later
}

void MainWindow::ThumbnailResizeTimer_Action()
{
    // FIXME: later
}

}
