#include "ui/artwork/StandIn.h"

#include <cmath>
#include <numbers>

// The preferences window's tool bar icons, library marks, add and remove
// pair, action button and location list; the program icon; the dialogs'
// marks and status icons.
namespace movarn::artwork::stand_in {

namespace {

// Tool bar icons of the preferences window: a tinted 28-pixel tile with a
// white symbol, in 32 by 32.
const Outline pane_tile { 2, 2, 28, 28, 6 };

fw::Picture pane_icon(fw::Color tint, Glyph glyph)
{
    Svg svg(32, 32);
    draw_glyph(svg, glyph, Box { 7, 7, 18 }, colors::white);
    return opaque(svg, tint);
}

// The action button's symbol, a gear with a menu arrow, centred on the
// 38 by 20 button it is drawn over from (-1, -1).
constexpr int action_width = 40;
constexpr int action_height = 22;
constexpr Box action_symbol { 13, 4, 14 };

// The small round button at the end of the private-folders row: a disc
// with an arrow, the disc white on the selected row.
constexpr int privacy_size = 12;

fw::Picture privacy_button(bool selected, bool pushed)
{
    const Palette colours = palette(Look::Active);
    const fw::Color disc = selected ? (pushed ? colors::grey_1 : colors::white) : (pushed ? colors::grey_5 : colors::grey_3);
    const fw::Color arrow = selected ? (pushed ? colours.accent_pressed : colours.accent) : colors::white;
    Svg svg(privacy_size, privacy_size);
    draw_glyph(svg, Glyph::ChevronRight, Box { 2, 2, 8 }, arrow);
    return opaque(svg, disc);
}

fw::Picture privacy_mask()
{
    Svg svg(privacy_size, privacy_size);
    svg.fill(circle_path(6, 6, 6), colors::black);
    return mask_of(svg);
}

// Library marks: a 10-pixel dot in 16 by 16.
fw::Picture library_mark(fw::Color colour, bool exclamation)
{
    Svg svg(16, 16);
    if (exclamation)
        draw_glyph(svg, Glyph::Exclamation, Box { 5, 5, 6 }, colors::white);
    return opaque(svg, colour);
}

// The "+ | -" pair under the library list: 45 by 20, add over columns 0 to
// 22, remove over 23 to 44, the divider on column 22.
enum class Half { Rest, Pressed, Disabled };

fw::Picture add_remove_pair(Half add_half, Half remove_half)
{
    const Palette active = palette(Look::Active);
    const Palette inactive = palette(Look::Inactive);
    const bool all_disabled = add_half == Half::Disabled && remove_half == Half::Disabled;
    const Palette& frame = all_disabled ? inactive : active;
    Svg svg(45, 20);
    const Outline outline { 0, 0, 45, 20, 4 };
    svg.fill(outline.path(), frame.border);
    auto half = [&](const Path& inside, Half look, Glyph glyph, double symbol_left) {
        svg.fill(inside, look == Half::Pressed ? active.face_pressed : frame.face);
        draw_glyph(svg, glyph, Box { symbol_left, 5, 10 }, look == Half::Disabled ? inactive.glyph : active.glyph);
    };
    half(round_rect_path(1, 1, 21, 18, 3, Corners { true, false, false, true }), add_half, Glyph::Plus, 6);
    half(round_rect_path(23, 1, 21, 18, 3, Corners { false, true, true, false }), remove_half, Glyph::Minus, 29);
    svg.fill(rect_path(22, 1, 1, 18), frame.border);
    return with_alpha(svg);
}

// The program icon: a dark tile with a strip of film holes along its top
// and bottom edges and an orange play symbol.
struct IconGeometry {
    int size;
    Outline tile;
    double hole;
    Box play;
};

const IconGeometry icon_64 { 64, Outline { 4, 4, 56, 56, 12 }, 4, Box { 20, 20, 26 } };
const IconGeometry icon_32 { 32, Outline { 2, 2, 28, 28, 6 }, 2, Box { 10, 10, 13 } };

fw::Picture program_icon(const IconGeometry& g)
{
    Svg svg(g.size, g.size);
    const fw::Color top = fw::RGB(0x4a, 0x44, 0x58);
    const fw::Color bottom = fw::RGB(0x24, 0x1f, 0x31);
    svg.fill_vertical_gradient(g.tile.path(), top, bottom, g.tile.y, g.tile.y + g.tile.height);
    const fw::Color hole = fw::RGB(0x8a, 0x82, 0x9c);
    const int holes = 6;
    const double step = (g.tile.width - 2 * g.tile.radius) / holes;
    for (int i = 0; i < holes; ++i) {
        const double x = std::round(g.tile.x + g.tile.radius + step * i + (step - g.hole) / 2);
        svg.fill(round_rect_path(x, g.tile.y + g.hole / 2 + 1, g.hole, g.hole, g.hole / 4), hole);
        svg.fill(round_rect_path(x, g.tile.y + g.tile.height - 1.5 * g.hole - 1, g.hole, g.hole, g.hole / 4), hole);
    }
    draw_glyph(svg, Glyph::TriangleRight, g.play, colors::rating_orange);
    return opaque(svg, bottom);
}

// Status icons of the Add Online Video sheet: a 14-pixel disc with a white
// symbol; the verifying animation turns a quarter arc round a faint ring.
fw::Picture status_icon(fw::Color disc, Glyph glyph)
{
    Svg svg(16, 16);
    draw_glyph(svg, glyph, Box { 4, 4, 8 }, colors::white);
    return opaque(svg, disc);
}

fw::Picture verifying_icon(int frame)
{
    Svg svg(16, 16);
    svg.stroke(circle_path(8, 8, 4), colors::white, 1.5, 0.35);
    const double start = frame * 90 - 90;
    const double a = start * std::numbers::pi / 180;
    const double b = (start + 90) * std::numbers::pi / 180;
    svg.stroke(Path().move(8 + 4 * std::cos(a), 8 + 4 * std::sin(a)).arc(4, 4, 8 + 4 * std::cos(b), 8 + 4 * std::sin(b), false, true), colors::white, 1.5, 1, true);
    return opaque(svg, colors::grey_3);
}

// A blank page with a folded corner, 32 by 32: the page's outline in the
// border colour, the paper one pixel in, the fold.
Path page_outline(double in)
{
    return polygon_path({ 6 + in, 2 + in, 19 - in * 0.4, 2 + in, 26 - in, 9 + in * 0.4, 26 - in, 29 - in, 6 + in, 29 - in });
}

void page(Svg& svg, bool silhouette)
{
    if (silhouette) {
        svg.fill(page_outline(0), colors::black);
        return;
    }
    svg.fill(page_outline(1), fw::RGB(0xfa, 0xfa, 0xfa));
    svg.fill(polygon_path({ 18.6, 2, 18.6, 9.4, 26, 9.4 }), colors::grey_2);
}

}

void add_preferences_and_dialogs(ResourceFile& file)
{
    using enum PictureName;
    add(file, LibraryIcon, [] { return pane_icon(colors::tint_library, Glyph::FilmStack); });
    add(file, SoftwareUpdateIcon, [] { return pane_icon(colors::tint_playlist, Glyph::Download); });
    add(file, ConvertingIcon, [] { return pane_icon(colors::orange, Glyph::Convert); });
    add(file, ConvertingIconYosemite, [] { return pane_icon(colors::orange, Glyph::Convert); });
    add(file, SidebarIconYosemite, [] { return pane_icon(colors::tint_sharing, Glyph::SidebarWindow); });
    add(file, ScreenIcon, [] { return pane_icon(colors::grey_6, Glyph::Monitor); });
    add(file, NewPlaybackIconYosemite, [] { return pane_icon(colors::green, Glyph::PlayFrame); });
    for (PictureName mask : { LibraryMask, SoftwareUpdateMask, ConvertingMask, ConvertingMaskYosemite, SidebarMaskYosemite, ScreenMask,
             NewPlaybackMaskYosemite })
        add(file, mask, [] { return face_mask(32, 32, pane_tile); });

    add(file, ContextualIcon, [] { return opaque(Svg(action_width, action_height), colors::toolbar_glyph); });
    add(file, ContextualMask, [] {
        Svg svg(action_width, action_height);
        draw_glyph(svg, Glyph::GearMenu, action_symbol, colors::black);
        return mask_of(svg);
    });

    struct Location {
        PictureName icon;
        PictureName mask;
        fw::Color tint;
        Glyph glyph;
    };
    const Location locations[] = {
        { LocationHiddenIcon, LocationHiddenIconMask, colors::grey_4, Glyph::EyeSlash },
        { LocationHiddenIconYosemite, LocationHiddenIconYosemiteMask, colors::grey_4, Glyph::EyeSlash },
        { LocationSpotlightIcon, LocationSpotlightIconMask, colors::tint_smart, Glyph::Lock },
        { LocationLibraryIcon, LocationLibraryIconMask, colors::tint_library, Glyph::Film },
        { LocationDownloadsIcon, LocationDownloadsIconMask, colors::tint_playlist, Glyph::Download },
        { LocationDownloadsIconYosemite, LocationDownloadsIconYosemiteMask, colors::tint_playlist, Glyph::Download },
        { LocationFolderIconYosemite, LocationFolderIconYosemiteMask, colors::tint_folder, Glyph::Folder },
    };
    for (const Location& location : locations) {
        add(file, location.icon, [location] { return tile_picture(location.tint, location.glyph); });
        add(file, location.mask, tile_mask);
    }

    add(file, PrivacyButtonNormalImage, [] { return privacy_button(false, false); });
    add(file, PrivacyButtonNormalSelectedImage, [] { return privacy_button(true, false); });
    add(file, PrivacyButtonPushedImage, [] { return privacy_button(false, true); });
    add(file, PrivacyButtonPushedSelectedImage, [] { return privacy_button(true, true); });
    for (PictureName mask : { PrivacyButtonNormalImageMask, PrivacyButtonNormalSelectedImageMask, PrivacyButtonPushedImageMask,
             PrivacyButtonPushedSelectedImageMask })
        add(file, mask, privacy_mask);

    add(file, ActiveLibraryIcon, [] { return library_mark(palette(Look::Active).accent, false); });
    add(file, InactiveLibraryWidget, [] { return library_mark(colors::grey_3, false); });
    add(file, MissingLibraryIcon, [] { return library_mark(colors::orange, true); });
    add(file, LibraryWidgetMask, [] {
        Svg svg(16, 16);
        svg.fill(circle_path(8, 8, 5), colors::black);
        return mask_of(svg);
    });

    add(file, CocoaAddRemoveButton, [] { return add_remove_pair(Half::Rest, Half::Rest); });
    add(file, CocoaAddPushedRemoveButton, [] { return add_remove_pair(Half::Pressed, Half::Rest); });
    add(file, CocoaAddRemovePushedButton, [] { return add_remove_pair(Half::Rest, Half::Pressed); });
    add(file, CocoaAddRemoveDisabled1, [] { return add_remove_pair(Half::Rest, Half::Disabled); });
    add(file, CocoaAddPushedRemoveDisabled, [] { return add_remove_pair(Half::Pressed, Half::Disabled); });
    add(file, CocoaAddRemoveDisabled2, [] { return add_remove_pair(Half::Disabled, Half::Disabled); });

    add(file, IconPic64, [] { return program_icon(icon_64); });
    add(file, IconMask64, [] { return face_mask(64, 64, icon_64.tile); });
    add(file, IconPic32, [] { return program_icon(icon_32); });
    add(file, IconMask32, [] { return face_mask(32, 32, icon_32.tile); });

    // The refused-password mark lies on white, which is keyed out.
    add(file, WrongPassword, [] {
        Svg svg(16, 16);
        svg.fill(circle_path(8, 8, 7), colors::red);
        draw_glyph(svg, Glyph::Cross, Box { 4, 4, 8 }, colors::near_white);
        return over_white(svg);
    });

    add(file, add_web_idle_icon, [] { return status_icon(colors::grey_3, Glyph::Globe); });
    add(file, add_web_verify_icon_1, [] { return verifying_icon(0); });
    add(file, add_web_verify_icon_2, [] { return verifying_icon(1); });
    add(file, add_web_verify_icon_3, [] { return verifying_icon(2); });
    add(file, add_web_verify_icon_4, [] { return verifying_icon(3); });
    add(file, add_web_success_icon, [] { return status_icon(colors::green, Glyph::Check); });
    add(file, add_web_error_icon, [] { return status_icon(colors::red, Glyph::Exclamation); });
    add(file, add_web_idle_mask, [] {
        Svg svg(16, 16);
        svg.fill(circle_path(8, 8, 7), colors::black);
        return mask_of(svg);
    });

    add(file, BlankIcon32, [] {
        Svg svg(32, 32);
        page(svg, false);
        return opaque(svg, colors::grey_3);
    });
    add(file, BlankMask32, [] {
        Svg svg(32, 32);
        page(svg, true);
        return mask_of(svg);
    });
}

}
