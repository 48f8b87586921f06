#include "ui/toolkit/canvases/IconCanvas.h"

#include "framework/image/ThemeIcon.h"

namespace movarn::ui {

namespace {

constexpr int icon_size = 64;

}

IconCanvas::IconCanvas()
{
    SetAcceptFocus(false);
}

void IconCanvas::Event_Open()
{
    SetBackdrop(fw::ThemeIcon({ "movarn", "video-x-generic", "applications-multimedia" }, icon_size));
    FixedCanvas::Event_Open();
}

}
