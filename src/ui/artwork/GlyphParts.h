#pragma once

#include "framework/gui/Color.h"
#include "ui/artwork/Glyphs.h"
#include "ui/artwork/Svg.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

// What the files that draw the symbols share: the unit grid a symbol is
// designed on, and the symbols drawn outside Glyphs.cpp.
namespace movarn::artwork::glyph_parts {

// Places a symbol designed on a unit square into its box.
struct Grid {
    Box box;

    [[nodiscard]] double s() const { return box.size; }
    [[nodiscard]] double x(double u) const { return box.x + u * box.size; }
    [[nodiscard]] double y(double u) const { return box.y + u * box.size; }
    // Whole pixels, for edges that must stay crisp.
    [[nodiscard]] double px(double u) const { return std::round(x(u)); }
    [[nodiscard]] double py(double u) const { return std::round(y(u)); }
    [[nodiscard]] double cx() const { return box.x + box.size / 2; }
    [[nodiscard]] double cy() const { return box.y + box.size / 2; }
    // A smaller square of this one, at (u, v) and `part` of its size.
    [[nodiscard]] Grid sub(double u, double v, double part) const { return Grid { Box { x(u), y(v), s() * part } }; }
    // A bar thickness about a sixth of the box, of the same parity as the
    // box so that a centred bar lies on whole pixels.
    [[nodiscard]] double bar() const
    {
        int t = std::max(1, static_cast<int>(std::lround(box.size / 6)));
        if ((static_cast<int>(std::lround(box.size)) - t) % 2 != 0)
            t += t > 1 ? -1 : 1;
        return t;
    }
    // A stroke width for outlines and lines.
    [[nodiscard]] double line() const { return std::max(1.0, std::round(box.size / 8 * 2) / 2); }
    [[nodiscard]] Path polygon(std::initializer_list<double> unit_points) const
    {
        Path path;
        bool first = true;
        const double* p = unit_points.begin();
        for (std::size_t i = 0; i + 1 < unit_points.size(); i += 2) {
            if (first)
                path.move(x(p[i]), y(p[i + 1]));
            else
                path.line(x(p[i]), y(p[i + 1]));
            first = false;
        }
        return path.close();
    }
};

[[nodiscard]] Path line_path(double x1, double y1, double x2, double y2);
// The rectangle `inset` inside the given edges: added to a frame's outer
// shape and filled even-odd, it leaves a ring of that width.
[[nodiscard]] Path inset_rect_path(double left, double top, double right, double bottom, double inset);
// An arc of the circle round (cx, cy) from one angle to another, in degrees
// clockwise from three o'clock.
[[nodiscard]] Path arc_path(double cx, double cy, double r, double from, double to);

// Where parts of a symbol overlap, the part in front is set off by a gap
// in the colour beneath the symbol, when the drawing knows it; without it
// the parts merge.
using Beneath = std::optional<fw::Color>;
// A gap of `width` pixels round the outline of the part in front, drawn
// before that part.
void gap(Svg& svg, const Path& front, const Beneath& beneath, double width);

// Kinds of sidebar rows, locations and preferences panes (KindGlyphs.cpp).
void person(Svg& svg, const Grid& g, fw::Color c);
void people(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void disc(Svg& svg, const Grid& g, fw::Color c);
void discs(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void theatre_mask(Svg& svg, const Grid& g, fw::Color c);
void theatre_masks(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void tag(Svg& svg, const Grid& g, fw::Color c);
void tags(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void duplicate(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void question(Svg& svg, const Grid& g, fw::Color c);
void forbidden(Svg& svg, const Grid& g, fw::Color c);
void cloud(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void eye_slash(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void network_drive(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath);
void sidebar_window(Svg& svg, const Grid& g, fw::Color c);
void monitor(Svg& svg, const Grid& g, fw::Color c);
void play_frame(Svg& svg, const Grid& g, fw::Color c);

// Playing (TransportGlyphs.cpp).
void pause(Svg& svg, const Grid& g, fw::Color c);
void rewind(Svg& svg, const Grid& g, fw::Color c);
void fast_forward(Svg& svg, const Grid& g, fw::Color c);
void speaker(Svg& svg, const Grid& g, fw::Color c, int waves);

}
