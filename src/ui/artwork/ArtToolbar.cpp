#include "ui/artwork/StandIn.h"

// The tool bar and bottom bar: the view switch, the press glows, the tool
// bar symbols (the player's transport buttons among them), the search
// field with its cancel button, the scope bar and the small symbols beside
// the thumbnail size slider.
namespace movarn::artwork::stand_in {

namespace {

// View switch: four 30 by 22 segments side by side, the first with round
// left corners and the fourth with round right ones. Each segment draws
// the divider on its left; the fourth closes the switch on its right.
constexpr int segment_width = 30;
constexpr int segment_height = 22;
constexpr double segment_radius = 4;

enum class SegmentLook { Rest, Selected, Disabled };

Outline segment_outline(int segment)
{
    Corners corners { segment == 1, segment == 4, segment == 4, segment == 1 };
    return Outline { 0, 0, segment_width, segment_height, segment_radius, corners };
}

fw::Picture segment_picture(int segment, Glyph glyph, SegmentLook look)
{
    const Palette colours = palette(look == SegmentLook::Disabled ? Look::Inactive : Look::Active);
    const bool selected = look == SegmentLook::Selected;
    const fw::Color border = selected ? colours.accent_pressed : colours.border;
    const fw::Color fill = selected ? colours.accent : colours.face;
    Svg svg(segment_width, segment_height);
    const Outline outline = segment_outline(segment);
    svg.fill(outline.path(), border);
    const double right_edge = segment == 4 ? 1 : 0;
    const Outline inside { 1, 1, segment_width - 1 - right_edge, segment_height - 2, segment_radius - 1, outline.corners };
    svg.fill(inside.path(), fill);
    draw_glyph(svg, glyph, Box { 9, 5, 12 }, selected ? colours.on_accent : colours.glyph);
    return opaque(svg, border);
}

fw::Picture segment_mask(int segment)
{
    return face_mask(segment_width, segment_height, segment_outline(segment));
}

struct Segment {
    PictureName name;
    int segment;
    Glyph glyph;
    SegmentLook look;
};

void add_view_switch(ResourceFile& file)
{
    using enum PictureName;
    using enum SegmentLook;
    const Segment segments[] = {
        { NewViewSwitchThumbnails, 1, Glyph::Grid, Rest },
        { NewViewSwitchThumbnailsSelected, 1, Glyph::Grid, Selected },
        { NewViewSwitchThumbnailsDisabled, 1, Glyph::Grid, Disabled },
        { NewViewSwitchList, 2, Glyph::ListLines, Rest },
        { NewViewSwitchListSelected, 2, Glyph::ListLines, Selected },
        { NewViewSwitchListDisabled, 2, Glyph::ListLines, Disabled },
        { NewViewSwitchGallery, 3, Glyph::Gallery, Rest },
        { NewViewSwitchGallerySelected, 3, Glyph::Gallery, Selected },
        { NewViewSwitchGalleryDisabled, 3, Glyph::Gallery, Disabled },
        { NewViewSwitchWatch, 4, Glyph::TriangleRight, Rest },
        { NewViewSwitchWatchDisabled, 4, Glyph::TriangleRight, Disabled },
        { NewViewSwitchBackSelected, 4, Glyph::ChevronLeft, Selected },
        { NewViewSwitchBackDisabled, 4, Glyph::ChevronLeft, Disabled },
    };
    for (const Segment& s : segments)
        add(file, s.name, [s] { return segment_picture(s.segment, s.glyph, s.look); });
    add(file, NewViewSwitchThumbnailsMask, [] { return segment_mask(1); });
    add(file, NewViewSwitchListMask, [] { return segment_mask(2); });
    add(file, NewViewSwitchGalleryMask, [] { return segment_mask(3); });
    add(file, NewViewSwitchWatchMask, [] { return segment_mask(4); });
    add(file, NewViewSwitchBackMask, [] { return segment_mask(4); });
}

// The press glow: white, seen through a round fade from 40 % at the centre
// to nothing at the square's edge.
constexpr double glow_centre_opacity = 0.4;

fw::Picture glow_picture(int size)
{
    return opaque(Svg(size, size), colors::white);
}

fw::Picture glow_mask(int size)
{
    Svg svg(size, size);
    const double half = size / 2.0;
    svg.fill_radial_fade(rect_path(0, 0, size, size), colors::black, half, half, half, glow_centre_opacity);
    return mask_of(svg);
}

// Tool bar symbols: a 16-pixel symbol in a 20 by 20 picture, which the
// 30 by 23 buttons centre across and draw one row down.
constexpr int toolbar_icon = 20;
constexpr Box toolbar_symbol { 2, 2, 16 };

fw::Picture toolbar_picture(bool enabled)
{
    return opaque(Svg(toolbar_icon, toolbar_icon), enabled ? colors::toolbar_glyph : colors::toolbar_glyph_disabled);
}

fw::Picture toolbar_mask(Glyph glyph)
{
    Svg svg(toolbar_icon, toolbar_icon);
    draw_glyph(svg, glyph, toolbar_symbol, colors::black);
    return mask_of(svg);
}

// For the tool bar pictures that carry their own transparency.
fw::Picture toolbar_symbol_picture(Glyph glyph, bool enabled)
{
    Svg svg(toolbar_icon, toolbar_icon);
    draw_glyph(svg, glyph, toolbar_symbol, enabled ? colors::toolbar_glyph : colors::toolbar_glyph_disabled);
    return with_alpha(svg);
}

struct ToolbarPair {
    PictureName icon;
    PictureName disabled;
    PictureName mask;
    Glyph glyph;
};

void add_toolbar_symbols(ResourceFile& file)
{
    using enum PictureName;
    const ToolbarPair masked[] = {
        { NewAddIconYosemite, NewAddDisabledYosemite, NewAddMaskYosemite, Glyph::Plus },
        { NewAddIcon, NewAddDisabled, NewAddMask, Glyph::Plus },
        { UpdateIconYosemite, UpdateDisabledYosemite, UpdateMaskYosemite, Glyph::Refresh },
        { UpdateIcon, UpdateDisabled, UpdateMask, Glyph::Refresh },
        { ToolbarSearchIconYosemite, ToolbarSearchDisabledIconYosemite, ToolbarSearchMaskYosemite, Glyph::Magnifier },
        { ToolbarContextualIconYosemite, ToolbarContextualDisabledIconYosemite, ToolbarContextualMaskYosemite, Glyph::GearMenu },
        { ToolbarChaptersIconYosemite, ToolbarChaptersDisabledIconYosemite, ToolbarChaptersMaskYosemite, Glyph::Chapters },
        { ToolbarComingUpIconYosemite, ToolbarComingUpDisabledIconYosemite, ToolbarComingUpMaskYosemite, Glyph::ComingUp },
        { ToolbarPlayIcon, ToolbarPlayDisabledIcon, ToolbarPlayMask, Glyph::TriangleRight },
        { ToolbarPauseIcon, ToolbarPauseDisabledIcon, ToolbarPauseMask, Glyph::Pause },
        { ToolbarRewindIcon, ToolbarRewindDisabledIcon, ToolbarRewindMask, Glyph::Rewind },
        { ToolbarFastForwardIcon, ToolbarFastForwardDisabledIcon, ToolbarFastForwardMask, Glyph::FastForward },
    };
    for (const ToolbarPair& pair : masked) {
        add(file, pair.icon, [] { return toolbar_picture(true); });
        add(file, pair.disabled, [] { return toolbar_picture(false); });
        const Glyph glyph = pair.glyph;
        add(file, pair.mask, [glyph] { return toolbar_mask(glyph); });
    }
    struct Symbol {
        PictureName name;
        Glyph glyph;
        bool enabled;
    };
    const Symbol plain[] = {
        { NewInfoImageYosemite, Glyph::Info, true },
        { NewInfoDisabledYosemite, Glyph::Info, false },
        { NewInfoCloseImageYosemite, Glyph::InfoFilled, true },
        { NewInfoCloseDisabledYosemite, Glyph::InfoFilled, false },
        { ToolbarComingUpIcon, Glyph::ComingUp, true },
        { ToolbarComingUpDisabledIcon, Glyph::ComingUp, false },
    };
    for (const Symbol& symbol : plain)
        add(file, symbol.name, [symbol] { return toolbar_symbol_picture(symbol.glyph, symbol.enabled); });
}

// The search field: a rounded field with the magnifier in its left end,
// sliced into 20 columns, column 25 and 20 columns.
constexpr int field_width = 46;
constexpr int field_height = 22;
const Outline field_outline { 0, 0, field_width, field_height, 5 };

Svg search_field(bool active)
{
    const Palette colours = palette(active ? Look::Active : Look::Inactive);
    Svg svg(field_width, field_height);
    draw_face(svg, field_outline, FaceColors { colours.border, active ? colors::white : colours.face });
    draw_glyph(svg, Glyph::Magnifier, Box { 6, 5, 12 }, active ? colors::grey_4 : colors::grey_2);
    return svg;
}

// The cancel button: a 14-pixel disc with a white cross, centred on the
// press area of the field's right end.
constexpr int cancel_size = 22;
constexpr double cancel_x = 11;
constexpr double cancel_y = 11.5;

fw::Picture cancel_picture(fw::Color disc)
{
    Svg svg(cancel_size, cancel_size);
    draw_glyph(svg, Glyph::Cross, Box { cancel_x - 4, cancel_y - 4, 8 }, colors::white);
    return opaque(svg, disc);
}

fw::Picture cancel_mask()
{
    Svg svg(cancel_size, cancel_size);
    svg.fill(circle_path(cancel_x, cancel_y, 7), colors::black);
    return mask_of(svg);
}

// The scope bar: a dark band, and pills behind its buttons: 8-pixel round
// ends and a middle stretched to the label, all 17 rows high.
constexpr int pill_end = 8;
constexpr int pill_rows = 17;

enum class PillPiece { Left, Middle, Right };

fw::Picture pill_piece(PillPiece piece, fw::Color colour)
{
    Svg svg(piece == PillPiece::Middle ? 1 : pill_end, pill_rows);
    switch (piece) {
    case PillPiece::Left:
        svg.fill(round_rect_path(0, 0, 4 * pill_end, pill_rows, pill_end, Corners { true, false, false, true }), colour);
        break;
    case PillPiece::Right:
        svg.fill(round_rect_path(-3 * pill_end, 0, 4 * pill_end, pill_rows, pill_end, Corners { false, true, true, false }), colour);
        break;
    case PillPiece::Middle:
        svg.fill(rect_path(0, 0, 1, pill_rows), colour);
        break;
    }
    return with_alpha(svg);
}

struct Pill {
    PictureName left;
    PictureName middle;
    PictureName right;
    PictureName light_middle;
};

void add_scope_bar(ResourceFile& file)
{
    using enum PictureName;
    add(file, DarkSearchBarBackground, [] {
        Svg svg(1, 24);
        svg.fill_vertical_gradient(rect_path(0, 0, 1, 24), colors::dark_top, colors::dark_bottom, 0, 24);
        return opaque(svg, colors::dark_bottom);
    });
    const Pill selected { DarkSearchBarSelectedLeft, DarkSearchBarSelectedMiddle, DarkSearchBarSelectedRight, SearchBarSelectedMiddle };
    const Pill hover { DarkSearchBarHighlightLeft, DarkSearchBarHighlightMiddle, DarkSearchBarHighlightRight, SearchBarHighlightMiddle };
    const Pill pushed { DarkSearchBarPushedLeft, DarkSearchBarPushedMiddle, DarkSearchBarPushedRight, SearchBarPushedMiddle };
    auto add_pill = [&file](const Pill& pill, std::function<fw::Color()> colour) {
        add(file, pill.left, [colour] { return pill_piece(PillPiece::Left, colour()); });
        add(file, pill.middle, [colour] { return pill_piece(PillPiece::Middle, colour()); });
        add(file, pill.right, [colour] { return pill_piece(PillPiece::Right, colour()); });
        // The light middles only lend their size.
        add(file, pill.light_middle, [] { return opaque(Svg(1, pill_rows), colors::grey_1); });
    };
    add_pill(selected, [] { return palette(Look::Active).accent; });
    add_pill(hover, [] { return colors::dark_hover; });
    add_pill(pushed, [] { return colors::dark_pressed; });
}

fw::Picture glyph_mask(int width, int height, Glyph glyph, Box box)
{
    Svg svg(width, height);
    draw_glyph(svg, glyph, box, colors::black);
    return mask_of(svg);
}

}

void add_tool_bar(ResourceFile& file)
{
    using enum PictureName;
    add_view_switch(file);
    add(file, button_tap_image, [] { return glow_picture(39); });
    add(file, button_tap_mask, [] { return glow_mask(39); });
    add(file, button_tap_small_image, [] { return glow_picture(30); });
    add(file, button_tap_small_mask, [] { return glow_mask(30); });
    add_toolbar_symbols(file);

    add(file, SearchFieldImage, [] { return opaque(search_field(true), palette(Look::Active).border); });
    add(file, SearchFieldDisabled, [] { return opaque(search_field(false), palette(Look::Inactive).border); });
    add(file, SearchFieldMask, [] { return face_mask(field_width, field_height, field_outline); });
    add(file, SearchFieldImageYosemite, [] { return with_alpha(search_field(true)); });
    add(file, SearchFieldDisabledYosemite, [] { return with_alpha(search_field(false)); });

    add(file, RoundEditFieldCancelIcon, [] { return cancel_picture(colors::grey_3); });
    add(file, RoundEditFieldCancelPushedIcon, [] { return cancel_picture(colors::grey_5); });
    add(file, RoundEditFieldCancelDisabledIcon, [] { return cancel_picture(colors::grey_2); });
    add(file, RoundEditFieldCancelMask, cancel_mask);
    add(file, RoundEditFieldCancelPushedMask, cancel_mask);
    add(file, RoundEditFieldCancelDisabledMask, cancel_mask);

    add_scope_bar(file);

    add(file, SmallerPicMask, [] { return glyph_mask(16, 16, Glyph::PictureFrame, Box { 0, 0, 16 }); });
    add(file, music_note_mask, [] { return glyph_mask(15, 15, Glyph::MusicNote, Box { 0, 0, 15 }); });
    add(file, musicnotemask, [] { return glyph_mask(16, 16, Glyph::MusicNote, Box { 0, 0, 16 }); });
}

}
