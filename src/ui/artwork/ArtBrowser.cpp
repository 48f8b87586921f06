#include "ui/artwork/StandIn.h"

// The browser and the player: the placeholder thumbnail, the count badge
// of dragged videos, the sort arrows, the heading strip, the dark notice
// bar, the rating marks and the loading error.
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

// Sort arrows: a five-row triangle in a 9 by 6 picture.
constexpr int arrow_width = 9;
constexpr int arrow_rows = 6;

fw::Picture sort_arrow_mask(bool up)
{
    Svg svg(arrow_width, arrow_rows);
    svg.fill(pixel_triangle(4, 1, 5, up), colors::black);
    return mask_of(svg);
}

// Ratings: marks on a 14-pixel grid; the coloured marks are plain colour
// and take their shape from the black star and dot.
constexpr int mark = 14;
const fw::Color grey_mark = fw::RGB(0x8a, 0x8a, 0x8a);

// A screen with an exclamation mark, light on the dark player.
fw::Picture loading_error()
{
    Svg svg(64, 64);
    svg.stroke(round_rect_path(9.5, 14.5, 45, 35, 5), colors::grey_1, 3);
    draw_glyph(svg, Glyph::Exclamation, Box { 22, 22, 20 }, colors::grey_1);
    return with_alpha(svg);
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
    add(file, BlankThumbnailMask, blank_thumbnail_mask);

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

    // A light strip with a quiet line at its foot.
    add(file, HeaderCream, [] {
        Svg svg(1, 17);
        svg.fill_vertical_gradient(rect_path(0, 0, 1, 16), fw::RGB(0xfa, 0xfa, 0xf9), fw::RGB(0xef, 0xee, 0xec), 0, 16);
        svg.fill(rect_path(0, 16, 1, 1), fw::RGB(0xd6, 0xd4, 0xd1));
        return opaque(svg, colors::bar_top);
    });
    // The dark notice bar, its top row lit.
    add(file, DarkBar, [] {
        Svg svg(1, 24);
        svg.fill_vertical_gradient(rect_path(0, 1, 1, 23), colors::dark_top, colors::dark_bottom, 1, 24);
        svg.fill(rect_path(0, 0, 1, 1), colors::dark_highlight);
        return opaque(svg, colors::dark_bottom);
    });

    add(file, GreyStar, [] { return opaque(Svg(mark, mark), grey_mark); });
    add(file, GreyDot, [] { return opaque(Svg(mark, mark), grey_mark); });
    add(file, WhiteStar, [] { return opaque(Svg(mark, mark), colors::white); });
    add(file, WhiteDot, [] { return opaque(Svg(mark, mark), colors::white); });
    add(file, BlackStar, [] {
        Svg svg(mark, mark);
        draw_glyph(svg, Glyph::Star, Box { 1, 0.5, 12 }, colors::black);
        return mask_of(svg);
    });
    add(file, BlackDot, [] {
        Svg svg(mark, mark);
        svg.fill(circle_path(7, 7, 2.5), colors::black);
        return mask_of(svg);
    });

    add(file, ErrorLoadingMovie, loading_error);
}

}
