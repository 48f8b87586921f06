#include "ui/artwork/StandIn.h"

#include <algorithm>

// Sliders and scroll knobs.
namespace movarn::artwork::stand_in {

namespace {

// The round slider's track: a 4-pixel groove in 6 rows, cut into 5-pixel
// ends and a middle column. The slider keys pure white out of the track
// it composes, so the groove lies on white and uses no pure white itself.
constexpr int track_end = 5;
constexpr int track_rows = 6;

enum class TrackPiece { Left, Middle, Right };

fw::Picture track_piece(TrackPiece piece, fw::Color groove)
{
    const int width = piece == TrackPiece::Middle ? 1 : track_end;
    Svg svg(width, track_rows);
    switch (piece) {
    case TrackPiece::Left:
        svg.fill(round_rect_path(1, 1, 20, 4, 2, Corners { true, false, false, true }), groove);
        break;
    case TrackPiece::Right:
        svg.fill(round_rect_path(-16, 1, 20, 4, 2, Corners { false, true, true, false }), groove);
        break;
    case TrackPiece::Middle:
        svg.fill(rect_path(0, 1, 1, 4), groove);
        break;
    }
    return over_white(svg);
}

// Knobs: a disc 17 pixels across in 17 by 18, its centre on column 8.
constexpr int knob_width = 17;
constexpr int knob_height = 18;
constexpr double knob_x = 8.5;
constexpr double knob_y = 9;

void knob(Svg& svg, const FaceColors& colours, double r)
{
    svg.fill(circle_path(knob_x, knob_y, r), colours.border);
    svg.fill(circle_path(knob_x, knob_y, r - 1), colours.fill);
}

// The classic knobs lie on white, which the slider keys out.
fw::Picture classic_knob(const FaceColors& colours)
{
    Svg svg(knob_width, knob_height);
    knob(svg, colours, 7.5);
    return over_white(svg);
}

constexpr double newer_knob_radius = 8;

fw::Picture newer_knob(const FaceColors& colours)
{
    Svg svg(knob_width, knob_height);
    knob(svg, colours, newer_knob_radius);
    return opaque(svg, colours.border);
}

fw::Picture newer_knob_mask()
{
    Svg svg(knob_width, knob_height);
    svg.fill(circle_path(knob_x, knob_y, newer_knob_radius), colors::black);
    return mask_of(svg);
}

// The gray slider of the tool bar: a 4-pixel track in 10 rows, filled
// with the accent left of the knob and grey right of it; 4-pixel caps,
// the turn from full to empty, one-pixel middles.
constexpr int slider_rows = 10;
constexpr int slider_cap = 4;
const fw::Color empty_track = colors::grey_2;

enum class SliderPiece { FullLeft, FullMiddle, FullRight, Switch, EmptyLeft, EmptyMiddle, EmptyRight };

void slider_piece(Svg& svg, SliderPiece piece, bool silhouette)
{
    const fw::Color full = silhouette ? colors::black : palette(Look::Active).accent;
    const fw::Color empty = silhouette ? colors::black : empty_track;
    const Corners left { true, false, false, true };
    const Corners right { false, true, true, false };
    switch (piece) {
    case SliderPiece::FullLeft:
        svg.fill(round_rect_path(0, 3, 12, 4, 2, left), full);
        break;
    case SliderPiece::EmptyLeft:
        svg.fill(round_rect_path(0, 3, 12, 4, 2, left), empty);
        break;
    case SliderPiece::FullRight:
        svg.fill(round_rect_path(-8, 3, 12, 4, 2, right), full);
        break;
    case SliderPiece::EmptyRight:
        svg.fill(round_rect_path(-8, 3, 12, 4, 2, right), empty);
        break;
    case SliderPiece::FullMiddle:
        svg.fill(rect_path(0, 3, 1, 4), full);
        break;
    case SliderPiece::EmptyMiddle:
        svg.fill(rect_path(0, 3, 1, 4), empty);
        break;
    case SliderPiece::Switch:
        svg.fill(rect_path(0, 3, 2, 4), full);
        svg.fill(rect_path(2, 3, 2, 4), empty);
        break;
    }
}

int piece_width(SliderPiece piece)
{
    return piece == SliderPiece::FullMiddle || piece == SliderPiece::EmptyMiddle ? 1 : slider_cap;
}

fw::Picture slider_picture(SliderPiece piece)
{
    Svg svg(piece_width(piece), slider_rows);
    slider_piece(svg, piece, false);
    const bool empty = piece == SliderPiece::EmptyLeft || piece == SliderPiece::EmptyMiddle || piece == SliderPiece::EmptyRight;
    return opaque(svg, empty ? empty_track : palette(Look::Active).accent);
}

fw::Picture slider_mask(SliderPiece piece)
{
    Svg svg(piece_width(piece), slider_rows);
    slider_piece(svg, piece, true);
    return mask_of(svg);
}

// The knob of the gray sliders: a 10-pixel disc.
constexpr int scrubber = 10;

void scrubber_disc(Svg& svg, bool silhouette)
{
    if (silhouette) {
        svg.fill(circle_path(5, 5, 5), colors::black);
        return;
    }
    svg.fill(circle_path(5, 5, 5), colors::grey_3);
    svg.fill(circle_path(5, 5, 4), colors::white);
}

// The overlay scroll knob: a 5-pixel rounded bar seen in black through one
// of eleven frames, from pressed (frame 0) through fully shown (1) to
// almost gone (10). Frames are 7 pixels across and 9 long: 4 rows of each
// end and the row between them, stretched.
constexpr int knob_frames = 11;
constexpr int frame_across = 7;
constexpr int frame_along = 9;

double frame_opacity(int frame)
{
    if (frame == 0)
        return 0.62;
    return 0.5 - (frame - 1) * (0.5 - 0.04) / (knob_frames - 2);
}

fw::Picture scroller_mask(bool vertical)
{
    Svg svg(vertical ? knob_frames * frame_across : frame_along, vertical ? frame_along : knob_frames * frame_across);
    if (!vertical)
        svg.begin_transform("matrix(0,1,1,0,0,0)");
    for (int frame = 0; frame < knob_frames; ++frame)
        svg.fill(round_rect_path(frame * frame_across + 1, 0, 5, frame_along, 2.5), colors::black, frame_opacity(frame));
    svg.end_group();
    return mask_of(svg);
}

}

void add_sliders(ResourceFile& file)
{
    using enum PictureName;
    const fw::Color groove = fw::RGB(0xb8, 0xb6, 0xb2);
    const fw::Color groove_disabled = fw::RGB(0xdc, 0xdb, 0xd8);
    add(file, SliderLeftSide, [groove] { return track_piece(TrackPiece::Left, groove); });
    add(file, SliderMiddle, [groove] { return track_piece(TrackPiece::Middle, groove); });
    add(file, SliderRightSide, [groove] { return track_piece(TrackPiece::Right, groove); });
    add(file, SliderDisabledLeft, [groove_disabled] { return track_piece(TrackPiece::Left, groove_disabled); });
    add(file, SliderDisabledMiddle, [groove_disabled] { return track_piece(TrackPiece::Middle, groove_disabled); });
    add(file, SliderDisabledRight, [groove_disabled] { return track_piece(TrackPiece::Right, groove_disabled); });

    const FaceColors up { fw::RGB(0xa8, 0xa6, 0xa2), colors::near_white };
    const FaceColors down { fw::RGB(0x8e, 0x8c, 0x88), fw::RGB(0xe2, 0xe1, 0xdf) };
    const FaceColors graphite_up { fw::RGB(0x9a, 0x9d, 0xa3), fw::RGB(0xf4, 0xf5, 0xf7) };
    const FaceColors graphite_down { colors::slate, fw::RGB(0xd4, 0xd6, 0xda) };
    const FaceColors disabled { colors::grey_1, fw::RGB(0xfb, 0xfb, 0xfb) };
    add(file, SliderKnobUp, [up] { return classic_knob(up); });
    add(file, SliderKnobDown, [down] { return classic_knob(down); });
    add(file, SliderKnobGraphiteUp, [graphite_up] { return classic_knob(graphite_up); });
    add(file, SliderKnobGraphiteDown, [graphite_down] { return classic_knob(graphite_down); });
    add(file, SliderKnobDisabled, [disabled] { return classic_knob(disabled); });
    add(file, SliderKnobUpYosemite, [] { return newer_knob(FaceColors { fw::RGB(0xb6, 0xb4, 0xb0), colors::white }); });
    add(file, SliderKnobDownYosemite, [] { return newer_knob(FaceColors { fw::RGB(0x9e, 0x9c, 0x98), fw::RGB(0xe9, 0xe8, 0xe6) }); });
    add(file, SliderKnobMaskYosemite, newer_knob_mask);

    struct Piece {
        PictureName image;
        PictureName mask;
        SliderPiece piece;
    };
    const Piece pieces[] = {
        { ToolbarSliderFullLeftImage, ToolbarSliderFullLeftMask, SliderPiece::FullLeft },
        { ToolbarSliderFullMiddleImage, ToolbarSliderFullMiddleMask, SliderPiece::FullMiddle },
        { ToolbarSliderFullRightImage, ToolbarSliderFullRightMask, SliderPiece::FullRight },
        { ToolbarSliderSwitchImage, ToolbarSliderSwitchMask, SliderPiece::Switch },
        { ToolbarSliderEmptyLeftImage, ToolbarSliderEmptyLeftMask, SliderPiece::EmptyLeft },
        { ToolbarSliderEmptyMiddleImage, ToolbarSliderEmptyMiddleMask, SliderPiece::EmptyMiddle },
        { ToolbarSliderEmptyRightImage, ToolbarSliderEmptyRightMask, SliderPiece::EmptyRight },
    };
    for (const Piece& p : pieces) {
        const SliderPiece piece = p.piece;
        add(file, p.image, [piece] { return slider_picture(piece); });
        add(file, p.mask, [piece] { return slider_mask(piece); });
    }
    add(file, ToolbarScrubberImage, [] {
        Svg svg(scrubber, scrubber);
        scrubber_disc(svg, false);
        return opaque(svg, colors::grey_3);
    });
    add(file, ToolbarScrubberMask, [] {
        Svg svg(scrubber, scrubber);
        scrubber_disc(svg, true);
        return mask_of(svg);
    });

    add(file, VerticalScrollerMask, [] { return scroller_mask(true); });
    add(file, HorizontalScrollerMask, [] { return scroller_mask(false); });
}

}
