#pragma once

#include "framework/gui/Color.h"
#include "ui/artwork/Svg.h"

#include <optional>

namespace movarn::artwork {

// The symbols of the artwork, each drawn in one colour into a square box
// of the picture (left, top, size in pixels). A picture draws a symbol in
// its colour and its mask draws the very same symbol in black, so the two
// always match. Symbols are laid on whole and half pixels where their
// straight edges fall, to stay crisp at the sizes the artwork uses (6 to
// 16 pixels).
struct Box {
    double x;
    double y;
    double size;
};

enum class Glyph {
    // Signs.
    Plus, Minus, Cross, Check, Exclamation, Info, InfoFilled, Question, Forbidden,
    // Triangles and arrows.
    TriangleRight, ChevronLeft, ChevronRight, UpDownArrows, Eject,
    ExpandCorners, ShrinkCorners, Download, Refresh,
    // Tool bar and view switch.
    Magnifier, Gear, GearMenu, Chapters, ComingUp, Grid, ListLines, Gallery,
    // Playing.
    Pause, Rewind, FastForward, Speaker, SpeakerLoud,
    // Kinds of sidebar rows, locations and preferences panes.
    Folder, Film, Calendar, Clock, Trash, TrashFull, Lock, Globe, Broadcast, FilmStack, Convert,
    Person, People, Disc, Discs, TheatreMask, TheatreMasks, Tag, Tags, Duplicate, Cloud,
    EyeSlash, NetworkDrive, SidebarWindow, Monitor, PlayFrame,
    // Shapes that are masks of their own.
    Star, PictureFrame, MusicNote,
};

// Symbols of overlapping parts set the part in front off with a gap in
// the colour beneath the symbol, when it is given; without it they merge.
void draw_glyph(Svg& svg, Glyph glyph, Box box, fw::Color color, std::optional<fw::Color> beneath = std::nullopt);

// A triangle of whole pixel rows, crisp at any size: rows rows high, the
// widest row 2 * rows - 1 pixels wide, its apex column at x.
[[nodiscard]] Path pixel_triangle(double apex_x, double top, int rows, bool pointing_up);

}
