#include "ui/main/MainWindow.h"

#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "ui/main/browser/ThumbnailResize.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/fields/FocusEditField.h"


namespace movarn::ui {

// The thumbnail size slider and the live resize that eases the thumbnails
// between the slider's exact size (knob held) and the size that fills each
// row (knob let go).

namespace {

double now_in_seconds()
{
    return fw::Microseconds() / 1'000'000.0;
}

}

bool MainWindow::MainSlider_MouseDown(int /*x*/, int /*y*/)
{
    // The slider takes its presses itself and never raises this event.
    return false;
}

void MainWindow::MainSlider_ValueChanged()
{
    redraw_for_thumbnail_size();
}

bool MainWindow::MainSlider_MouseWheel(int /*x*/, int /*y*/, int deltaX, int deltaY)
{
    if (!noDialogsOpen() || !state.activity.WindowActivated)
        return true;
    if (NameField2().hasFocus && state.editing.InlineEditMovie)
        return true;
    auto& slider = control_as<GraySlider>("MainSlider");
    slider.setValue(slider.getValue() + thumbnail_size_wheel_step(deltaX, deltaY));
    return true;
}

void MainWindow::MainSlider_Pushed()
{
    if (Variables::state().ViewType != 0)
        return;
    auto& browser = state.browser;
    browser.ThumbnailResizeDown = true;
    browser.ThumbnailResizeStartTime = resize_start_for_press(now_in_seconds(), browser.ThumbnailResizeRatio);
    member_as<fw::Timer>("ThumbnailResizeTimer").SetMode(fw::TimerMode::Multiple);
}

void MainWindow::MainSlider_Released()
{
    if (Variables::state().ViewType != 0)
        return;
    auto& browser = state.browser;
    browser.ThumbnailResizeDown = false;
    browser.ThumbnailResizeStartTime = resize_start_for_release(now_in_seconds(), browser.ThumbnailResizeRatio);
    member_as<fw::Timer>("ThumbnailResizeTimer").SetMode(fw::TimerMode::Multiple);
}

void MainWindow::ThumbnailResizeTimer_Action()
{
    auto& browser = state.browser;
    if (browser.MainCanvasDragging)
        return;
    auto& timer = member_as<fw::Timer>("ThumbnailResizeTimer");
    if (Variables::state().ViewType != 0) {
        browser.ThumbnailResizeRatio = 1.0;
        timer.SetMode(fw::TimerMode::Off);
        return;
    }
    const ResizeStep step
        = thumbnail_resize_step(now_in_seconds(), browser.ThumbnailResizeStartTime, browser.ThumbnailResizeDown);
    browser.ThumbnailResizeRatio = step.ratio;
    if (step.finished)
        timer.SetMode(fw::TimerMode::Off);
    redraw_for_thumbnail_size();
}

void MainWindow::redraw_for_thumbnail_size()
{
    if (!Variables::state().MainWinOpen)
        return;
    layout_services().ClearDrawPictures();
    if (state.browser.CanUpdate) {
        state.browser.ScaleScroll = "yes";
        DrawMovies();
    }
}

}
