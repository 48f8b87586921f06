#include "ui/artwork/StandIn.h"

// Cursors: the desktop's own shapes where it has them (so they follow the
// user's cursor theme), and four drawn one-way resize cursors: a bar with
// one arrow, black with a white rim, 16 by 16, the hot spot at the bar.
namespace movarn::artwork::stand_in {

namespace {

// Drawn pointing left, the bar on column 10; the other three are the same
// drawing turned.
constexpr int cursor_size = 16;

void one_way(Svg& svg, fw::Color colour, double grow)
{
    const Path bar = rect_path(10 - grow, 2 - grow, 1 + 2 * grow, 12 + 2 * grow);
    const Path shaft = rect_path(4 - grow, 7 - grow, 5 + 2 * grow, 2 + 2 * grow);
    const Path head = polygon_path({ 1 - 1.4 * grow, 8, 5 + grow * 0.4, 4 - 1.8 * grow, 5 + grow * 0.4, 12 + 1.8 * grow });
    svg.fill(bar, colour);
    svg.fill(shaft, colour);
    svg.fill(head, colour);
}

enum class Way { Left, Right, Up, Down };

fw::MouseCursor one_way_cursor(Way way)
{
    // The drawing pointing left, mirrored or turned into place.
    const char* turned = "matrix(1,0,0,1,0,0)";
    switch (way) {
    case Way::Left: break;
    case Way::Right: turned = "matrix(-1,0,0,1,16,0)"; break;
    case Way::Up: turned = "matrix(0,1,1,0,0,0)"; break;
    case Way::Down: turned = "matrix(0,-1,1,0,0,16)"; break;
    }
    Svg svg(cursor_size, cursor_size);
    svg.begin_transform(turned);
    one_way(svg, colors::white, 1);
    one_way(svg, colors::black, 0);
    svg.end_group();
    const fw::Picture picture = with_alpha(svg);
    // The bar's middle pixel, turned like the drawing.
    const int along = 10;
    const int across = 8;
    switch (way) {
    case Way::Left: return fw::MouseCursor(picture, along, across);
    case Way::Right: return fw::MouseCursor(picture, cursor_size - 1 - along, across);
    case Way::Up: return fw::MouseCursor(picture, across, along);
    case Way::Down: return fw::MouseCursor(picture, across, cursor_size - 1 - along);
    }
    return fw::MouseCursor();
}

void add_cursor(ResourceFile& file, CursorName name, ResourceFile::CursorMaker make)
{
    file.add_cursor(resource_id(name), std::move(make));
}

}

void add_cursors(ResourceFile& file)
{
    using enum CursorName;
    add_cursor(file, ResizeLeftRightCursor, [] { return fw::MouseCursor(fw::MouseCursor::Shape::SizeHorizontal); });
    add_cursor(file, ResizeUpDownCursor, [] { return fw::MouseCursor(fw::MouseCursor::Shape::SizeVertical); });
    add_cursor(file, GrabCursor, [] { return fw::MouseCursor(fw::MouseCursor::Shape::ClosedHand); });
    add_cursor(file, ResizeLeftCursor, [] { return one_way_cursor(Way::Left); });
    add_cursor(file, ResizeRightCursor, [] { return one_way_cursor(Way::Right); });
    add_cursor(file, ResizeUpCursor, [] { return one_way_cursor(Way::Up); });
    add_cursor(file, ResizeDownCursor, [] { return one_way_cursor(Way::Down); });
}

}
