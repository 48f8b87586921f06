#pragma once

#include "framework/gui/Picture.h"
#include "ui/artwork/Catalogue.h"

#include <string>
#include <vector>

namespace movarn::test {

// Sliced artwork put together the way its controls do, at sizes other than
// the pictures' own, so that seams between the pieces show.

// A new picture whose mask starts white (nothing shows until drawn).
[[nodiscard]] fw::Picture blank(int width, int height);
// A picture of the mask's size filled with a colour, shaped by the mask.
[[nodiscard]] fw::Picture filled(const fw::Picture& mask, fw::Color colour);
// A copy of the picture shaped by the mask, as its users combine them.
[[nodiscard]] fw::Picture with_mask(const fw::Picture& picture, const fw::Picture& mask);

// Columns 0 to left - 1 at the left, column `middle` stretched, the last
// `right` columns at the right, at the picture's full height; the mask, if
// any, cut and drawn into the result's mask the same way.
[[nodiscard]] fw::Picture three_slice(const fw::Picture& picture, const fw::Picture& mask, int left, int middle, int right, int width);
// Corners of `corner` pixels, the row and column at `corner` stretched.
[[nodiscard]] fw::Picture nine_slice(const fw::Picture& picture, const fw::Picture& mask, int corner, int width, int height);

struct AssembledControl {
    std::string name;
    fw::Picture picture;
};

// Controls of the interface built from the catalogue's pictures.
[[nodiscard]] std::vector<AssembledControl> assembled_controls(artwork::Catalogue& catalogue);
// The sidebar, browser, player, popout and preferences pieces put together
// (AssembledContent.cpp).
[[nodiscard]] std::vector<AssembledControl> assembled_content(artwork::Catalogue& catalogue);

}
