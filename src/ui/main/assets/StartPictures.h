#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"

#include <optional>
#include <string_view>

// The pictures the main window's start-up draws once from artwork and
// shapes. Artwork is always copied unscaled; a nil artwork picture raises
// fw::NilObjectException naming it.
namespace movarn::ui::start_pictures {

// The picture; NilObjectException naming it when it is nil.
[[nodiscard]] fw::Picture required(fw::Picture picture, std::string_view name);

// A flat shape of one colour: the mask artwork's size, filled with the
// colour, the artwork copied into its mask.
[[nodiscard]] fw::Picture flat_shape(const fw::Picture& mask_artwork, fw::Color colour);

// Copies the mask artwork into the artwork's own mask at (0, 0); the mask
// is not cleared first.
void give_mask(const fw::Picture& artwork, const fw::Picture& mask_artwork);

// A rating row of `stars` stars, 14 pixels high, a mark every 14 pixels
// from x 0, wholly transparent where no mark's black went into its mask.
// With a dot, the row is 72 wide and dots fill the slots after the stars;
// without, it is stars x 14 + 2 wide. A nil mark raises NilObjectException
// only where it would be drawn.
[[nodiscard]] fw::Picture rating_row(int stars, const fw::Picture& star, const fw::Picture& star_mask,
    const fw::Picture* dot, const fw::Picture* dot_mask);

// The normal piece's pixels with the disabled mask, at the normal size.
[[nodiscard]] fw::Picture disabled_piece(const fw::Picture& normal, const fw::Picture& disabled_mask);

// 1 x 2, black, mask grey 220 over grey 245; the fills span the canvas
// width, of which only the first column lies inside.
[[nodiscard]] fw::Picture drop_shadow_top(int canvas_width);

// A rounded rectangle (x, y, width, height, arc width, arc height).
struct RoundRect {
    int x, y, width, height, arc_width, arc_height;
};

// A piece of the gallery selection frame: its mask white, the black rounded
// rectangle filled, then the white inner one when given.
[[nodiscard]] fw::Picture gallery_piece(int width, int height, RoundRect black, std::optional<RoundRect> white);

// Grey 50 over the slider icon mask's size, transparent but for the note
// mask drawn at (1, 1).
[[nodiscard]] fw::Picture music_note_picture(const fw::Picture& slider_icon_mask, const fw::Picture& note_mask);

// A menu icon: the sidebar picture's pixels and mask, at its size.
[[nodiscard]] fw::Picture menu_icon_from(const fw::Picture& sidebar_picture);

}
