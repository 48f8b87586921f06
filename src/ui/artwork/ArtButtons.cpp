#include "ui/artwork/StandIn.h"

// Buttons: the bevel button, the dark pill button, the touch-style button,
// the round add and remove buttons, the small white and small push
// buttons, the reveal and remove buttons of file lists and the drop-down
// buttons of fields.
namespace movarn::artwork::stand_in {

namespace {

// A sliced face: drawn whole at a width that holds both ends and one
// middle column, then cut into the ends and the middle.
struct SlicedFace {
    int end;
    int height;
    Outline outline;

    [[nodiscard]] int whole() const { return 2 * end + 1; }
};

fw::Picture sliced_picture(const SlicedFace& face, int from, int width, const FaceColors& colours)
{
    const Outline outline = face.outline;
    return opaque(slice(from, width, face.height, [&](Svg& svg) { draw_face(svg, outline, colours); }), colours.border);
}

fw::Picture sliced_mask(const SlicedFace& face, int from, int width)
{
    const Outline outline = face.outline;
    return mask_of(slice(from, width, face.height, [&](Svg& svg) { draw_silhouette(svg, outline); }));
}

// The bevel button: 8-pixel ends, 18 rows.
const SlicedFace bevel { 8, 18, Outline { 0, 0, 17, 18, 4 } };

struct BevelPiece {
    PictureName normal;
    PictureName pushed;
    PictureName enabled_mask;
    PictureName disabled_mask;
    int from;
    int width;
};

void add_bevel(ResourceFile& file)
{
    using enum PictureName;
    const BevelPiece pieces[] = {
        { bevelbuttonleftnormal, bevelbuttonleftpushed, bevelbuttonleftmaskenabled, bevelbuttonleftmaskdisabled, 0, bevel.end },
        { bevelbuttonmiddlenormal, bevelbuttonmiddlepushed, bevelbuttonmiddlemaskenabled, bevelbuttonmiddlemaskdisabled, bevel.end, 1 },
        { bevelbuttonrightnormal, bevelbuttonrightpushed, bevelbuttonrightmaskenabled, bevelbuttonrightmaskdisabled, bevel.end + 1, bevel.end },
    };
    for (const BevelPiece& p : pieces) {
        const int from = p.from;
        const int width = p.width;
        add(file, p.normal, [from, width] { return sliced_picture(bevel, from, width, rest_face(palette(Look::Active))); });
        add(file, p.pushed, [from, width] { return sliced_picture(bevel, from, width, pressed_face(palette(Look::Active))); });
        add(file, p.enabled_mask, [from, width] { return sliced_mask(bevel, from, width); });
        add(file, p.disabled_mask, [from, width] { return lightened(sliced_mask(bevel, from, width)); });
    }
}

// The dark pill button of the scope bar and the notice bars: 48 by 17 with
// 20-pixel ends.
const Outline dark_pill { 0, 0, 48, 17, 8 };

fw::Picture dark_pill_picture(bool pushed)
{
    Svg svg(48, 17);
    svg.fill(dark_pill.path(), colors::dark_border);
    if (pushed)
        svg.fill(dark_pill.inset().path(), colors::dark_pressed);
    else
        svg.fill_vertical_gradient(dark_pill.inset().path(), colors::dark_highlight, colors::dark_bottom, 1, 16);
    return opaque(svg, colors::dark_border);
}

// The touch-style button, 24 rows high, holds three pieces side by side:
// columns 0 to 11 a pointed left end, 12 to 23 a rounded left end (its
// column 20 is the stretched middle), the last 5 columns the right end.
constexpr int touch_width = 29;
constexpr int touch_rows = 24;
constexpr double touch_radius = 5;

// Each piece as an outline, and one pixel in where the cover's line runs
// (the sides where the pieces meet stay open).
Path pointed_end(double in)
{
    return polygon_path({ 0.5 + 1.7 * in, 12, 12, in, 12, touch_rows - in });
}

Path rounded_end(double in)
{
    return round_rect_path(12 + in, in, 12 - in, touch_rows - 2 * in, touch_radius - in, Corners { true, false, false, true });
}

Path right_end(double in)
{
    return round_rect_path(24, in, 5 - in, touch_rows - 2 * in, touch_radius - in, Corners { false, true, true, false });
}

fw::Picture touch_fill_mask()
{
    Svg svg(touch_width, touch_rows);
    for (const Path& piece : { pointed_end(0), rounded_end(0), right_end(0) })
        svg.fill(piece, colors::black);
    return mask_of(svg);
}

// The cover lays a quiet line round the body, a little stronger in the
// classic look.
fw::Picture touch_cover()
{
    return opaque(Svg(touch_width, touch_rows), colors::black);
}

fw::Picture touch_cover_mask(double strength)
{
    Svg svg(touch_width, touch_rows);
    svg.fill(Path(pointed_end(0)).add(pointed_end(1.2)), colors::black, strength, true);
    svg.fill(Path(rounded_end(0)).add(rounded_end(1)), colors::black, strength, true);
    svg.fill(Path(right_end(0)).add(right_end(1)), colors::black, strength, true);
    return mask_of(svg);
}

// The round add and remove buttons: a 22-pixel disc in 24 by 24.
constexpr int round_button = 24;

fw::Picture round_button_picture(Glyph glyph, const FaceColors& face, fw::Color symbol)
{
    Svg svg(round_button, round_button);
    svg.fill(circle_path(12, 12, 10), face.fill);
    draw_glyph(svg, glyph, Box { 6, 6, 12 }, symbol);
    return opaque(svg, face.border);
}

fw::Picture round_button_mask()
{
    Svg svg(round_button, round_button);
    svg.fill(circle_path(12, 12, 11), colors::black);
    return mask_of(svg);
}

// The small white buttons of the preferences window: 3-pixel ends, 18 rows.
fw::Picture small_white_button(const FaceColors& colours)
{
    Svg svg(7, 18);
    draw_face(svg, Outline { 0, 0, 7, 18, 3 }, FaceColors { colours.border, colours.fill });
    return with_alpha(svg);
}

// The small push button: 18-pixel ends round a stretched column, 28 rows,
// the face from row 3 to row 24.
const SlicedFace push_button { 18, 28, Outline { 1, 3, 35, 22, 5 } };

fw::Picture push_button_picture(const FaceColors& colours)
{
    return sliced_picture(push_button, 0, push_button.whole(), colours);
}

// Reveal and remove buttons of the file lists: three 16 by 16 frames of a
// disc with a white symbol (unused, at rest, pressed).
constexpr int list_frame = 16;

fw::Picture list_button_picture(Glyph glyph, double symbol)
{
    Svg svg(3 * list_frame, list_frame);
    const fw::Color discs[] = { colors::grey_2, colors::grey_3, colors::grey_5 };
    for (int frame = 0; frame < 3; ++frame) {
        const double centre = frame * list_frame + 8;
        svg.fill(rect_path(frame * list_frame, 0, list_frame, list_frame), discs[frame]);
        draw_glyph(svg, glyph, Box { centre - symbol / 2, 8 - symbol / 2, symbol }, colors::white);
    }
    return opaque(svg, colors::grey_3);
}

fw::Picture list_button_mask()
{
    Svg svg(3 * list_frame, list_frame);
    for (int frame = 0; frame < 3; ++frame)
        svg.fill(circle_path(frame * list_frame + 8, 8, 7), colors::black);
    return mask_of(svg);
}

// The grey drop-down button of the info pane's fields, 16 by 15.
fw::Picture field_drop_down(const FaceColors& colours)
{
    Svg svg(16, 15);
    draw_face(svg, Outline { 0, 0, 16, 15, 3 }, colours);
    svg.fill(pixel_triangle(7, 6, 4, false), colors::grey_5);
    return with_alpha(svg);
}

// The drop-down button at the right end of an auto-completing field: 19 by
// 22, its right corners round, a white arrow on the accent.
const Outline combo_outline { 0, 0, 19, 22, 4, Corners { false, true, true, false } };

fw::Picture combo_picture(fw::Color fill, fw::Color border, fw::Color arrow)
{
    Svg svg(19, 22);
    svg.fill(combo_outline.inset().path(), fill);
    svg.fill(pixel_triangle(9, 9, 4, false), arrow);
    return opaque(svg, border);
}

void add_combo_buttons(ResourceFile& file)
{
    using enum PictureName;
    auto active = [](Look look) {
        const Palette p = palette(look);
        return combo_picture(p.accent, p.accent_pressed, p.on_accent);
    };
    auto opened = [](Look look) {
        const Palette p = palette(look);
        return combo_picture(p.accent_pressed, mix(p.accent_pressed, colors::black, 0.2), p.on_accent);
    };
    auto inactive = [] {
        const Palette p = palette(Look::Inactive);
        return combo_picture(p.face, p.border, colors::grey_3);
    };
    for (PictureName name : { ComboBoxActiveBlue, ComboBoxActiveBlueYosemite })
        add(file, name, [active] { return active(Look::Active); });
    for (PictureName name : { ComboBoxActiveGraphite, ComboBoxActiveGraphiteYosemite })
        add(file, name, [active] { return active(Look::Graphite); });
    for (PictureName name : { ComboBoxOpenedBlue, ComboBoxOpenedBlueYosemite })
        add(file, name, [opened] { return opened(Look::Active); });
    for (PictureName name : { ComboBoxOpenedGraphite, ComboBoxOpenedGraphiteYosemite })
        add(file, name, [opened] { return opened(Look::Graphite); });
    for (PictureName name : { ComboBoxInactivePic, ComboBoxInactivePicYosemite })
        add(file, name, inactive);
    for (PictureName name : { ComboBoxActiveMask, ComboBoxActiveMaskYosemite, ComboBoxOpenedMask, ComboBoxOpenedMaskYosemite,
             ComboBoxInactiveMask, ComboBoxInactiveMaskYosemite })
        add(file, name, [] { return face_mask(19, 22, combo_outline); });
}

}

void add_buttons(ResourceFile& file)
{
    using enum PictureName;
    add_bevel(file);

    add(file, savebuttondark, [] { return dark_pill_picture(false); });
    add(file, savebuttondarkpushed, [] { return dark_pill_picture(true); });
    add(file, savebuttondarkmask, [] { return face_mask(48, 17, dark_pill); });

    add(file, iOSButtonFillMask, touch_fill_mask);
    add(file, iOSButtonCoverImage, touch_cover);
    add(file, iOSButtonCoverMask, [] { return touch_cover_mask(0.45); });
    add(file, iOSButtonCoverImageYosemite, touch_cover);
    add(file, iOSButtonCoverMaskYosemite, [] { return touch_cover_mask(0.3); });

    struct Round {
        PictureName name;
        Glyph glyph;
        Look look;
        bool pressed;
    };
    const Round rounds[] = {
        { PlusRoundButton, Glyph::Plus, Look::Active, false },
        { PlusRoundButtonPushed, Glyph::Plus, Look::Active, true },
        { PlusRoundButtonPushedGraphite, Glyph::Plus, Look::Graphite, true },
        { MinusRoundButton, Glyph::Minus, Look::Active, false },
        { MinusRoundButtonPushed, Glyph::Minus, Look::Active, true },
        { MinusRoundButtonPushedGraphite, Glyph::Minus, Look::Graphite, true },
        { PlusRoundButtonYosemite, Glyph::Plus, Look::Active, false },
        { PlusRoundButtonPushedYosemite, Glyph::Plus, Look::Active, true },
        { PlusRoundButtonDisabledYosemite, Glyph::Plus, Look::Inactive, false },
        { MinusRoundButtonYosemite, Glyph::Minus, Look::Active, false },
        { MinusRoundButtonPushedYosemite, Glyph::Minus, Look::Active, true },
        { MinusRoundButtonDisabledYosemite, Glyph::Minus, Look::Inactive, false },
    };
    for (const Round& r : rounds) {
        add(file, r.name, [r] {
            const Palette p = palette(r.look);
            return round_button_picture(r.glyph, r.pressed ? pressed_face(p) : rest_face(p), p.glyph);
        });
    }
    add(file, PlusMinusButtonMask, round_button_mask);
    add(file, PlusMinusButtonMaskYosemite, round_button_mask);

    add(file, SmallWhiteCocoaButtonNormal, [] { return small_white_button(FaceColors { palette(Look::Active).border, colors::white }); });
    add(file, SmallWhiteCocoaButtonPushed, [] { return small_white_button(pressed_face(palette(Look::Active))); });
    add(file, SmallWhiteCocoaButtonDisabled, [] { return small_white_button(rest_face(palette(Look::Inactive))); });
    add(file, SmallWhiteCocoaButton_plus, [] {
        Svg svg(8, 8);
        draw_glyph(svg, Glyph::Plus, Box { 0, 0, 8 }, colors::black);
        return mask_of(svg);
    });
    add(file, SmallWhiteCocoaButton_minus, [] {
        Svg svg(8, 8);
        draw_glyph(svg, Glyph::Minus, Box { 0, 0, 8 }, colors::black);
        return mask_of(svg);
    });

    // The classic and newer small push buttons; pressed, the newer one is
    // the accent under a white caption.
    add(file, new_sm_button_normal, [] { return push_button_picture(rest_face(palette(Look::Active))); });
    add(file, new_sm_button_pushed, [] { return push_button_picture(pressed_face(palette(Look::Active))); });
    add(file, new_sm_button_graphite, [] { return push_button_picture(pressed_face(palette(Look::Graphite))); });
    add(file, new_sm_button_normal_yosemite, [] { return push_button_picture(rest_face(palette(Look::Active))); });
    add(file, new_sm_button_pushed_yosemite, [] {
        const Palette p = palette(Look::Active);
        return push_button_picture(FaceColors { p.accent_pressed, p.accent });
    });
    add(file, new_sm_button_graphite_yosemite, [] {
        const Palette p = palette(Look::Graphite);
        return push_button_picture(FaceColors { p.accent_pressed, p.accent });
    });
    for (PictureName mask : { new_sm_button_mask, new_sm_button_mask_yosemite, new_sm_button_pushed_mask_yosemite })
        add(file, mask, [] { return sliced_mask(push_button, 0, push_button.whole()); });

    add(file, magnifying_glass, [] { return list_button_picture(Glyph::Magnifier, 10); });
    add(file, magnifying_glass_mask, list_button_mask);
    add(file, small_remove_circle, [] { return list_button_picture(Glyph::Minus, 8); });
    add(file, small_remove_circleMask, list_button_mask);

    add(file, combobox_gray_normal, [] { return field_drop_down(FaceColors { colors::grey_2, fw::RGB(0xf0, 0xef, 0xed) }); });
    add(file, combobox_gray_pushed, [] { return field_drop_down(FaceColors { colors::grey_3, colors::grey_1 }); });
    add_combo_buttons(file);
}

}
