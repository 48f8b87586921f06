#include "ui/toolkit/controls/iOSButton.h"

#include "core/TextWidthMeasure.h"
#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/controls/SlicedArt.h"
#include "util/TextFitting.h"

#include <utility>

namespace movarn::ui {

namespace {

constexpr int text_size = 11;
constexpr int body_height = 24;
constexpr int pointed_end_width = 12;
// The pointed end is columns 0 to 11, the rounded one 12 to 23.
constexpr StripSlices pointed_slices { 0, pointed_end_width, 20, 5 };
constexpr StripSlices rounded_slices { 12, pointed_end_width, 20, 5 };
constexpr fw::Color black { 0, 0, 0 };
constexpr fw::Color white { 255, 255, 255 };
// A mask level above this is transparent.
constexpr int transparent_above = 50;

}

void iOSButton::set_caption(std::string text)
{
    caption2 = std::move(text);
    const double width = core::text_width_measure().string_width(caption2, text_size, false);
    SetWidth(fw::saturating_cast<int>(width + (isCancel ? 23 : 20)));
    repaint();
}

void iOSButton::set_backColor(fw::Color color)
{
    back_color = color;
    repaint();
}

void iOSButton::activate()
{
    activated2 = true;
    repaint();
}

void iOSButton::deactivate()
{
    activated2 = false;
    repaint();
}

void iOSButton::eventPaint(fw::Graphics& g, int x, int y)
{
    const int width = Width();
    const int height = Height();
    fw::Color body = activated2 ? back_color : Colors::disabled(back_color);
    if (pushed)
        body = Colors::covered(back_color, black, 220);
    fw::Graphics& fill = iOSButtonFillImage.Graphics();
    fill.SetUseOldRenderer(true);
    fill.SetForeColor(body);
    fill.FillRect(0, 0, iOSButtonFillImage.Width(), iOSButtonFillImage.Height());

    const StripSlices& slices = isCancel ? pointed_slices : rounded_slices;
    g.SetUseOldRenderer(true);
    draw_strip(g, iOSButtonFillImage, x, y, width, body_height, slices);
    draw_strip(g, artwork::iOSButtonCoverImageYosemite(), x, y, width, body_height, slices);

    g.SetTextSize(text_size);
    g.SetUseOldRenderer(false);
    const std::string shown = Variables::TruncateCenterOfString(caption2, text_size, width - 9, g.Bold());
    const double shown_width = g.StringWidth(shown);
    const int left = isCancel ? centred_left(width - 3, shown_width, x + 3) : centred_left(width, shown_width, x);
    const double baseline = y + height / 2.0 + g.TextHeight() / 3.0;
    fw::Color shadow = Colors::covered(back_color, black, 215);
    if (!activated2)
        shadow = Colors::disabled(shadow);
    g.SetForeColor(shadow);
    g.DrawString(shown, left, fw::saturating_cast<int>(baseline + 1));
    g.SetForeColor(activated2 ? white : Colors::disabled(white));
    g.DrawString(shown, left, fw::saturating_cast<int>(baseline));
}

void iOSButton::push()
{
    pushed = true;
    Refresh();
    Event_Action();
    pushed = false;
    Refresh();
}

bool iOSButton::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (beside_the_point(x, y))
        return false;
    pushed = true;
    Refresh();
    return true;
}

void iOSButton::Event_MouseDrag(int x, int y)
{
    const bool inside = x >= 0 && x < Width() && y >= 0 && y < Height() && !beside_the_point(x, y);
    if (inside == pushed)
        return;
    pushed = inside;
    Refresh();
}

void iOSButton::Event_MouseUp(int, int)
{
    if (pushed)
        Event_Action();
    pushed = false;
    Refresh();
}

void iOSButton::Event_Open()
{
    const fw::Picture shape = artwork::iOSButtonFillMask();
    iOSButtonFillImage = fw::NewPicture(shape.Width(), shape.Height(), 32);
    iOSButtonFillImage.Graphics().SetUseOldRenderer(true);
    fw::Graphics& mask = iOSButtonFillImage.Mask().Graphics();
    mask.SetUseOldRenderer(true);
    mask.DrawPicture(shape, 0, 0);
    pushed = false;
    back_color = fw::grey(180);
}

void iOSButton::Event_Paint(fw::Graphics& g)
{
    eventPaint(g, 0, 0);
}

void iOSButton::Event_Action()
{
    Action();
}

bool iOSButton::beside_the_point(int x, int y) const
{
    if (!isCancel || !iOSButtonFillImage)
        return false;
    if (x < 0 || x >= pointed_end_width || y < 0 || y >= iOSButtonFillImage.Height())
        return false;
    return iOSButtonFillImage.Mask().Pixel(x, y).red > transparent_above;
}

void iOSButton::repaint()
{
    if (Visible())
        Refresh();
}

}
