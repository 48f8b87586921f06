#include "ui/toolkit/fields/FakeFocusRing.h"

#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "util/HelperState.h"

namespace movarn::ui {

namespace {

constexpr int p = FakeFocusRing::piece;

// The picture as a frame of 7-pixel pieces over w x h: corners as they
// are, the edges stretched from the column and the row at offset 7.
void draw_frame(fw::Graphics& g, const fw::Picture& picture, int w, int h)
{
    if (!picture)
        return;
    const int pw = picture.Width();
    const int ph = picture.Height();
    g.DrawPicture(picture, 0, 0, p, p, 0, 0, p, p);
    g.DrawPicture(picture, p, 0, w - 2 * p, p, p, 0, 1, p);
    g.DrawPicture(picture, w - p, 0, p, p, pw - p, 0, p, p);
    g.DrawPicture(picture, 0, p, p, h - 2 * p, 0, p, p, 1);
    g.DrawPicture(picture, w - p, p, p, h - 2 * p, p, p, p, 1);
    g.DrawPicture(picture, 0, h - p, p, p, 0, ph - p, p, p);
    g.DrawPicture(picture, p, h - p, w - 2 * p, p, p, ph - p, 1, p);
    g.DrawPicture(picture, w - p, h - p, p, p, pw - p, ph - p, p, p);
}

}

void FakeFocusRing::Event_Open()
{
    hasMask = true;
    UpdateCanvas::Event_Open();
}

void FakeFocusRing::Event_PaintContent(fw::Graphics& g)
{
    g.SetUseOldRenderer(true);
    draw_frame(g, Variables::helpers().AppleGraphite ? artwork::FocusRingGraphite() : artwork::FocusRingBlue(), Width(), Height());
}

void FakeFocusRing::Event_PaintMask()
{
    fw::Graphics& m = back_pic.Mask().Graphics();
    m.SetUseOldRenderer(true);
    draw_frame(m, artwork::FocusRingMask(), Width(), Height());
    m.SetForeColor(fw::Color { 255, 255, 255 });
    m.FillRect(p, p, Width() - 2 * p, Height() - 2 * p);
}

}
