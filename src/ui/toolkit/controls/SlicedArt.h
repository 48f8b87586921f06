#pragma once

namespace fw {
class Graphics;
class Picture;
}

namespace movarn::ui {

// Where a strip of artwork is cut: a left end of left_width columns taken
// from left_source, the one column at middle_source that is stretched
// between the ends, and the picture's last right_width columns as the
// right end.
struct StripSlices {
    int left_source;
    int left_width;
    int middle_source;
    int right_width;
};

// Draws the strip over width pixels at (x, y), every slice at height: the
// ends at their own widths, the middle column stretched over what they
// leave (nothing when the ends fill the width or more).
void draw_strip(fw::Graphics& g, const fw::Picture& art, int x, int y, int width, int height, const StripSlices& slices);

// The left edge that centres a caption text_width wide on a width that
// starts at from, computed in reals and truncated toward zero.
[[nodiscard]] int centred_left(double width, double text_width, double from = 0);

}
