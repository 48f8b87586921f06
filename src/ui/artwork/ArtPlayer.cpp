#include "ui/artwork/StandIn.h"

#include <functional>

// The player: the loading error and the floating preview controller, a
// translucent dark plate with white controls. The controller's pictures
// are white where their masks show them (the tracks' empty parts grey),
// each the size of the control it is drawn into.
namespace movarn::artwork::stand_in {

namespace {

// A screen with an exclamation mark, light on the dark player.
fw::Picture loading_error()
{
    Svg svg(64, 64);
    svg.stroke(round_rect_path(9.5, 14.5, 45, 35, 5), colors::grey_1, 3);
    draw_glyph(svg, Glyph::Exclamation, Box { 22, 22, 20 }, colors::grey_1);
    return with_alpha(svg);
}

// The plate lies in the controller's window with a clear margin round it
// and holds every control of the window. Its users find the body where
// the mask is darker than 50; the body's level lets a fifth of the video
// through.
constexpr int plate_width = 356;
constexpr int plate_height = 142;
constexpr int plate_body_level = 48;
const Outline plate { 10, 8, plate_width - 20, plate_height - 16, 12 };
const fw::Color hud = fw::RGB(0x1e, 0x1e, 0x1e);

fw::Picture plate_picture()
{
    Svg svg(plate_width, plate_height);
    draw_face(svg, plate, FaceColors { fw::RGB(0x48, 0x48, 0x48), hud });
    return opaque(svg, hud);
}

fw::Picture plate_mask()
{
    Svg svg(plate_width, plate_height);
    svg.fill(plate.path(), colors::black, 1 - plate_body_level / 255.0);
    return mask_of(svg);
}

// A control: its picture in white, its mask the symbol.
struct Control {
    PictureName image;
    PictureName mask;
    int width;
    int height;
    std::function<void(Svg&, fw::Color)> draw;
};

fw::Picture control_picture(const Control& control)
{
    Svg svg(control.width, control.height);
    control.draw(svg, colors::white);
    return opaque(svg, colors::white);
}

fw::Picture control_mask(const Control& control)
{
    Svg svg(control.width, control.height);
    control.draw(svg, colors::black);
    return mask_of(svg);
}

std::function<void(Svg&, fw::Color)> symbol(Glyph glyph, Box box)
{
    return [glyph, box](Svg& svg, fw::Color c) { draw_glyph(svg, glyph, box, c); };
}

// The close button: a faint disc with a clear cross.
void close_button(Svg& svg, fw::Color c)
{
    svg.fill(circle_path(11, 11, 10), c, 0.25);
    draw_glyph(svg, Glyph::Cross, Box { 6, 6, 10 }, c);
}

// The position and volume tracks: 3 rows round the middle of 11, round
// ends; the played part white, the rest grey. Caps are 4 wide, middles 1.
constexpr int track_rows = 11;
constexpr int cap = 4;
const fw::Color track_empty = fw::RGB(0x6e, 0x6e, 0x6e);

void track(Svg& svg, double left, double width, fw::Color c)
{
    svg.fill(round_rect_path(left, 4, width, 3, 1.5), c);
}

enum class TrackPart { Played, Unplayed };

// A piece of the track: columns `from` to `from + width - 1` of a track
// two caps and a middle wide.
fw::Picture track_piece(TrackPart part, int from, int width, bool silhouette)
{
    const fw::Color colour = part == TrackPart::Played ? colors::white : track_empty;
    const Svg svg = slice(from, width, track_rows, [&](Svg& s) { track(s, 0, 2 * cap + 1, silhouette ? colors::black : colour); });
    return silhouette ? mask_of(svg) : opaque(svg, colour);
}

// The turn from played to unplayed: two columns of each.
void track_switch(Svg& svg, bool silhouette)
{
    svg.fill(rect_path(0, 4, cap / 2, 3), silhouette ? colors::black : colors::white);
    svg.fill(rect_path(cap / 2, 4, cap / 2, 3), silhouette ? colors::black : track_empty);
}

// The volume track: a quiet speaker, the track, a loud speaker.
constexpr int volume_width = 72;

void volume(Svg& svg, bool silhouette)
{
    const fw::Color ends = silhouette ? colors::black : colors::white;
    draw_glyph(svg, Glyph::Speaker, Box { 0, 0, 11 }, ends);
    track(svg, 14, volume_width - 28, silhouette ? colors::black : track_empty);
    draw_glyph(svg, Glyph::SpeakerLoud, Box { volume_width - 11, 0, 11 }, ends);
}

void add_controller(ResourceFile& file)
{
    using enum PictureName;
    add(file, controller_back_image, plate_picture);
    add(file, controller_back_mask, plate_mask);

    const Control controls[] = {
        { controller_options_image, controller_options_mask, 32, 20, symbol(Glyph::GearMenu, Box { 7, 1, 18 }) },
        { controller_rewind_image, controller_rewind_mask, 30, 18, symbol(Glyph::Rewind, Box { 7, 1, 16 }) },
        { controller_play_image, controller_play_mask, 30, 30, symbol(Glyph::TriangleRight, Box { 3, 4, 22 }) },
        { controller_pause_image, controller_pause_mask, 30, 30, symbol(Glyph::Pause, Box { 5, 5, 20 }) },
        { controller_fast_forward_image, controller_fast_forward_mask, 30, 18, symbol(Glyph::FastForward, Box { 7, 1, 16 }) },
        { controller_close_image, controller_close_mask, 22, 22, close_button },
        { controller_thumb_image, controller_thumb_mask, 11, 11, [](Svg& svg, fw::Color c) { svg.fill(circle_path(5.5, 5.5, 5.5), c); } },
    };
    for (const Control& control : controls) {
        add(file, control.image, [control] { return control_picture(control); });
        add(file, control.mask, [control] { return control_mask(control); });
    }

    add(file, controller_volume_image, [] {
        Svg svg(volume_width, track_rows);
        volume(svg, false);
        return opaque(svg, colors::white);
    });
    add(file, controller_volume_mask, [] {
        Svg svg(volume_width, track_rows);
        volume(svg, true);
        return mask_of(svg);
    });

    struct Piece {
        PictureName image;
        PictureName mask;
        TrackPart part;
        int from;
        int width;
    };
    const Piece pieces[] = {
        { controller_full_left_image, controller_full_left_mask, TrackPart::Played, 0, cap },
        { controller_full_middle_image, controller_full_middle_mask, TrackPart::Played, cap, 1 },
        { controller_full_right_image, controller_full_right_mask, TrackPart::Played, cap + 1, cap },
        { controller_empty_middle_image, controller_empty_middle_mask, TrackPart::Unplayed, cap, 1 },
        { controller_empty_right_image, controller_empty_right_mask, TrackPart::Unplayed, cap + 1, cap },
    };
    for (const Piece& p : pieces) {
        add(file, p.image, [p] { return track_piece(p.part, p.from, p.width, false); });
        add(file, p.mask, [p] { return track_piece(p.part, p.from, p.width, true); });
    }
    add(file, controller_switch_image, [] {
        Svg svg(cap, track_rows);
        track_switch(svg, false);
        return opaque(svg, colors::white);
    });
    add(file, controller_switch_mask, [] {
        Svg svg(cap, track_rows);
        track_switch(svg, true);
        return mask_of(svg);
    });
}

}

void add_player(ResourceFile& file)
{
    add(file, PictureName::ErrorLoadingMovie, loading_error);
    add_controller(file);
}

}
