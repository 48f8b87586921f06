#include "ui/artwork/Glyphs.h"

#include "ui/artwork/GlyphParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace movarn::artwork {

namespace glyph_parts {

Path line_path(double x1, double y1, double x2, double y2)
{
    return Path().move(x1, y1).line(x2, y2);
}

Path inset_rect_path(double left, double top, double right, double bottom, double inset)
{
    return rect_path(left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset);
}

Path arc_path(double cx, double cy, double r, double from, double to)
{
    const double a = from * std::numbers::pi / 180;
    const double b = to * std::numbers::pi / 180;
    return Path()
        .move(cx + r * std::cos(a), cy + r * std::sin(a))
        .arc(r, r, cx + r * std::cos(b), cy + r * std::sin(b), std::fmod(to - from + 360, 360) > 180, true);
}

void gap(Svg& svg, const Path& front, const Beneath& beneath, double width)
{
    if (beneath)
        svg.stroke(front, *beneath, 2 * width);
}

}

namespace {

using namespace glyph_parts;

void plus(Svg& svg, const Grid& g, fw::Color c)
{
    const double t = g.bar();
    const double m = std::round(g.s() * 0.1);
    const double middle = (g.s() - t) / 2;
    svg.fill(rect_path(g.box.x + m, g.box.y + middle, g.s() - 2 * m, t).add(rect_path(g.box.x + middle, g.box.y + m, t, g.s() - 2 * m)), c);
}

void minus(Svg& svg, const Grid& g, fw::Color c)
{
    const double t = g.bar();
    const double m = std::round(g.s() * 0.1);
    svg.fill(rect_path(g.box.x + m, g.box.y + (g.s() - t) / 2, g.s() - 2 * m, t), c);
}

void cross(Svg& svg, const Grid& g, fw::Color c)
{
    const double m = g.s() * 0.16;
    const double w = std::max(1.25, g.s() / 6);
    svg.stroke(line_path(g.box.x + m, g.box.y + m, g.box.x + g.s() - m, g.box.y + g.s() - m), c, w);
    svg.stroke(line_path(g.box.x + g.s() - m, g.box.y + m, g.box.x + m, g.box.y + g.s() - m), c, w);
}

void check(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.5, g.s() / 6.5);
    svg.stroke(Path().move(g.x(0.14), g.y(0.52)).line(g.x(0.4), g.y(0.76)).line(g.x(0.86), g.y(0.26)), c, w, 1, true);
}

void exclamation(Svg& svg, const Grid& g, fw::Color c)
{
    const double t = g.bar();
    const double left = g.box.x + (g.s() - t) / 2;
    svg.fill(rect_path(left, g.py(0.12), t, g.py(0.62) - g.py(0.12)), c);
    svg.fill(rect_path(left, g.py(0.74), t, t), c);
}

void info(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = g.line();
    svg.stroke(circle_path(g.cx(), g.cy(), g.s() / 2 - w / 2 - 0.5), c, w);
    const double t = std::max(1.0, g.bar() - 1 + static_cast<int>(g.s()) % 2);
    const double left = g.box.x + (g.s() - t) / 2;
    svg.fill(rect_path(left, g.py(0.27), t, t), c);
    svg.fill(rect_path(left, g.py(0.27) + t + 1, t, g.py(0.75) - g.py(0.27) - t - 1), c);
}

void info_filled(Svg& svg, const Grid& g, fw::Color c)
{
    const double t = std::max(1.0, g.bar() - 1 + static_cast<int>(g.s()) % 2);
    const double left = g.box.x + (g.s() - t) / 2;
    Path disc = circle_path(g.cx(), g.cy(), g.s() / 2 - 0.5);
    disc.add(rect_path(left, g.py(0.27), t, t));
    disc.add(rect_path(left, g.py(0.27) + t + 1, t, g.py(0.75) - g.py(0.27) - t - 1));
    svg.fill(disc, c, 1, true);
}

void triangle_right(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0.25, 0.1, 0.85, 0.5, 0.25, 0.9 }), c);
}

void chevron(Svg& svg, const Grid& g, fw::Color c, bool left)
{
    const double tip = left ? 0.3 : 0.7;
    const double ends = left ? 0.62 : 0.38;
    svg.stroke(Path().move(g.x(ends), g.y(0.18)).line(g.x(tip), g.y(0.5)).line(g.x(ends), g.y(0.82)), c, std::max(1.5, g.s() / 6), 1, true);
}

void up_down_arrows(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0.5, 0.04, 0.86, 0.4, 0.14, 0.4 }), c);
    svg.fill(g.polygon({ 0.14, 0.6, 0.86, 0.6, 0.5, 0.96 }), c);
}

void eject(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0.5, 0.12, 0.9, 0.58, 0.1, 0.58 }), c);
    svg.fill(rect_path(g.px(0.1), g.py(0.7), g.px(0.9) - g.px(0.1), std::max(1.0, g.py(0.86) - g.py(0.7))), c);
}

void expand_corners(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0, 0, 0.58, 0, 0, 0.58 }), c);
    svg.fill(g.polygon({ 1, 1, 0.42, 1, 1, 0.42 }), c);
}

void shrink_corners(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0.44, 0.44, 0, 0.44, 0.44, 0 }), c);
    svg.fill(g.polygon({ 0.56, 0.56, 1, 0.56, 0.56, 1 }), c);
}

void download(Svg& svg, const Grid& g, fw::Color c)
{
    const double t = g.bar();
    const double left = g.box.x + (g.s() - t) / 2;
    svg.fill(rect_path(left, g.py(0.08), t, g.py(0.5) - g.py(0.08)), c);
    svg.fill(g.polygon({ 0.2, 0.45, 0.8, 0.45, 0.5, 0.75 }), c);
    svg.fill(rect_path(g.px(0.12), g.py(0.84), g.px(0.88) - g.px(0.12), t), c);
}

void refresh(Svg& svg, const Grid& g, fw::Color c)
{
    // An arc round the centre, open at the top, its head at the open end
    // pointing on clockwise.
    const double w = std::max(1.5, g.s() / 8);
    const double r = g.s() * 0.34;
    constexpr double from = -40;
    constexpr double to = 245;
    svg.stroke(arc_path(g.cx(), g.cy(), r, from, to), c, w);
    const double a = to * std::numbers::pi / 180;
    const double ex = g.cx() + r * std::cos(a);
    const double ey = g.cy() + r * std::sin(a);
    const double tx = -std::sin(a);
    const double ty = std::cos(a);
    const double h = g.s() * 0.2;
    svg.fill(Path().move(ex + tx * h * 1.2, ey + ty * h * 1.2).line(ex - ty * h, ey + tx * h).line(ex + ty * h, ey - tx * h).close(), c);
}

void magnifier(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.5, g.s() / 8);
    svg.stroke(circle_path(g.x(0.42), g.y(0.42), g.s() * 0.28), c, w);
    svg.stroke(line_path(g.x(0.64), g.y(0.64), g.x(0.9), g.y(0.9)), c, w * 1.4, 1, true);
}

Path gear_path(double cx, double cy, double outer, double inner, double hole)
{
    constexpr int teeth = 8;
    constexpr double step = 2 * std::numbers::pi / teeth;
    Path path;
    auto point = [&](double r, double angle, bool first) {
        const double x = cx + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        first ? path.move(x, y) : path.line(x, y);
    };
    for (int i = 0; i < teeth; ++i) {
        const double centre = i * step;
        point(inner, centre - 0.3 * step, i == 0);
        point(outer, centre - 0.17 * step, false);
        point(outer, centre + 0.17 * step, false);
        point(inner, centre + 0.3 * step, false);
    }
    path.close();
    return path.add(circle_path(cx, cy, hole));
}

void gear(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(gear_path(g.cx(), g.cy(), g.s() * 0.5, g.s() * 0.36, g.s() * 0.16), c, 1, true);
}

void gear_menu(Svg& svg, const Grid& g, fw::Color c)
{
    const double cx = g.x(0.38);
    const double cy = g.y(0.5);
    svg.fill(gear_path(cx, cy, g.s() * 0.38, g.s() * 0.27, g.s() * 0.12), c, 1, true);
    svg.fill(g.polygon({ 0.76, 0.46, 1.0, 0.46, 0.88, 0.64 }), c);
}

// Rows of a list: a marker, a gap and a line each.
void rows(Svg& svg, const Grid& g, fw::Color c, int count, bool square_markers)
{
    const double t = std::max(1.0, std::round(g.s() / 7));
    const double step = std::round((g.s() - t) / (count - 1) * 0.9);
    const double top = g.box.y + std::round((g.s() - (step * (count - 1) + t)) / 2);
    const double marker = square_markers ? t + 1 : t;
    const double line_left = marker + t + 1;
    for (int i = 0; i < count; ++i) {
        const double y = top + i * step;
        svg.fill(rect_path(g.box.x, y, marker, t), c);
        svg.fill(rect_path(g.box.x + line_left, y, g.s() - line_left, t), c);
    }
}

void chapters(Svg& svg, const Grid& g, fw::Color c)
{
    rows(svg, g, c, 4, true);
}

void list_lines(Svg& svg, const Grid& g, fw::Color c)
{
    rows(svg, g, c, 3, false);
}

void coming_up(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0, 0.08, 0.36, 0.3, 0, 0.52 }), c);
    const double t = std::max(1.0, std::round(g.s() / 7));
    svg.fill(rect_path(g.px(0.46), g.py(0.24), g.px(1) - g.px(0.46), t), c);
    svg.fill(rect_path(g.box.x, g.py(0.62), g.s(), t), c);
    svg.fill(rect_path(g.box.x, g.py(0.86), g.s(), t), c);
}

void grid(Svg& svg, const Grid& g, fw::Color c)
{
    const double gap = std::max(1.0, std::round(g.s() / 6));
    const double cell = std::floor((g.s() - gap) / 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            svg.fill(round_rect_path(g.box.x + column * (cell + gap), g.box.y + row * (cell + gap), cell, cell, 1), c);
}

void gallery(Svg& svg, const Grid& g, fw::Color c)
{
    const double gap = std::max(1.0, std::round(g.s() / 8));
    const double small = std::floor((g.s() - 2 * gap) / 3);
    const double big = g.s() - small - gap;
    svg.fill(round_rect_path(g.box.x, g.box.y, g.s(), big, 1), c);
    for (int i = 0; i < 3; ++i)
        svg.fill(rect_path(g.box.x + i * (small + gap), g.box.y + big + gap, small, small), c);
}

void folder(Svg& svg, const Grid& g, fw::Color c)
{
    const double left = g.px(0.02);
    const double right = g.px(0.98);
    const double tab_top = g.py(0.14);
    const double body_top = g.py(0.3);
    const double bottom = g.py(0.88);
    svg.fill(Path()
                 .move(left, tab_top)
                 .line(g.px(0.4), tab_top)
                 .line(g.px(0.5), body_top)
                 .line(right, body_top)
                 .line(right, bottom)
                 .line(left, bottom)
                 .close(),
        c);
}

void film(Svg& svg, const Grid& g, fw::Color c)
{
    // A strip with a row of holes down each side and the picture between.
    const double left = g.px(0.06);
    const double right = g.px(0.94);
    const double top = g.py(0.04);
    const double bottom = g.py(0.96);
    Path path = rect_path(left, top, right - left, bottom - top);
    const double hole = std::max(1.0, std::round(g.s() / 10));
    const double inner = bottom - top - 2;
    const int holes = std::max(2, static_cast<int>(inner / (2 * hole)));
    const double step = inner / holes;
    for (int i = 0; i < holes; ++i) {
        const double y = std::round(top + 1 + step * i + (step - hole) / 2);
        path.add(rect_path(left + 1, y, hole, hole));
        path.add(rect_path(right - 1 - hole, y, hole, hole));
    }
    const double strip = hole + 2;
    path.add(rect_path(left + strip, top + 1, right - left - 2 * strip, inner));
    svg.fill(path, c, 1, true);
}

void calendar(Svg& svg, const Grid& g, fw::Color c)
{
    const double left = g.px(0.04);
    const double right = g.px(0.96);
    const double top = g.py(0.1);
    const double bottom = g.py(0.94);
    const double band = std::max(2.0, std::round(g.s() * 0.22));
    const double line = std::max(1.0, std::round(g.s() / 12));
    Path frame = rect_path(left, top, right - left, bottom - top);
    frame.add(rect_path(left + line, top + band, right - left - 2 * line, bottom - top - band - line));
    svg.fill(frame, c, 1, true);
    const double dot = std::max(1.0, std::round(g.s() / 8));
    const double inner_left = left + line + 1;
    const double inner_top = top + band + 1;
    const double span_x = right - line - 1 - inner_left - dot;
    const double span_y = bottom - line - 1 - inner_top - dot;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            svg.fill(rect_path(std::round(inner_left + span_x * column / 2), std::round(inner_top + span_y * row), dot, dot), c);
}

void clock(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = g.line();
    svg.stroke(circle_path(g.cx(), g.cy(), g.s() / 2 - w / 2), c, w);
    svg.stroke(Path().move(g.cx(), g.y(0.24)).line(g.cx(), g.cy()).line(g.x(0.72), g.y(0.62)), c, w, 1, true);
}

void trash_can(Svg& svg, const Grid& g, fw::Color c, bool full)
{
    const double line = std::max(1.0, std::round(g.s() / 10));
    // Lid and handle.
    svg.fill(rect_path(g.px(0.06), g.py(0.18), g.px(0.94) - g.px(0.06), line), c);
    svg.fill(rect_path(g.px(0.36), g.py(0.06), g.px(0.64) - g.px(0.36), g.py(0.18) - g.py(0.06)), c);
    // The can, with slits.
    Path can = polygon_path({ g.px(0.16), g.py(0.18) + line + 1, g.px(0.84), g.py(0.18) + line + 1, g.px(0.76), g.py(0.98), g.px(0.24), g.py(0.98) });
    if (!full) {
        for (double u : { 0.36, 0.6 })
            can.add(rect_path(g.px(u), g.py(0.18) + line + 3, line, g.py(0.84) - g.py(0.18) - line - 3));
    }
    svg.fill(can, c, 1, true);
    if (full)
        svg.fill(Path().move(g.x(0.2), g.py(0.18)).arc(g.s() * 0.3, g.s() * 0.18, g.x(0.8), g.py(0.18), false, true).close(), c);
}

void lock(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.0, std::round(g.s() / 8));
    svg.stroke(Path().move(g.x(0.3), g.py(0.5)).line(g.x(0.3), g.y(0.34)).arc(g.s() * 0.2, g.s() * 0.2, g.x(0.7), g.y(0.34), false, true).line(g.x(0.7), g.py(0.5)), c, w);
    svg.fill(round_rect_path(g.px(0.12), g.py(0.46), g.px(0.88) - g.px(0.12), g.py(0.98) - g.py(0.46), 1), c);
}

void globe(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.0, g.line() * 0.75);
    const double r = g.s() / 2 - w / 2;
    svg.stroke(circle_path(g.cx(), g.cy(), r), c, w);
    svg.stroke(ellipse_path(g.cx(), g.cy(), r * 0.42, r), c, w);
    svg.stroke(line_path(g.cx() - r, g.cy(), g.cx() + r, g.cy()), c, w);
}

void broadcast(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.0, g.line());
    svg.fill(circle_path(g.cx(), g.cy(), g.s() * 0.13), c);
    for (double r : { g.s() * 0.3, g.s() * 0.46 }) {
        svg.stroke(arc_path(g.cx(), g.cy(), r - w / 2, -45, 45), c, w, 1, true);
        svg.stroke(arc_path(g.cx(), g.cy(), r - w / 2, 135, 225), c, w, 1, true);
    }
}

void film_stack(Svg& svg, const Grid& g, fw::Color c)
{
    const double line = std::max(1.0, std::round(g.s() / 16));
    svg.fill(rect_path(g.px(0.2), g.py(0.08), g.px(0.8) - g.px(0.2), line), c);
    svg.fill(rect_path(g.px(0.12), g.py(0.16), g.px(0.88) - g.px(0.12), line), c);
    film(svg, Grid { Box { g.box.x + g.s() * 0.02, g.box.y + g.s() * 0.24, g.s() * 0.74 } }, c);
}

void convert(Svg& svg, const Grid& g, fw::Color c)
{
    // Two arrows, one over the other, pointing opposite ways.
    const double t = g.bar();
    const double upper = g.py(0.28);
    const double lower = g.py(0.66);
    const double head = g.s() * 0.18;
    svg.fill(rect_path(g.px(0.08), upper, g.px(0.72) - g.px(0.08), t), c);
    svg.fill(polygon_path({ g.x(0.68), upper + t / 2 - head, g.x(0.96), upper + t / 2, g.x(0.68), upper + t / 2 + head }), c);
    svg.fill(rect_path(g.px(0.28), lower, g.px(0.92) - g.px(0.28), t), c);
    svg.fill(polygon_path({ g.x(0.32), lower + t / 2 - head, g.x(0.04), lower + t / 2, g.x(0.32), lower + t / 2 + head }), c);
}

void star(Svg& svg, const Grid& g, fw::Color c)
{
    Path path;
    const double outer = g.s() * 0.5;
    const double inner = outer * 0.45;
    const double cy = g.y(0.53);
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = g.cx() + r * std::cos(angle);
        const double y = cy + r * std::sin(angle);
        if (i == 0)
            path.move(x, y);
        else
            path.line(x, y);
    }
    svg.fill(path.close(), c);
}

void picture_frame(Svg& svg, const Grid& g, fw::Color c)
{
    const double line = std::max(1.0, std::round(g.s() / 10));
    const double left = g.px(0.06);
    const double right = g.px(0.94);
    const double top = g.py(0.16);
    const double bottom = g.py(0.84);
    Path frame = rect_path(left, top, right - left, bottom - top);
    frame.add(inset_rect_path(left, top, right, bottom, line));
    svg.fill(frame, c, 1, true);
    svg.fill(polygon_path({ left + line, bottom - line, g.x(0.4), g.y(0.46), g.x(0.6), g.y(0.62), g.x(0.7), g.y(0.54), right - line, bottom - line }), c);
    svg.fill(circle_path(g.x(0.7), g.y(0.36), g.s() * 0.07), c);
}

void music_note(Svg& svg, const Grid& g, fw::Color c)
{
    const double t = std::max(1.0, std::round(g.s() / 9));
    svg.fill(ellipse_path(g.x(0.34), g.y(0.76), g.s() * 0.2, g.s() * 0.15), c);
    svg.fill(rect_path(g.x(0.54) - t, g.py(0.1), t, g.y(0.76) - g.py(0.1)), c);
    svg.fill(Path().move(g.x(0.54), g.py(0.1)).line(g.x(0.86), g.y(0.26)).line(g.x(0.86), g.y(0.42)).line(g.x(0.54), g.y(0.28)).close(), c);
}

}

Path pixel_triangle(double apex_x, double top, int rows, bool pointing_up)
{
    Path path;
    for (int row = 0; row < rows; ++row) {
        const int half = pointing_up ? row : rows - 1 - row;
        path.add(rect_path(apex_x - half, top + row, 2 * half + 1, 1));
    }
    return path;
}

void draw_glyph(Svg& svg, Glyph glyph, Box box, fw::Color color, std::optional<fw::Color> beneath)
{
    const Grid g { box };
    switch (glyph) {
    case Glyph::Plus: return plus(svg, g, color);
    case Glyph::Minus: return minus(svg, g, color);
    case Glyph::Cross: return cross(svg, g, color);
    case Glyph::Check: return check(svg, g, color);
    case Glyph::Exclamation: return exclamation(svg, g, color);
    case Glyph::Info: return info(svg, g, color);
    case Glyph::InfoFilled: return info_filled(svg, g, color);
    case Glyph::Question: return question(svg, g, color);
    case Glyph::Forbidden: return forbidden(svg, g, color);
    case Glyph::TriangleRight: return triangle_right(svg, g, color);
    case Glyph::ChevronLeft: return chevron(svg, g, color, true);
    case Glyph::ChevronRight: return chevron(svg, g, color, false);
    case Glyph::UpDownArrows: return up_down_arrows(svg, g, color);
    case Glyph::Eject: return eject(svg, g, color);
    case Glyph::ExpandCorners: return expand_corners(svg, g, color);
    case Glyph::ShrinkCorners: return shrink_corners(svg, g, color);
    case Glyph::Download: return download(svg, g, color);
    case Glyph::Refresh: return refresh(svg, g, color);
    case Glyph::Magnifier: return magnifier(svg, g, color);
    case Glyph::Gear: return gear(svg, g, color);
    case Glyph::GearMenu: return gear_menu(svg, g, color);
    case Glyph::Chapters: return chapters(svg, g, color);
    case Glyph::ComingUp: return coming_up(svg, g, color);
    case Glyph::Grid: return grid(svg, g, color);
    case Glyph::ListLines: return list_lines(svg, g, color);
    case Glyph::Gallery: return gallery(svg, g, color);
    case Glyph::Pause: return pause(svg, g, color);
    case Glyph::Rewind: return rewind(svg, g, color);
    case Glyph::FastForward: return fast_forward(svg, g, color);
    case Glyph::Speaker: return speaker(svg, g, color, 0);
    case Glyph::SpeakerLoud: return speaker(svg, g, color, 2);
    case Glyph::Folder: return folder(svg, g, color);
    case Glyph::Film: return film(svg, g, color);
    case Glyph::Calendar: return calendar(svg, g, color);
    case Glyph::Clock: return clock(svg, g, color);
    case Glyph::Trash: return trash_can(svg, g, color, false);
    case Glyph::TrashFull: return trash_can(svg, g, color, true);
    case Glyph::Lock: return lock(svg, g, color);
    case Glyph::Globe: return globe(svg, g, color);
    case Glyph::Broadcast: return broadcast(svg, g, color);
    case Glyph::FilmStack: return film_stack(svg, g, color);
    case Glyph::Convert: return convert(svg, g, color);
    case Glyph::Person: return person(svg, g, color);
    case Glyph::People: return people(svg, g, color, beneath);
    case Glyph::Disc: return disc(svg, g, color);
    case Glyph::Discs: return discs(svg, g, color, beneath);
    case Glyph::TheatreMask: return theatre_mask(svg, g, color);
    case Glyph::TheatreMasks: return theatre_masks(svg, g, color, beneath);
    case Glyph::Tag: return tag(svg, g, color);
    case Glyph::Tags: return tags(svg, g, color, beneath);
    case Glyph::Duplicate: return duplicate(svg, g, color, beneath);
    case Glyph::Cloud: return cloud(svg, g, color, beneath);
    case Glyph::EyeSlash: return eye_slash(svg, g, color, beneath);
    case Glyph::NetworkDrive: return network_drive(svg, g, color, beneath);
    case Glyph::SidebarWindow: return sidebar_window(svg, g, color);
    case Glyph::Monitor: return monitor(svg, g, color);
    case Glyph::PlayFrame: return play_frame(svg, g, color);
    case Glyph::Star: return star(svg, g, color);
    case Glyph::PictureFrame: return picture_frame(svg, g, color);
    case Glyph::MusicNote: return music_note(svg, g, color);
    }
}

}
