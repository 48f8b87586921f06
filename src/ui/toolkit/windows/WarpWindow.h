#pragma once

#include "framework/gui/Window.h"
#include "framework/runtime/Timer.h"

#include <memory>
#include <optional>

namespace movarn::ui {

class WarpWindow;

// The timer of a window's opening animation: it ticks every millisecond
// and steps the animation by the time elapsed since its first tick.
class WarpTimer final : public fw::Timer {
public:
    explicit WarpTimer(WarpWindow& window);

    // The window being animated; nullptr once close dropped it.
    WarpWindow* warp_window { nullptr };
    // The time of the first tick in seconds; none before it.
    std::optional<double> start_time;

    // Drops the window: a later tick switches the timer off.
    void close();

private:
    void Event_Action();
};

// A window that opens with a short fade: the dialog frames (movable modal,
// floating and global floating) appear from fully transparent to opaque
// over a quarter second. The desktop has no window transforms, so the zoom
// from nothing to 110 % and back that goes with the fade is worked out and
// handed to setScale, which shows nothing of it.
//
// Subclasses take part in opening and closing through the window's hooks:
// Open is raised after the animation was prepared, Close before it is torn
// down.
class WarpWindow : public fw::Window {
public:
    struct Point {
        int x { 0 };
        int y { 0 };
        friend bool operator==(const Point&, const Point&) = default;
    };

    // The fixed point of the zoom in content pixels: the content's centre
    // once the window opened, unless a subclass moved it.
    std::optional<Point> midpoint;
    // The running (or finished) opening animation; none for the other
    // frames and once the window closed.
    std::unique_ptr<WarpTimer> warp_timer;

    // The whole window's opacity, 0 to 1.
    void setOpacity(float alpha);
    // Would show the window scaled by the factor about the midpoint; this
    // desktop cannot transform a window, so nothing is shown.
    void setScale(float scale);
    // Sets opacity and scale for t seconds into the animation; true while
    // the animation still runs (opacity below 1).
    bool animateOpen(double t);
    // Whole pixels, the fraction dropped.
    void setMidpoint(float x, float y);

    // The animation at t seconds: opacity rises to 1 over 0.25 s; the scale
    // grows to 1.1 at 0.16 s, then settles to 1.
    [[nodiscard]] static double opening_opacity(double t);
    [[nodiscard]] static double opening_scale(double t);

protected:
    void Event_Open() override;
    void Event_Close() override;
};

}
