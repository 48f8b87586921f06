#include "ui/toolkit/controls/NewScroller.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Window.h"
#include "ui/artwork/Artwork.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr std::int32_t shown = 255;
// The mask art's frames: each 7 pixels across, with 4-pixel caps and one
// stretched row (or column) between them.
constexpr int frame_thickness = 7;
constexpr int cap_length = 4;
// The knob's margin at each end of the bar's strip.
constexpr int strip_margin = 2;

}

void NewScroller::close()
{
    if (fader) {
        fader->close();
        fader.reset();
    }
    scrollbar = nullptr;
}

bool NewScroller::Event_MouseDown(int x, int y)
{
    if (note_contextual_click())
        return false;
    if (opacity == 0 || !scrollbar || !Window())
        return false;
    scrollbar->callMouseDown(x, y);
    mouse_x = x;
    mouse_y = y;
    old_x = Window()->MouseX() - scrollbar->internal_left2;
    old_y = Window()->MouseY() - scrollbar->internal_top2;
    slowdown = false;
    pushed = true;
    opacity = shown;
    if (fader) {
        fader->fade_in = false;
        fader->fade_out = false;
        fader->SetPeriod(1);
        fader->SetMode(fw::TimerMode::Off);
    }
    update();
    return true;
}

void NewScroller::Event_MouseDrag(int, int)
{
    if (!scrollbar || !Window())
        return;
    NewScrollBar& bar = *scrollbar;
    const std::int32_t x = Window()->MouseX() - bar.internal_left2;
    const std::int32_t y = Window()->MouseY() - bar.internal_top2;
    const bool option = fw::Keyboard::AsyncOptionKey();
    if (option && !slowdown)
        slowdown_value = bar.Value();
    const bool option_changed = option != slowdown;
    slowdown = option;

    const bool vertical = bar.is_vertical;
    const std::int32_t pointer = vertical ? y : x;
    std::int32_t& old_pointer = vertical ? old_y : old_x;
    if (pointer == old_pointer && !option_changed)
        return;
    old_pointer = pointer;
    const std::int32_t travel = vertical ? bar.Height() - (Height() + 4) : bar.Width() - (Width() + 4);
    if (travel == 0)
        return;
    const std::int32_t grabbed = vertical ? mouse_y : mouse_x;
    // Within 0 to the travel; a travel below 0 leaves 0.
    const std::int32_t along = std::max(0, std::min(pointer - grabbed - strip_margin, travel));
    std::int32_t value = fw::saturating_round<std::int32_t>(double(along) / travel * bar.Maximum());
    if (slowdown)
        value = fw::saturating_cast<std::int32_t>(slowdown_value + (double(value) - slowdown_value) * 0.5);
    if (value != bar.Value())
        bar.set_value(value);
}

void NewScroller::Event_MouseUp(int, int)
{
    pushed = false;
    update();
    if (fader)
        fader->hold();
}

void NewScroller::Event_Open()
{
    hasMask = true;
    fader = std::make_unique<NewScrollerTimer>();
    fader->scroller = this;
    UpdateCanvas::Event_Open();
}

void NewScroller::Event_PaintContent(fw::Graphics& g)
{
    g.SetUseOldRenderer(true);
    g.SetForeColor(!inverted ? fw::grey(0) : fw::grey(pushed ? 200 : 255));
    g.FillRect(0, 0, Width(), Height());
}

void NewScroller::Event_PaintMask()
{
    fw::Graphics& g = back_pic.Mask().Graphics();
    g.SetUseOldRenderer(true);
    const int width = Width();
    const int height = Height();
    if (opacity == 0) {
        g.SetForeColor(fw::grey(255));
        g.FillRect(0, 0, g.Width(), g.Height());
        return;
    }
    const int from = frame_thickness * mask_frame();
    const int t = frame_thickness;
    const int c = cap_length;
    if (!scrollbar || scrollbar->is_vertical) {
        const fw::Picture mask = artwork::VerticalScrollerMask();
        g.DrawPicture(mask, 0, 0, t, c, from, 0, t, c);
        g.DrawPicture(mask, 0, c, t, std::max(0, height - 2 * c), from, c, t, 1);
        g.DrawPicture(mask, 0, height - c, t, c, from, mask.Height() - c, t, c);
    } else {
        const fw::Picture mask = artwork::HorizontalScrollerMask();
        g.DrawPicture(mask, 0, 0, c, t, 0, from, c, t);
        g.DrawPicture(mask, c, 0, std::max(0, width - 2 * c), t, c, from, 1, t);
        g.DrawPicture(mask, width - c, 0, c, t, mask.Width() - c, from, c, t);
    }
}

std::int32_t NewScroller::mask_frame() const
{
    if (pushed)
        return 0;
    const double faded = (shown - opacity) / double(shown);
    if (inverted)
        return fw::saturating_round<std::int32_t>(faded * 10);
    return fw::saturating_round<std::int32_t>(faded * 9) + 1;
}

}
