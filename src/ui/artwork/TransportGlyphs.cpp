#include "ui/artwork/GlyphParts.h"

// The player's symbols: pause, the two winding directions and the speaker
// at the ends of the volume track. Play is the triangle of the signs.
namespace movarn::artwork::glyph_parts {

void pause(Svg& svg, const Grid& g, fw::Color c)
{
    // Two bars on whole pixels.
    const double bar = std::max(1.0, std::round(g.s() * 0.3));
    const double gap = std::max(1.0, std::round(g.s() * 0.2));
    const double left = g.box.x + std::round((g.s() - 2 * bar - gap) / 2);
    const double top = g.py(0.1);
    const double height = g.py(0.9) - top;
    svg.fill(rect_path(left, top, bar, height).add(rect_path(left + bar + gap, top, bar, height)), c);
}

void fast_forward(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0, 0.16, 0.5, 0.5, 0, 0.84 }), c);
    svg.fill(g.polygon({ 0.5, 0.16, 1, 0.5, 0.5, 0.84 }), c);
}

void rewind(Svg& svg, const Grid& g, fw::Color c)
{
    svg.fill(g.polygon({ 0.5, 0.16, 0, 0.5, 0.5, 0.84 }), c);
    svg.fill(g.polygon({ 1, 0.16, 0.5, 0.5, 1, 0.84 }), c);
}

void speaker(Svg& svg, const Grid& g, fw::Color c, int waves)
{
    // Without waves the speaker takes the whole box; with them its left half.
    const Grid body = waves == 0 ? g.sub(0.15, 0, 1) : g;
    svg.fill(body.polygon({ 0, 0.34, 0.2, 0.34, 0.5, 0.08, 0.5, 0.92, 0.2, 0.66, 0, 0.66 }), c);
    const double w = std::max(1.0, g.s() / 10);
    for (int i = 1; i <= waves; ++i)
        svg.stroke(arc_path(g.x(0.5), g.cy(), g.s() * (0.1 + 0.2 * i), -50, 50), c, w, 1, true);
}

}
