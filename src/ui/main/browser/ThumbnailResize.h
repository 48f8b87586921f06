#pragma once

namespace movarn::ui {

// The live resize's arithmetic. The ratio blends the slider's exact size
// (0) with the size that fills each row (1); a press eases it to 0 and a
// release back to 1 along square-root curves over 0.2 s. Start times are
// back-dated so that a swing reversed half way goes on from the ratio
// reached.
inline constexpr double kThumbnailResizeSeconds = 0.2;

// Back-dated starts of the press's curve (1 - sqrt(t)) and the release's
// (sqrt(t)) from the ratio at that moment.
[[nodiscard]] double resize_start_for_press(double now, double ratio);
[[nodiscard]] double resize_start_for_release(double now, double ratio);

struct ResizeStep {
    double ratio;
    // The ratio has reached its end: the timer stops.
    bool finished;
};
[[nodiscard]] ResizeStep thumbnail_resize_step(double now, double start, bool pressing);

// What a wheel notch adds to the slider's value: twice the sideways notches
// when they are more than the vertical ones, else twice the vertical ones
// taken away.
[[nodiscard]] int thumbnail_size_wheel_step(int deltaX, int deltaY);

}
