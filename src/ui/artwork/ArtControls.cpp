#include "ui/artwork/StandIn.h"

// Popup menus, the stepper, the progress bar, the group box, the focus
// ring and the date field. A disabled face whose mask is its own is the
// enabled drawing seen through the lightened mask.
namespace movarn::artwork::stand_in {

namespace {

// The gray and dark popup frames: 41 by 17, 20-pixel ends round column 20,
// the arrows in the right end. The dark one is a full pill.
constexpr int popup_width = 41;
constexpr int popup_rows = 17;
const Outline gray_popup { 0, 0, popup_width, popup_rows, 4 };
const Outline dark_popup { 0, 0, popup_width, popup_rows, 8 };
constexpr Box popup_arrows { 27, 4, 9 };

fw::Picture gray_popup_picture(bool pushed)
{
    const Palette p = palette(Look::Active);
    const FaceColors colours = pushed ? pressed_face(p) : rest_face(p);
    Svg svg(popup_width, popup_rows);
    draw_face(svg, gray_popup, colours);
    draw_glyph(svg, Glyph::UpDownArrows, popup_arrows, p.glyph);
    return opaque(svg, colours.border);
}

fw::Picture dark_popup_picture(bool pushed)
{
    Svg svg(popup_width, popup_rows);
    svg.fill(dark_popup.path(), colors::dark_border);
    if (pushed)
        svg.fill(dark_popup.inset().path(), colors::dark_pressed);
    else
        svg.fill_vertical_gradient(dark_popup.inset().path(), colors::dark_highlight, colors::dark_bottom, 1, popup_rows - 1);
    draw_glyph(svg, Glyph::UpDownArrows, popup_arrows, colors::white);
    return opaque(svg, colors::dark_border);
}

// The arrows of the flat popup: 7 by 10.
fw::Picture triangles_mask()
{
    Svg svg(7, 10);
    svg.fill(pixel_triangle(3, 0, 4, true), colors::black);
    svg.fill(pixel_triangle(3, 6, 4, false), colors::black);
    return mask_of(svg);
}

// The large popup: 35 by 26, a 10-pixel left end, column 10, a 24-pixel
// right end holding the arrows.
const Outline large_popup { 0, 0, 35, 26, 5 };

fw::Picture large_popup_picture(Look look, bool pushed)
{
    const Palette p = palette(look);
    const FaceColors colours = pushed ? pressed_face(p) : rest_face(p);
    Svg svg(35, 26);
    draw_face(svg, large_popup, colours);
    draw_glyph(svg, Glyph::UpDownArrows, Box { 20, 7, 11 }, p.glyph);
    return opaque(svg, colours.border);
}

// The small popup: 32 by 22, a 10-pixel left end, column 10, a 21-pixel
// right end; its arrows are a picture of their own, 7 by 13, drawn at
// (width - 15, 4).
const Outline small_popup { 0, 0, 32, 22, 4 };

fw::Picture small_popup_picture(Look look, bool pushed)
{
    const Palette p = palette(look);
    return face_picture(32, 22, small_popup, pushed ? pressed_face(p) : rest_face(p));
}

fw::Picture small_popup_arrows()
{
    Svg svg(7, 13);
    svg.fill(pixel_triangle(3, 1, 4, true), colors::black);
    svg.fill(pixel_triangle(3, 8, 4, false), colors::black);
    return mask_of(svg);
}

// The stepper: 19 by 27, an upper arrow over rows 2 to 12 and a lower one
// over rows 13 to 23, on a face from column 3 to 15.
const Outline stepper { 3, 1, 13, 25, 4 };

enum class StepperPress { None, Upper, Lower };

fw::Picture stepper_picture(StepperPress press, Look look)
{
    const Palette p = palette(look);
    Svg svg(19, 27);
    draw_face(svg, stepper, rest_face(p));
    if (press == StepperPress::Upper)
        svg.fill(round_rect_path(4, 2, 11, 11, 3, Corners { true, true, false, false }), p.face_pressed);
    if (press == StepperPress::Lower)
        svg.fill(round_rect_path(4, 14, 11, 11, 3, Corners { false, false, true, true }), p.face_pressed);
    svg.fill(rect_path(4, 13, 11, 1), p.border);
    svg.fill(pixel_triangle(9, 5, 4, true), p.glyph);
    svg.fill(pixel_triangle(9, 17, 4, false), p.glyph);
    return opaque(svg, p.border);
}

// The progress bar: a 12-row groove in 20 rows with 3-pixel ends; the fill
// tiles are 32 by 16 and cover the groove from column 2 on.
const Outline progress_track { 0, 2, 7, 12, 3 };

fw::Picture progress_fill(fw::Color fill, fw::Color edge)
{
    Svg svg(32, 16);
    svg.fill(rect_path(0, 2, 32, 1), edge);
    svg.fill(rect_path(0, 13, 32, 1), edge);
    return opaque(svg, fill);
}

fw::Picture progress_stripes(fw::Color fill, fw::Color stripe)
{
    Svg svg(32, 16);
    for (int k = -1; k < 3; ++k)
        svg.fill(polygon_path({ 16.0 * k, 16, 16.0 * k + 8, 16, 16.0 * k + 24, 0, 16.0 * k + 16, 0 }), stripe);
    return opaque(svg, fill);
}

// The group box: 21 by 21 with 10-pixel corners and its centre at (10, 10).
const Outline group_box { 0, 0, 21, 21, 5 };

// The focus ring: 14 by 14, a 3-pixel band round the field, cut into 7 by 7
// corners and one-pixel strips at row and column 7.
Path focus_ring()
{
    return round_rect_path(0, 0, 14, 14, 5).add(round_rect_path(3, 3, 8, 8, 2));
}

// The date field's background, 89 by 22, stretched over the field.
fw::Picture date_field(Look look)
{
    const Palette p = palette(look);
    Svg svg(89, 22);
    draw_face(svg, Outline { 0, 0, 89, 22, 4 }, FaceColors { p.border, look == Look::Active ? colors::white : p.face });
    return with_alpha(svg);
}

}

void add_controls(ResourceFile& file)
{
    using enum PictureName;
    add(file, gray_popup_menu, [] { return gray_popup_picture(false); });
    add(file, gray_popup_menu_pushed, [] { return gray_popup_picture(true); });
    add(file, gray_popup_menu_mask, [] { return face_mask(popup_width, popup_rows, gray_popup); });
    add(file, dark_popup_menu, [] { return dark_popup_picture(false); });
    add(file, dark_popup_menu_pushed, [] { return dark_popup_picture(true); });
    add(file, dark_popup_menu_mask, [] { return face_mask(popup_width, popup_rows, dark_popup); });
    add(file, dark_popup_menu_triangles_mask, triangles_mask);

    struct Face {
        PictureName name;
        Look look;
        bool pushed;
    };
    const Face large[] = {
        { lg_popup_normal, Look::Active, false }, { lg_popup_normal_graphite, Look::Graphite, false },
        { lg_popup_pushed, Look::Active, true }, { lg_popup_pushed_graphite, Look::Graphite, true },
        { lg_popup_disabled, Look::Active, false },
        { lg_popup_normal_yosemite, Look::Active, false }, { lg_popup_normal_graphite_yosemite, Look::Graphite, false },
        { lg_popup_pushed_yosemite, Look::Active, true }, { lg_popup_pushed_graphite_yosemite, Look::Graphite, true },
        { lg_popup_disabled_yosemite, Look::Active, false },
    };
    for (const Face& face : large)
        add(file, face.name, [face] { return large_popup_picture(face.look, face.pushed); });
    for (PictureName mask : { lg_popup_mask, lg_popup_mask_yosemite })
        add(file, mask, [] { return face_mask(35, 26, large_popup); });
    for (PictureName mask : { lg_popup_disabled_mask, lg_popup_disabled_mask_yosemite })
        add(file, mask, [] { return lightened(face_mask(35, 26, large_popup)); });

    const Face small[] = {
        { sm_popup_normal, Look::Active, false }, { sm_popup_normal_graphite, Look::Graphite, false },
        { sm_popup_pushed, Look::Active, true }, { sm_popup_pushed_graphite, Look::Graphite, true },
        { sm_popup_disabled, Look::Active, false },
    };
    for (const Face& face : small)
        add(file, face.name, [face] { return small_popup_picture(face.look, face.pushed); });
    add(file, sm_popup_mask, [] { return face_mask(32, 22, small_popup); });
    add(file, sm_popup_disabled_mask, [] { return lightened(face_mask(32, 22, small_popup)); });
    add(file, sm_popup_arrows, small_popup_arrows);
    add(file, sm_popup_arrows_disabled, [] { return lightened(small_popup_arrows()); });

    struct Step {
        PictureName name;
        StepperPress press;
        Look look;
    };
    const Step steps[] = {
        { little_arrows_normal, StepperPress::None, Look::Active },
        { little_arrows_top, StepperPress::Upper, Look::Active },
        { little_arrows_top_graphite, StepperPress::Upper, Look::Graphite },
        { little_arrows_bottom, StepperPress::Lower, Look::Active },
        { little_arrows_bottom_graphite, StepperPress::Lower, Look::Graphite },
        { little_arrows_normal_yosemite, StepperPress::None, Look::Active },
        { little_arrows_top_yosemite, StepperPress::Upper, Look::Active },
        { little_arrows_top_graphite_yosemite, StepperPress::Upper, Look::Graphite },
        { little_arrows_bottom_yosemite, StepperPress::Lower, Look::Active },
        { little_arrows_bottom_graphite_yosemite, StepperPress::Lower, Look::Graphite },
    };
    for (const Step& step : steps)
        add(file, step.name, [step] { return stepper_picture(step.press, step.look); });
    for (PictureName mask : { little_arrows_mask, little_arrows_mask_yosemite, little_arrows_top_mask_yosemite, little_arrows_bottom_mask_yosemite })
        add(file, mask, [] { return face_mask(19, 27, stepper); });
    add(file, little_arrows_disabled_mask, [] { return lightened(face_mask(19, 27, stepper)); });

    add(file, progress_bar_background, [] {
        const Palette p = palette(Look::Active);
        Svg svg(7, 20);
        draw_face(svg, progress_track, FaceColors { p.border, fw::RGB(0xe6, 0xe5, 0xe3) });
        return opaque(svg, p.border);
    });
    add(file, progress_bar_background_mask, [] { return face_mask(7, 20, progress_track); });
    add(file, progress_bar_background_disabled_mask, [] { return lightened(face_mask(7, 20, progress_track)); });
    add(file, progress_bar_fill, [] {
        const Palette p = palette(Look::Active);
        return progress_fill(p.accent, p.accent_pressed);
    });
    add(file, progress_bar_fill_graphite, [] {
        const Palette p = palette(Look::Graphite);
        return progress_fill(p.accent, p.accent_pressed);
    });
    add(file, progress_bar_fill_disabled, [] { return progress_fill(colors::grey_2, colors::grey_3); });
    add(file, progress_bar_indeterminate, [] {
        const Palette p = palette(Look::Active);
        return progress_stripes(p.accent, mix(p.accent, colors::white, 0.25));
    });
    add(file, progress_bar_indeterminate_graphite, [] {
        const Palette p = palette(Look::Graphite);
        return progress_stripes(p.accent, mix(p.accent, colors::white, 0.25));
    });
    add(file, progress_bar_indeterminate_disabled, [] { return progress_stripes(colors::grey_2, colors::grey_1); });

    add(file, groupbox_gray_image, [] { return face_picture(21, 21, group_box, FaceColors { fw::RGB(0xd6, 0xd4, 0xd1), fw::RGB(0xef, 0xee, 0xec) }); });
    add(file, groupbox_gray_mask, [] { return face_mask(21, 21, group_box); });

    add(file, FocusRingBlue, [] { return opaque(Svg(14, 14), palette(Look::Active).accent); });
    add(file, FocusRingGraphite, [] { return opaque(Svg(14, 14), palette(Look::Graphite).accent); });
    add(file, FocusRingMask, [] {
        Svg svg(14, 14);
        svg.fill(focus_ring(), colors::black, 0.5, true);
        return mask_of(svg);
    });

    add(file, RoundEditFieldMiddle, [] { return date_field(Look::Active); });
    add(file, RoundEditFieldMiddleDisabled, [] { return date_field(Look::Inactive); });
}

}
