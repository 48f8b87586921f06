#pragma once

#include "framework/gui/ScrollBar.h"

#include <cstdint>

namespace movarn::ui {

class NewScroller;

// The desktop's scroll bar with an overlay knob. While the program's own
// scroll bars are on (Variables::settings().NewScrollers), the owner moves
// the bar out of sight and a bound knob (NewScroller) floats in the strip
// the bar would take: the rectangle at (internal_left2, internal_top2) of
// the bar's own size, in window coordinates. The bar stays the model:
// Value and Maximum are the scroll state and ValueChanged reaches the
// owner.
//
// The knob fades in when the pointer enters the content, hovers over the
// strip or the content scrolls under it; it stays fully shown for 2
// seconds after each change and fades out. Its length is the usable
// length (the strip less 2 pixels at each end) scaled by usable length ÷
// (usable length + Maximum), never under 20 pixels; its thickness is the
// knob's own (7 pixels where the program makes one).
//
// The set_ operations do nothing when the value is the bar's already;
// otherwise they set it and lay the knob out again (readjust), and those
// that may change its length also make it render again. The owner binds
// the knob once both have opened (bindScroller), forwards the content's
// pointer enter and exit (mouse_entered, mouse_exited), polls the pointer
// (testShowScroller), sets resizing while it resizes the pane, and hides
// the knob around inline editing (hideScroller, showScroller). Closing the
// bar closes its knob.
class NewScrollBar : public fw::ScrollBar {
public:
    std::int32_t internal_left2 { 0 };
    std::int32_t internal_top2 { 0 };
    NewScroller* scroller { nullptr };
    bool is_vertical { true };
    bool mouse_inside { false };
    bool show_scroller { true };
    bool resizing { false };

    void set_value(std::int32_t value);
    void set_maximum(std::int32_t maximum);
    void bindScroller(NewScroller& knob);
    // Shows, hides, holds and places the knob to match the bar.
    void readjust();
    void set_height(std::int32_t height);
    void set_width(std::int32_t width);
    void set_visible(bool visible);
    void set_internal_left(std::int32_t left);
    void set_internal_top(std::int32_t top);
    void mouse_entered();
    void mouse_exited();
    void showScroller();
    void hideScroller();
    void set_pageStep(std::int32_t step);
    // The pointer in screen coordinates: over the strip it fades the knob
    // in (while the pointer is in the content).
    void testShowScroller(std::int32_t x, std::int32_t y);
    // Raises MouseDown; the answer is dropped.
    void callMouseDown(std::int32_t x, std::int32_t y);
    // Scrolls to the value, animated over 0.25 seconds (redrawing the
    // window at each step) when it is more than 10 away, the desktop
    // animates scrolling and the value is not already at the limited
    // target; returns when done.
    void set_smoothValue(std::int32_t value);

protected:
    void Event_Close() override;

private:
    // The knob's own re-render after a change that may change its length.
    void render_knob();
    // Whether a fade-in may start now, the knob's visibility asked or not.
    [[nodiscard]] bool may_fade_in(bool ask_visible) const;
    void fade_out_if_shown();
    void place_knob();
};

}
