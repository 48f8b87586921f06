#include "ui/artwork/StandIn.h"

#include <algorithm>
#include <cmath>
#include <tuple>

// The browser: the shadow round thumbnails, the placeholder thumbnail and
// the empty library, the count badge of dragged videos, the sort arrows,
// the heading strip and the list header's pieces, the dark notice bar,
// the connecting dots, the rating marks and the cover scene's missing
// cover.
namespace movarn::artwork::stand_in {

namespace {

// The count badge: a red pill 24 rows high with a light rim, cut into
// 20-pixel ends and a 3-pixel middle that is repeated.
constexpr int badge_rows = 24;
constexpr int badge_end = 20;
constexpr int badge_middle = 3;
const fw::Color badge_rim = fw::RGB(0xf2, 0xf2, 0xf2);

// The whole badge, of a width that holds both ends and one middle.
void badge(Svg& svg, bool silhouette)
{
    const Outline pill { 0, 0, 2 * badge_end + badge_middle, badge_rows, badge_rows / 2.0 };
    if (silhouette)
        draw_silhouette(svg, pill);
    else
        draw_face(svg, pill, FaceColors { badge_rim, colors::red });
}

fw::Picture badge_piece(int from, int width, bool silhouette)
{
    const Svg svg = slice(from, width, badge_rows, [silhouette](Svg& s) { badge(s, silhouette); });
    return silhouette ? mask_of(svg) : opaque(svg, badge_rim);
}

// Sort arrows: a five-row triangle in a 9 by 6 picture. The header draws
// the reversed white arrow a row lower than the other, so its triangle
// starts a row higher and both keep to the same rows of the header.
constexpr int arrow_width = 9;
constexpr int arrow_rows = 6;

fw::Picture sort_arrow_mask(bool up, int top = 1)
{
    Svg svg(arrow_width, arrow_rows);
    svg.fill(pixel_triangle(4, top, 5, up), colors::black);
    return mask_of(svg);
}

// Ratings: marks on a 14-pixel grid; the coloured marks are plain colour
// and take their shape from the black star and dot. The orange star
// carries the black star's shape already, pixel for pixel.
constexpr int mark = 14;
const fw::Color grey_mark = fw::RGB(0x8a, 0x8a, 0x8a);

fw::Picture black_star()
{
    Svg svg(mark, mark);
    draw_glyph(svg, Glyph::Star, Box { 1, 0.5, 12 }, colors::black);
    return mask_of(svg);
}

// The shadow round a thumbnail: its users cut it into eight slices with
// the thumbnail's edge on row 1, rows Sh - 5, columns 3 and Sw - 4; source
// row 0 is never drawn. A one-pixel line on the edge itself, a soft shadow
// three pixels wide at the sides and four below, none above.
constexpr int shadow_width = 15;
constexpr int shadow_height = 11;

struct ShadowLook {
    double edge;
    double shadow;
};

double thumbnail_shadow(const ShadowLook& look, int x, int y)
{
    const int left = 3;
    const int right = shadow_width - 4;
    const int top = 1;
    const int bottom = shadow_height - 5;
    if (y < top)
        return 0;
    if (x >= left && x <= right && y <= bottom) {
        const bool edge = x == left || x == right || y == top || y == bottom;
        return edge ? look.edge : 0;
    }
    // Outside: fading with the distance from the thumbnail moved one row
    // down, as if lit from above, and coming in along the top rows of the
    // sides.
    const double dx = std::max({ left - (x + 0.5), 0.0, (x + 0.5) - (right + 1) });
    const double dy = std::max(0.0, (y + 0.5) - (bottom + 2));
    const double fade = std::max(0.0, 1 - std::hypot(dx, dy) / 4);
    const double come_in = std::min(1.0, (y - top + 1) / 4.0);
    return look.shadow * fade * fade * come_in;
}

// The heading strip and the list header's pieces are 17 rows high.
constexpr int heading_rows = 17;

// A column heading of the list, dark like the list; the sorted column's
// tinted with the accent, a held one darker. A lit top row, a dark foot.
fw::Picture dark_heading(bool sorted, bool pushed)
{
    fw::Color top = pushed ? colors::dark_pressed : colors::dark_top;
    fw::Color bottom = pushed ? mix(colors::dark_pressed, colors::black, 0.15) : colors::dark_bottom;
    if (sorted) {
        const fw::Color accent = palette(Look::Active).accent;
        top = mix(top, accent, pushed ? 0.42 : 0.5);
        bottom = mix(bottom, accent, pushed ? 0.36 : 0.5);
    }
    Svg svg(1, heading_rows);
    svg.fill_vertical_gradient(rect_path(0, 1, 1, heading_rows - 2), top, bottom, 1, heading_rows - 1);
    svg.fill(rect_path(0, 0, 1, 1), mix(top, colors::white, 0.08));
    svg.fill(rect_path(0, heading_rows - 1, 1, 1), colors::dark_border);
    return opaque(svg, bottom);
}

// The empty library: a dashed drop zone with an arrow into a tray.
constexpr int empty_width = 240;
constexpr int empty_height = 160;

void dashed_frame(Svg& svg, double x, double y, double width, double height, double r, double line)
{
    const double dash = 10;
    const double space = 7;
    auto side = [&](double from, double to, auto&& piece) {
        for (double at = from; at < to; at += dash + space)
            piece(at, std::min(dash, to - at));
    };
    side(x + r + space / 2, x + width - r, [&](double at, double length) {
        svg.fill(rect_path(at, y, length, line), colors::black);
        svg.fill(rect_path(at, y + height - line, length, line), colors::black);
    });
    side(y + r + space / 2, y + height - r, [&](double at, double length) {
        svg.fill(rect_path(x, at, line, length), colors::black);
        svg.fill(rect_path(x + width - line, at, line, length), colors::black);
    });
    const double c = r - line / 2;
    svg.stroke(Path().move(x + line / 2, y + r).arc(c, c, x + r, y + line / 2, false, true), colors::black, line);
    svg.stroke(Path().move(x + width - r, y + line / 2).arc(c, c, x + width - line / 2, y + r, false, true), colors::black, line);
    svg.stroke(Path().move(x + width - line / 2, y + height - r).arc(c, c, x + width - r, y + height - line / 2, false, true), colors::black, line);
    svg.stroke(Path().move(x + r, y + height - line / 2).arc(c, c, x + line / 2, y + height - r, false, true), colors::black, line);
}

fw::Picture empty_library_mask()
{
    Svg svg(empty_width, empty_height);
    dashed_frame(svg, 4, 4, empty_width - 8, empty_height - 8, 18, 3);
    draw_glyph(svg, Glyph::Download, Box { 84, 44, 72 }, colors::black);
    return mask_of(svg);
}

// The "connecting" dots, both 9 by 9 so that they line up.
constexpr int dot_box = 9;

fw::Picture dot_mask(double r)
{
    Svg svg(dot_box, dot_box);
    svg.fill(circle_path(dot_box / 2.0, dot_box / 2.0, r), colors::black);
    return mask_of(svg);
}

// The cover scene's stand-in for a missing cover, drawn in white through
// this mask: a faint panel, its rim and a film strip.
fw::Picture missing_cover_mask()
{
    constexpr int size = 256;
    Svg svg(size, size);
    svg.fill(round_rect_path(16, 16, 224, 224, 24), colors::black, 0.14);
    svg.stroke(round_rect_path(19, 19, 218, 218, 21), colors::black, 6, 0.4);
    draw_glyph(svg, Glyph::Film, Box { 80, 80, 96 }, colors::black);
    return mask_of(svg);
}

// The shape centred on the placeholder thumbnail: a frame with a play
// symbol.
fw::Picture blank_thumbnail_mask()
{
    Svg svg(48, 36);
    Path frame = round_rect_path(4, 2, 40, 32, 5);
    frame.add(round_rect_path(7, 5, 34, 26, 3));
    svg.fill(frame, colors::black, 1, true);
    draw_glyph(svg, Glyph::TriangleRight, Box { 16, 10, 16 }, colors::black);
    return mask_of(svg);
}

}

void add_browser(ResourceFile& file)
{
    using enum PictureName;
    add(file, BlankThumbnailBackground, [] {
        Svg svg(64, 48);
        svg.fill_vertical_gradient(rect_path(0, 0, 64, 48), fw::RGB(0x33, 0x33, 0x33), fw::RGB(0x28, 0x28, 0x28), 0, 48);
        return opaque(svg, colors::dark_bottom);
    });
    add(file, BlankThumbnailBackgroundWhite, [] {
        Svg svg(64, 48);
        svg.fill_vertical_gradient(rect_path(0, 0, 64, 48), fw::RGB(0xf6, 0xf5, 0xf4), fw::RGB(0xe6, 0xe5, 0xe2), 0, 48);
        return opaque(svg, colors::bar_bottom);
    });
    add(file, BlankThumbnailMask, blank_thumbnail_mask);

    const ShadowLook newer { 0.22, 0.3 };
    const ShadowLook classic { 0.35, 0.4 };
    for (auto [picture, mask, look] : { std::tuple { ThumbnailShadowImageYosemite, ThumbnailShadowImageYosemiteMask, newer },
             std::tuple { ThumbnailShadowImage, ThumbnailShadowImageMask, classic } }) {
        add(file, picture, [] { return opaque(Svg(shadow_width, shadow_height), colors::black); });
        add(file, mask, [look] { return mask_by_pixel(shadow_width, shadow_height, [look](int x, int y) { return thumbnail_shadow(look, x, y); }); });
    }

    add(file, EmptyLibraryImage, [] { return opaque(Svg(empty_width, empty_height), colors::grey_3); });
    add(file, EmptyLibraryMask, empty_library_mask);
    add(file, NewBigDot, [] { return opaque(Svg(dot_box, dot_box), colors::grey_4); });
    add(file, NewSmallDot, [] { return opaque(Svg(dot_box, dot_box), colors::grey_3); });
    add(file, NewBigDotMask, [] { return dot_mask(4.5); });
    add(file, NewSmallDotMask, [] { return dot_mask(2.5); });
    add(file, FrontRowMissingCoverMask, missing_cover_mask);

    add(file, RedSelectorLeft, [] { return badge_piece(0, badge_end, false); });
    add(file, RedSelectorMiddle, [] { return badge_piece(badge_end, badge_middle, false); });
    add(file, RedSelectorRight, [] { return badge_piece(badge_end + badge_middle, badge_end, false); });
    add(file, RedSelectorLeftMask, [] { return badge_piece(0, badge_end, true); });
    add(file, RedSelectorMiddleMask, [] { return badge_piece(badge_end, badge_middle, true); });
    add(file, RedSelectorRightMask, [] { return badge_piece(badge_end + badge_middle, badge_end, true); });

    add(file, SortArrow, [] { return opaque(Svg(arrow_width, arrow_rows), colors::grey_5); });
    add(file, SortArrowReversed, [] { return opaque(Svg(arrow_width, arrow_rows), colors::grey_5); });
    add(file, SortArrowMask, [] { return sort_arrow_mask(true); });
    add(file, SortArrowMaskReversed, [] { return sort_arrow_mask(false); });
    add(file, WhiteSortArrow, [] { return opaque(Svg(arrow_width, arrow_rows), colors::white); });
    add(file, WhiteSortArrowReversed, [] { return opaque(Svg(arrow_width, arrow_rows), colors::white); });
    add(file, WhiteSortArrowMask, [] { return sort_arrow_mask(true); });
    add(file, WhiteSortArrowReversedMask, [] { return sort_arrow_mask(false, 0); });

    // A light strip with a quiet line at its foot; it gives the list
    // header's pieces their size.
    add(file, HeaderCream, [] {
        Svg svg(1, heading_rows);
        svg.fill_vertical_gradient(rect_path(0, 0, 1, heading_rows - 1), fw::RGB(0xfa, 0xfa, 0xf9), fw::RGB(0xef, 0xee, 0xec), 0, heading_rows - 1);
        svg.fill(rect_path(0, heading_rows - 1, 1, 1), fw::RGB(0xd6, 0xd4, 0xd1));
        return opaque(svg, colors::bar_top);
    });
    // The dark notice bar, its top row lit.
    add(file, DarkBar, [] {
        Svg svg(1, 24);
        svg.fill_vertical_gradient(rect_path(0, 1, 1, 23), colors::dark_top, colors::dark_bottom, 1, 24);
        svg.fill(rect_path(0, 0, 1, 1), colors::dark_highlight);
        return opaque(svg, colors::dark_bottom);
    });

    // The list header's pieces, each the size of the heading strip.
    add(file, DarkHeading, [] { return dark_heading(false, false); });
    add(file, DarkSelectedHeading, [] { return dark_heading(true, false); });
    add(file, DarkPushedHeading, [] { return dark_heading(false, true); });
    add(file, DarkSelectedPushedHeading, [] { return dark_heading(true, true); });

    add(file, GreyStar, [] { return opaque(Svg(mark, mark), grey_mark); });
    add(file, GreyDot, [] { return opaque(Svg(mark, mark), grey_mark); });
    add(file, WhiteStar, [] { return opaque(Svg(mark, mark), colors::white); });
    add(file, WhiteDot, [] { return opaque(Svg(mark, mark), colors::white); });
    add(file, OrangeStar, [] { return shaped_by(opaque(Svg(mark, mark), colors::rating_orange), black_star()); });
    add(file, BlackStar, black_star);
    add(file, BlackDot, [] {
        Svg svg(mark, mark);
        svg.fill(circle_path(7, 7, 2.5), colors::black);
        return mask_of(svg);
    });
}

}
