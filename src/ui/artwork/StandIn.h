#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/CatalogueTable.h"
#include "ui/artwork/Glyphs.h"
#include "ui/artwork/Palette.h"
#include "ui/artwork/Render.h"
#include "ui/artwork/ResourceFile.h"
#include "ui/artwork/Svg.h"

#include <functional>

// Shared by the files that draw the stand-in artwork, one per area of the
// interface; each adds its pictures to the program's resource file.
namespace movarn::artwork::stand_in {

// Adds the picture of a catalogue name under its resource number.
void add(ResourceFile& file, PictureName name, ResourceFile::PictureMaker make);

// A light or dark face: the outline filled with the border colour, and the
// same outline one pixel in filled with the fill, so straight edges get a
// crisp one-pixel border.
struct FaceColors {
    fw::Color border;
    fw::Color fill;
};

struct Outline {
    double x;
    double y;
    double width;
    double height;
    double radius;
    Corners corners {};

    [[nodiscard]] Path path() const { return round_rect_path(x, y, width, height, radius, corners); }
    // One pixel in on every side (the radius one smaller).
    [[nodiscard]] Outline inset(double by = 1) const;
};

void draw_face(Svg& svg, const Outline& outline, const FaceColors& colors);
void draw_silhouette(Svg& svg, const Outline& outline);

// The face colours of a palette: at rest and pressed.
[[nodiscard]] FaceColors rest_face(const Palette& palette);
[[nodiscard]] FaceColors pressed_face(const Palette& palette);

// A picture of a face and a symbol in it, opaque, for a picture whose shape
// comes from a mask.
[[nodiscard]] fw::Picture face_picture(int width, int height, const Outline& outline, const FaceColors& colors);
// The matching mask.
[[nodiscard]] fw::Picture face_mask(int width, int height, const Outline& outline);

// One slice of a wider drawing: columns from `from` to `from + width - 1`
// of what draw paints into a picture `full_width` wide.
[[nodiscard]] Svg slice(int from, int width, int height, const std::function<void(Svg&)>& draw);

// A 16 by 16 row icon: a tile in the colour of the row's kind with a
// white symbol, for a picture shaped by tile_mask().
[[nodiscard]] fw::Picture tile_picture(fw::Color tint, Glyph glyph);
[[nodiscard]] fw::Picture tile_mask();

// The areas of the interface.
void add_window_chrome(ResourceFile& file);
void add_tool_bar(ResourceFile& file);
void add_sidebar(ResourceFile& file);
void add_browser(ResourceFile& file);
void add_player(ResourceFile& file);
void add_popouts(ResourceFile& file);
void add_sliders(ResourceFile& file);
void add_buttons(ResourceFile& file);
void add_check_boxes(ResourceFile& file);
void add_controls(ResourceFile& file);
void add_preferences_and_dialogs(ResourceFile& file);
void add_cursors(ResourceFile& file);

}
