#include "ui/toolkit/canvases/UpdateCanvas.h"

#include "framework/gui/Graphics.h"

namespace movarn::ui {

void UpdateCanvas::update()
{
    needs_update = true;
    Invalidate();
}

void UpdateCanvas::poll()
{
    Event_Poll();
}

bool UpdateCanvas::handleKeyPress(const std::string& key)
{
    return Event_KeyDown(key);
}

void UpdateCanvas::Event_Open()
{
    // The owner's settings apply to the first drawing.
    FocusCanvas::Event_Open();
    needs_update = true;
}

void UpdateCanvas::Event_Paint(fw::Graphics& g)
{
    const int width = Width();
    const int height = Height();
    if (needs_update) {
        keep_or_replace_back_picture();
        Event_PaintContent(back_pic.Graphics());
        if (hasMask)
            Event_PaintMask();
    }
    if (back_pic) {
        g.SetUseOldRenderer(true);
        g.DrawPicture(back_pic, 0, 0, width, height, 0, 0, width, height);
    }
    needs_update = false;
}

void UpdateCanvas::Event_PaintContent(fw::Graphics& g)
{
    Paint(g);
}

void UpdateCanvas::Event_PaintMask()
{
    if (PaintMask)
        PaintMask(back_pic.Mask().Graphics());
}

void UpdateCanvas::Event_Poll()
{
    Poll();
}

void UpdateCanvas::keep_or_replace_back_picture()
{
    const int width = Width();
    const int height = Height();
    const bool fits = back_pic
        && !(back_pic.Width() < width) && !(width < back_pic.Width() - width_alloc)
        && !(back_pic.Height() < height) && !(height < back_pic.Height() - height_alloc);
    if (!fits)
        back_pic = fw::NewPicture(width + width_alloc, height + height_alloc, bit_depth);
}

}
