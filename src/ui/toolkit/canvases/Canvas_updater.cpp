#include "ui/toolkit/canvases/Canvas_updater.h"

#include "ui/toolkit/CurrentPage.h"

namespace movarn::ui {

namespace {

constexpr int width_slack = 100;

}

void Canvas_updater::update()
{
    if (!Visible() || !on_current_page(*this))
        return;
    const int width = Width();
    const int height = Height();
    // A picture lower than the canvas would leave its bottom undrawn.
    const bool fits = back_pic && !(back_pic.Width() < width) && !(width < back_pic.Width() - width_slack)
        && !(back_pic.Height() < height);
    if (!fits)
        back_pic = fw::NewPicture(width + width_slack, height, 32);
    Event_Update(back_pic);
    SetBackdrop(back_pic);
}

void Canvas_updater::Event_Paint(fw::Graphics&)
{
    // The backdrop is the whole content.
}

void Canvas_updater::Event_Update(fw::Picture& picture)
{
    Update(picture);
}

}
