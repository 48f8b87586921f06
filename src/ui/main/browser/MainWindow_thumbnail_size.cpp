#include "ui/main/MainWindow.h"

#include "framework/runtime/Timer.h"
#include "ui/toolkit/controls/GraySlider.h"

namespace movarn::ui {

void MainWindow::SetThumbnailSize(std::int32_t size)
{
    state.browser.ThumbnailResizeRatio = 1.0;
    member_as<fw::Timer>("ThumbnailResizeTimer").SetMode(fw::TimerMode::Off);
    control_as<GraySlider>("MainSlider").setValue(size);
}

}
