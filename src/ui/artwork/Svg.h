#pragma once

#include "framework/gui/Color.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace movarn::artwork {

// SVG text for the stand-in artwork, built in code. Coordinates are pixels
// of the picture: x, y on whole numbers fall on pixel corners, so straight
// edges there come out crisp; a one-pixel line runs along half pixels.
// Numbers are written the same in every locale.

// A colour as SVG writes it ("#3584e4").
[[nodiscard]] std::string svg_color(fw::Color color);
// A number with up to three decimals and no trailing zeros.
[[nodiscard]] std::string svg_number(double value);

// Path data ("d" attribute) built step by step.
class Path {
public:
    Path& move(double x, double y);
    Path& line(double x, double y);
    // An elliptic arc to (x, y) (SVG's "A" with no rotation).
    Path& arc(double rx, double ry, double x, double y, bool large, bool clockwise);
    Path& close();
    // Another path appended (an even-odd fill then cuts holes).
    Path& add(const Path& other);
    [[nodiscard]] const std::string& data() const { return m_data; }
    [[nodiscard]] bool empty() const { return m_data.empty(); }

private:
    std::string m_data;
};

// Common outlines.
[[nodiscard]] Path rect_path(double x, double y, double width, double height);
// Corners of radius r on the chosen sides; the radius is cut to what the
// sides hold (half a side with a corner at each end, the whole side with
// one).
struct Corners {
    bool top_left { true };
    bool top_right { true };
    bool bottom_right { true };
    bool bottom_left { true };
};
[[nodiscard]] Path round_rect_path(double x, double y, double width, double height, double r, Corners corners = {});
[[nodiscard]] Path ellipse_path(double cx, double cy, double rx, double ry);
[[nodiscard]] Path circle_path(double cx, double cy, double r);
// A closed polygon through the points (x0, y0, x1, y1, ...).
[[nodiscard]] Path polygon_path(std::initializer_list<double> points);

// One SVG document of a given pixel size, its view box the same size.
class Svg {
public:
    Svg(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    // Filled with a colour at an opacity from 0 to 1; even_odd cuts the
    // inner parts of a compound path out.
    Svg& fill(const Path& path, fw::Color color, double opacity = 1, bool even_odd = false);
    // Stroked along its centre line.
    Svg& stroke(const Path& path, fw::Color color, double width, double opacity = 1, bool round_caps = false);
    // Filled with a vertical gradient from top to bottom between the rows
    // y0 and y1 of the picture.
    Svg& fill_vertical_gradient(const Path& path, fw::Color top, fw::Color bottom, double y0, double y1);
    // Filled with a radial fade of one colour from the opacity at the
    // centre to none at radius r.
    Svg& fill_radial_fade(const Path& path, fw::Color color, double cx, double cy, double r, double centre_opacity);
    // What follows, until end_group, is drawn through an SVG transform
    // ("translate(-8,0)", "matrix(0,1,1,0,0,0)"). The renderer draws no clip
    // paths: shapes are built to end where they should.
    Svg& begin_transform(const std::string& transform);
    Svg& end_group();

    // The document; with a background, every pixel is first covered with
    // that colour.
    [[nodiscard]] std::string text(std::optional<fw::Color> background = {}) const;

private:
    std::string next_id();

    int m_width;
    int m_height;
    int m_ids { 0 };
    std::string m_defs;
    std::string m_body;
    int m_open_groups { 0 };
};

}
