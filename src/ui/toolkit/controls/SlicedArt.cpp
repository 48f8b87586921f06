#include "ui/toolkit/controls/SlicedArt.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"

#include <algorithm>

namespace movarn::ui {

void draw_strip(fw::Graphics& g, const fw::Picture& art, int x, int y, int width, int height, const StripSlices& slices)
{
    const int middle = std::max(0, width - slices.left_width - slices.right_width);
    g.DrawPicture(art, x, y, slices.left_width, height, slices.left_source, 0, slices.left_width, height);
    if (middle > 0)
        g.DrawPicture(art, x + slices.left_width, y, middle, height, slices.middle_source, 0, 1, height);
    g.DrawPicture(art, x + width - slices.right_width, y, slices.right_width, height, art.Width() - slices.right_width, 0,
        slices.right_width, height);
}

int centred_left(double width, double text_width, double from)
{
    return fw::saturating_cast<int>(from + width / 2 - text_width / 2);
}

}
