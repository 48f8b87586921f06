#include "ui/artwork/GlyphParts.h"

// The symbols of the automatic sidebar groups, the library's checks, the
// kinds of recent imports, the locations and the preferences panes. A
// group shows two of what its rows show one of, the one in front set off
// from the one behind.
namespace movarn::artwork::glyph_parts {

namespace {

// A head over rounded shoulders; the shoulders reach down to `bottom`.
struct Figure {
    double cx;
    double head_y;
    double head_r;
    double half_width;
    double shoulders;
    double bottom;
};

Path figure_path(const Grid& g, const Figure& f)
{
    const double left = g.x(f.cx - f.half_width);
    const double right = g.x(f.cx + f.half_width);
    const double top = g.y(f.shoulders);
    const double rise = g.s() * f.half_width * 0.75;
    Path path = circle_path(g.x(f.cx), g.y(f.head_y), g.s() * f.head_r);
    path.add(Path()
                 .move(left, g.y(f.bottom))
                 .line(left, top + rise)
                 .arc(g.s() * f.half_width, rise, right, top + rise, false, true)
                 .line(right, g.y(f.bottom))
                 .close());
    return path;
}

Path disc_path(const Grid& g, double cx, double cy, double r, double hole)
{
    Path path = circle_path(g.x(cx), g.y(cy), g.s() * r);
    return path.add(circle_path(g.x(cx), g.y(cy), g.s() * hole));
}

// A face mask: a flat brow, the cheeks rounding down to the chin, and
// with its face, two eyes and a smile cut out.
Path mask_path(const Grid& g, bool face = true)
{
    Path path;
    path.move(g.x(0.06), g.y(0.12))
        .arc(g.s() * 1.1, g.s() * 0.3, g.x(0.94), g.y(0.12), false, true)
        .arc(g.s() * 0.44, g.s() * 0.86, g.x(0.5), g.y(0.98), false, true)
        .arc(g.s() * 0.44, g.s() * 0.86, g.x(0.06), g.y(0.12), false, true)
        .close();
    if (!face)
        return path;
    path.add(ellipse_path(g.x(0.3), g.y(0.4), g.s() * 0.12, g.s() * 0.09));
    path.add(ellipse_path(g.x(0.7), g.y(0.4), g.s() * 0.12, g.s() * 0.09));
    path.add(Path()
                 .move(g.x(0.26), g.y(0.6))
                 .arc(g.s() * 0.26, g.s() * 0.22, g.x(0.74), g.y(0.6), false, false)
                 .arc(g.s() * 0.4, g.s() * 0.16, g.x(0.26), g.y(0.6), false, true)
                 .close());
    return path;
}

// A price tag, its square end with the hole at the top left.
Path tag_path(const Grid& g)
{
    Path path = g.polygon({ 0, 0.06, 0.06, 0, 0.47, 0, 1, 0.53, 0.53, 1, 0, 0.47 });
    return path.add(circle_path(g.x(0.24), g.y(0.24), g.s() * 0.11));
}

Path frame_path(const Grid& g, double u, double v, double size)
{
    return round_rect_path(g.px(u), g.py(v), g.px(u + size) - g.px(u), g.py(v + size) - g.py(v), std::max(1.0, g.s() / 10));
}

// Width of the gap round a part in front.
double gap_width(const Grid& g)
{
    return std::max(1.0, std::round(g.s() / 10));
}

}

void person(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(figure_path(g, Figure { 0.5, 0.26, 0.22, 0.42, 0.56, 1 }), c);
}

void people(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    svg.fill(figure_path(g, Figure { 0.7, 0.2, 0.17, 0.3, 0.44, 0.86 }), c);
    const Path front = figure_path(g, Figure { 0.36, 0.36, 0.19, 0.36, 0.64, 1 });
    gap(svg, front, beneath, gap_width(g));
    svg.fill(front, c);
}

void disc(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(disc_path(g, 0.5, 0.5, 0.5, 0.14), c, 1, true);
}

void discs(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    svg.fill(circle_path(g.x(0.66), g.y(0.34), g.s() * 0.34), c);
    const Path front = disc_path(g, 0.4, 0.6, 0.4, 0.12);
    gap(svg, front, beneath, gap_width(g));
    svg.fill(front, c, 1, true);
}

void theatre_mask(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(mask_path(g), c, 1, true);
}

void theatre_masks(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    svg.fill(mask_path(g.sub(0.4, 0, 0.6), false), c);
    const Path front = mask_path(g.sub(0, 0.26, 0.74));
    gap(svg, front, beneath, gap_width(g));
    svg.fill(front, c, 1, true);
}

void tag(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(tag_path(g), c, 1, true);
}

void tags(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    svg.fill(tag_path(g.sub(0.2, 0, 0.8)), c, 1, true);
    const Path front = tag_path(g.sub(0, 0.2, 0.8));
    gap(svg, front, beneath, gap_width(g));
    svg.fill(front, c, 1, true);
}

void duplicate(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    svg.fill(frame_path(g, 0.32, 0, 0.68), c);
    const Path front = frame_path(g, 0, 0.32, 0.68);
    gap(svg, front, beneath, gap_width(g));
    svg.fill(front, c);
}

void question(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.5, g.s() / 6);
    Path hook = arc_path(g.cx(), g.y(0.3), g.s() * 0.22, 195, 30);
    hook.line(g.cx(), g.y(0.56)).line(g.cx(), g.y(0.66));
    svg.stroke(hook, c, w, 1, true);
    svg.fill(circle_path(g.cx(), g.y(0.9), w * 0.62), c);
}

void forbidden(Svg& svg, const Grid& g, fw::Color c)
{
    const double w = std::max(1.5, g.s() / 7);
    const double r = g.s() / 2 - w / 2;
    svg.stroke(circle_path(g.cx(), g.cy(), r), c, w);
    const double d = r * std::sqrt(0.5);
    svg.stroke(line_path(g.cx() - d, g.cy() - d, g.cx() + d, g.cy() + d), c, w);
}

void cloud(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    svg.fill(round_rect_path(g.x(0.02), g.y(0.5), g.s() * 0.96, g.s() * 0.36, g.s() * 0.18), c);
    svg.fill(circle_path(g.x(0.3), g.y(0.54), g.s() * 0.2), c);
    svg.fill(circle_path(g.x(0.58), g.y(0.42), g.s() * 0.28), c);
    if (!beneath)
        return;
    // An arrow down into it: fetched from the web.
    const double t = std::max(1.0, std::round(g.s() / 7));
    svg.fill(rect_path(g.cx() - t / 2, g.y(0.34), t, g.y(0.6) - g.y(0.34)), *beneath);
    svg.fill(g.polygon({ 0.32, 0.56, 0.68, 0.56, 0.5, 0.76 }), *beneath);
}

void eye_slash(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    // A filled eye with its pupil cut out, struck through.
    svg.fill(Path()
                 .move(g.x(0), g.cy())
                 .arc(g.s() * 0.6, g.s() * 0.5, g.x(1), g.cy(), false, true)
                 .arc(g.s() * 0.6, g.s() * 0.5, g.x(0), g.cy(), false, true)
                 .close(),
        c);
    if (beneath)
        svg.fill(circle_path(g.cx(), g.cy(), g.s() * 0.15), *beneath);
    const double w = std::max(1.0, std::round(g.s() / 8));
    const Path slash = line_path(g.x(0.1), g.y(0.04), g.x(0.9), g.y(0.96));
    if (beneath)
        svg.stroke(slash, *beneath, w + 2 * gap_width(g));
    svg.stroke(slash, c, w, 1, true);
}

void network_drive(Svg& svg, const Grid& g, fw::Color c, const Beneath& beneath)
{
    const double t = std::max(1.0, std::round(g.s() / 8));
    svg.fill(round_rect_path(g.px(0), g.py(0.08), g.px(1) - g.px(0), g.py(0.5) - g.py(0.08), std::max(1.0, g.s() / 10)), c);
    if (beneath)
        svg.fill(rect_path(g.px(0.7), g.py(0.26), t, t), *beneath);
    svg.fill(rect_path(g.cx() - t / 2, g.py(0.5), t, g.py(0.8) - g.py(0.5)), c);
    svg.fill(rect_path(g.px(0), g.py(0.8), g.px(1) - g.px(0), t), c);
    svg.fill(rect_path(g.px(0.34), g.py(0.72), g.px(0.66) - g.px(0.34), g.py(0.8) - g.py(0.72) + t), c);
}

void sidebar_window(Svg& svg, const Grid& g, fw::Color c)
{
    const double line = std::max(1.0, std::round(g.s() / 12));
    const double left = g.px(0);
    const double right = g.px(1);
    const double top = g.py(0.1);
    const double bottom = g.py(0.9);
    Path frame = rect_path(left, top, right - left, bottom - top);
    frame.add(inset_rect_path(left, top, right, bottom, line));
    svg.fill(frame, c, 1, true);
    svg.fill(rect_path(left, top, g.px(0.38) - left, bottom - top), c);
}

void monitor(Svg& svg, const Grid& g, fw::Color c)
{
    const double line = std::max(1.0, std::round(g.s() / 12));
    const double left = g.px(0);
    const double right = g.px(1);
    const double top = g.py(0.08);
    const double bottom = g.py(0.7);
    Path screen = round_rect_path(left, top, right - left, bottom - top, line);
    screen.add(inset_rect_path(left, top, right, bottom, line));
    svg.fill(screen, c, 1, true);
    svg.fill(rect_path(g.px(0.42), bottom, g.px(0.58) - g.px(0.42), g.py(0.84) - bottom), c);
    svg.fill(rect_path(g.px(0.24), g.py(0.84), g.px(0.76) - g.px(0.24), line + 1), c);
}

void play_frame(Svg& svg, const Grid& g, fw::Color c)
{
    const double line = std::max(1.0, std::round(g.s() / 12));
    const double left = g.px(0);
    const double right = g.px(1);
    const double top = g.py(0.12);
    const double bottom = g.py(0.88);
    Path frame = round_rect_path(left, top, right - left, bottom - top, 2 * line);
    frame.add(round_rect_path(left + line, top + line, right - left - 2 * line, bottom - top - 2 * line, line));
    svg.fill(frame, c, 1, true);
    svg.fill(g.polygon({ 0.38, 0.3, 0.7, 0.5, 0.38, 0.7 }), c);
}

}
