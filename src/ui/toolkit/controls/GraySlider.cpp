#include "ui/toolkit/controls/GraySlider.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/Artwork.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr std::int32_t let_next_drag_through = -100000;

std::int32_t knob_width()
{
    return artwork::ToolbarScrubberImage().Width();
}

// The piece stretched over width pixels at x, at its own height.
void draw_stretched(fw::Graphics& g, const fw::Picture& piece, int x, int width)
{
    if (width > 0)
        g.DrawPicture(piece, x, 0, width, piece.Height(), 0, 0, piece.Width(), piece.Height());
}

}

void GraySlider::setMaximum(std::int32_t maximum)
{
    if (KnobDown)
        return;
    Maximum = maximum;
    if (Maximum < Value)
        Value = Maximum;
    compute_ratio();
    Refresh();
}

void GraySlider::setValue(std::int32_t value)
{
    if (KnobDown)
        return;
    const std::int32_t old = Value;
    Value = value > Maximum ? Maximum : value < Minimum ? Minimum : value;
    place_knob();
    if (Value != old)
        Event_ValueChanged();
    Invalidate();
}

void GraySlider::setMinimum(std::int32_t minimum)
{
    if (KnobDown)
        return;
    Minimum = minimum;
    if (Value < Minimum)
        Value = Minimum;
    compute_ratio();
    Refresh();
}

void GraySlider::forceSetValue(std::int32_t value)
{
    const std::int32_t old = Value;
    Value = std::min(std::max(value, Minimum), Maximum);
    place_knob();
    if (Value != old) {
        oldValue = old;
        Event_ValueChanged();
    }
    Refresh();
}

void GraySlider::activate()
{
    activated2 = true;
    Invalidate();
}

void GraySlider::deactivate()
{
    activated2 = false;
    Invalidate();
}

void GraySlider::DragSlider(std::int32_t x, std::int32_t)
{
    if (x == previous_x)
        return;
    previous_x = x;
    const std::int32_t half = knob_width() / 2;
    const std::int32_t width = Width();
    std::int32_t centre = x - offset;
    if (centre < half)
        centre = half;
    else if (centre > width - half)
        centre = width - half;
    std::int32_t value = Minimum;
    if (ratio > 0) {
        const double steps = fw::saturating_round<std::int32_t>((centre - half) / ratio);
        value = fw::saturating_cast<std::int32_t>(std::min(std::max(steps + Minimum, double(Minimum)), double(Maximum)));
    }
    if (value != Value)
        forceSetValue(value);
}

bool GraySlider::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (!Enabled() || !activated2)
        return false;
    const std::int32_t kw = knob_width();
    const bool on_knob = leftside < x && x < leftside + kw;
    offset = on_knob ? fw::saturating_cast<std::int32_t>(x - (leftside + kw / 2.0)) : 0;
    Event_Pushed();
    KnobDown = true;
    Refresh();
    if (on_knob) {
        previous_x = x;
    } else {
        previous_x = let_next_drag_through;
        DragSlider(x, y);
    }
    return true;
}

void GraySlider::Event_MouseDrag(int x, int y)
{
    DragSlider(x, y);
}

void GraySlider::Event_MouseUp(int, int)
{
    if (!KnobDown)
        return;
    KnobDown = false;
    Refresh();
    Event_Released();
}

bool GraySlider::Event_KeyDown(const std::string&)
{
    return false;
}

void GraySlider::Event_Paint(fw::Graphics& g)
{
    g.SetUseOldRenderer(true);
    paint_track(g);
    g.DrawPicture(artwork::ToolbarScrubberImage(), leftside, 0);
}

void GraySlider::Event_ValueChanged()
{
    ValueChanged();
}

void GraySlider::Event_Released()
{
    Released();
}

void GraySlider::Event_Pushed()
{
    Pushed();
}

void GraySlider::compute_ratio()
{
    const std::int32_t travel = Width() - knob_width();
    const double range = double(Maximum) - double(Minimum);
    ratio = travel > 0 && range > 0 ? travel / range : 0;
}

void GraySlider::place_knob()
{
    leftside = fw::saturating_cast<std::int32_t>(ratio * (double(Value) - double(Minimum)));
}

void GraySlider::paint_track(fw::Graphics& g) const
{
    using namespace artwork;
    const int width = Width();
    const int left = ToolbarSliderFullLeftImage().Width();
    const int right = ToolbarSliderFullRightImage().Width();
    if (!Enabled()) {
        g.DrawPicture(ToolbarSliderEmptyLeftImage(), 0, 0);
        draw_stretched(g, ToolbarSliderEmptyMiddleImage(), left, width - left - right);
        g.DrawPicture(ToolbarSliderEmptyRightImage(), width - right, 0);
        return;
    }
    g.DrawPicture(ToolbarSliderFullLeftImage(), 0, 0);
    const double range = double(Maximum) - double(Minimum);
    const double filled = range > 0 ? (double(Value) - double(Minimum)) / range : 1;
    if (filled == 1) {
        draw_stretched(g, ToolbarSliderFullMiddleImage(), left, width - left - right);
        g.DrawPicture(ToolbarSliderFullRightImage(), width - right, 0);
        return;
    }
    const fw::Picture turn = ToolbarSliderSwitchImage();
    const fw::Picture empty_right = ToolbarSliderEmptyRightImage();
    const int switch_width = turn.Width();
    const int full = fw::saturating_cast<int>(filled * (width - left - right - switch_width));
    draw_stretched(g, ToolbarSliderFullMiddleImage(), left, full);
    g.DrawPicture(turn, left + full, 0);
    draw_stretched(g, ToolbarSliderEmptyMiddleImage(), left + full + switch_width, width - left - full - switch_width - right);
    g.DrawPicture(empty_right, width - empty_right.Width(), 0);
}

}
