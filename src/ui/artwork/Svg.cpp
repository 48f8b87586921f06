#include "ui/artwork/Svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace movarn::artwork {

std::string svg_color(fw::Color color)
{
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (int component : { color.red, color.green, color.blue }) {
        text += digits[component >> 4];
        text += digits[component & 15];
    }
    return text;
}

std::string svg_number(double value)
{
    double rounded = std::round(value * 1000) / 1000;
    if (rounded == 0)
        rounded = 0; // no "-0"
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, 3);
    std::string text(buffer.data(), result.ptr);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

namespace {

std::string point(double x, double y)
{
    return svg_number(x) + "," + svg_number(y);
}

std::string attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "='" + value + "'";
}

std::string opacity_attribute(const char* name, double opacity)
{
    return opacity >= 1 ? std::string() : attribute(name, svg_number(opacity));
}

}

Path& Path::move(double x, double y)
{
    m_data += "M" + point(x, y);
    return *this;
}

Path& Path::line(double x, double y)
{
    m_data += "L" + point(x, y);
    return *this;
}

Path& Path::arc(double rx, double ry, double x, double y, bool large, bool clockwise)
{
    m_data += "A" + point(rx, ry) + " 0 " + (large ? "1" : "0") + "," + (clockwise ? "1 " : "0 ") + point(x, y);
    return *this;
}

Path& Path::close()
{
    m_data += "Z";
    return *this;
}

Path& Path::add(const Path& other)
{
    m_data += other.m_data;
    return *this;
}

Path rect_path(double x, double y, double width, double height)
{
    return Path().move(x, y).line(x + width, y).line(x + width, y + height).line(x, y + height).close();
}

Path round_rect_path(double x, double y, double width, double height, double r, Corners corners)
{
    const bool two_across = (corners.top_left && corners.top_right) || (corners.bottom_left && corners.bottom_right);
    const bool two_down = (corners.top_left && corners.bottom_left) || (corners.top_right && corners.bottom_right);
    r = std::clamp(r, 0.0, std::min(two_across ? width / 2 : width, two_down ? height / 2 : height));
    const double right = x + width;
    const double bottom = y + height;
    const double tl = corners.top_left ? r : 0;
    const double tr = corners.top_right ? r : 0;
    const double br = corners.bottom_right ? r : 0;
    const double bl = corners.bottom_left ? r : 0;
    Path path;
    path.move(x + tl, y).line(right - tr, y);
    if (tr > 0)
        path.arc(tr, tr, right, y + tr, false, true);
    path.line(right, bottom - br);
    if (br > 0)
        path.arc(br, br, right - br, bottom, false, true);
    path.line(x + bl, bottom);
    if (bl > 0)
        path.arc(bl, bl, x, bottom - bl, false, true);
    path.line(x, y + tl);
    if (tl > 0)
        path.arc(tl, tl, x + tl, y, false, true);
    return path.close();
}

Path ellipse_path(double cx, double cy, double rx, double ry)
{
    return Path().move(cx - rx, cy).arc(rx, ry, cx + rx, cy, false, true).arc(rx, ry, cx - rx, cy, false, true).close();
}

Path circle_path(double cx, double cy, double r)
{
    return ellipse_path(cx, cy, r, r);
}

Path polygon_path(std::initializer_list<double> points)
{
    Path path;
    const double* p = points.begin();
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        if (i == 0)
            path.move(p[i], p[i + 1]);
        else
            path.line(p[i], p[i + 1]);
    }
    return path.close();
}

Svg::Svg(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

std::string Svg::next_id()
{
    return "p" + std::to_string(++m_ids);
}

Svg& Svg::fill(const Path& path, fw::Color color, double opacity, bool even_odd)
{
    m_body += "<path" + attribute("d", path.data()) + attribute("fill", svg_color(color))
        + opacity_attribute("fill-opacity", opacity) + (even_odd ? attribute("fill-rule", "evenodd") : "") + "/>";
    return *this;
}

Svg& Svg::stroke(const Path& path, fw::Color color, double width, double opacity, bool round_caps)
{
    m_body += "<path" + attribute("d", path.data()) + " fill='none'" + attribute("stroke", svg_color(color))
        + attribute("stroke-width", svg_number(width)) + opacity_attribute("stroke-opacity", opacity)
        + (round_caps ? " stroke-linecap='round' stroke-linejoin='round'" : " stroke-linejoin='miter'") + "/>";
    return *this;
}

Svg& Svg::fill_vertical_gradient(const Path& path, fw::Color top, fw::Color bottom, double y0, double y1)
{
    const std::string id = next_id();
    m_defs += "<linearGradient id='" + id + "' gradientUnits='userSpaceOnUse' x1='0'" + attribute("y1", svg_number(y0))
        + " x2='0'" + attribute("y2", svg_number(y1)) + "><stop offset='0'" + attribute("stop-color", svg_color(top))
        + "/><stop offset='1'" + attribute("stop-color", svg_color(bottom)) + "/></linearGradient>";
    m_body += "<path" + attribute("d", path.data()) + attribute("fill", "url(#" + id + ")") + "/>";
    return *this;
}

Svg& Svg::fill_radial_fade(const Path& path, fw::Color color, double cx, double cy, double r, double centre_opacity)
{
    const std::string id = next_id();
    m_defs += "<radialGradient id='" + id + "' gradientUnits='userSpaceOnUse'" + attribute("cx", svg_number(cx))
        + attribute("cy", svg_number(cy)) + attribute("r", svg_number(r)) + attribute("fx", svg_number(cx))
        + attribute("fy", svg_number(cy)) + "><stop offset='0'" + attribute("stop-color", svg_color(color))
        + attribute("stop-opacity", svg_number(centre_opacity)) + "/><stop offset='1'"
        + attribute("stop-color", svg_color(color)) + " stop-opacity='0'/></radialGradient>";
    m_body += "<path" + attribute("d", path.data()) + attribute("fill", "url(#" + id + ")") + "/>";
    return *this;
}

Svg& Svg::begin_transform(const std::string& transform)
{
    m_body += "<g" + attribute("transform", transform) + ">";
    ++m_open_groups;
    return *this;
}

Svg& Svg::end_group()
{
    if (m_open_groups > 0) {
        m_body += "</g>";
        --m_open_groups;
    }
    return *this;
}

std::string Svg::text(std::optional<fw::Color> background) const
{
    const std::string w = std::to_string(m_width);
    const std::string h = std::to_string(m_height);
    std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h + "' viewBox='0 0 " + w + " " + h + "'>";
    if (!m_defs.empty())
        text += "<defs>" + m_defs + "</defs>";
    if (background)
        text += "<rect width='" + w + "' height='" + h + "'" + attribute("fill", svg_color(*background)) + "/>";
    text += m_body;
    for (int i = 0; i < m_open_groups; ++i)
        text += "</g>";
    return text + "</svg>";
}

}
