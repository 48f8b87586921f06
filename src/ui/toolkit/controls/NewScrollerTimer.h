#pragma once

#include "framework/runtime/Timer.h"

#include <cstdint>

namespace movarn::ui {

class NewScroller;

// The fader of an overlay scroll knob: fades its opacity in or out over
// 0.3 seconds, ticking every millisecond, and holds a fully shown knob for
// 2 seconds (a repeating 2000 ms period) before it fades it out. Progress
// comes from the clock, not from the number of ticks. A fade that starts
// from a partial opacity sets its start back by the share of the fade that
// opacity stands for, so it jumps at its first tick and then runs for the
// rest of the 0.3 seconds. While the program's own scroll bars are off a
// tick only switches the fader off.
class NewScrollerTimer : public fw::Timer {
public:
    // Switched off, with its tick bound to Action.
    NewScrollerTimer();

    NewScroller* scroller { nullptr };
    // Seconds on the program's clock.
    double start_time { 0 };
    bool fade_in { false };
    bool fade_out { false };
    std::int32_t start_opacity { 0 };

    void start_fade_in();
    void start_fade_out();
    // Ends any fade and holds the knob as it is for 2 seconds from now,
    // after which a shown knob fades out.
    void hold();
    // Stops the fader and lets go of the knob; no tick reaches it after.
    void close();

protected:
    virtual void Event_Action();
};

}
