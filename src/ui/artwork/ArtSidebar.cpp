#include "ui/artwork/StandIn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The sidebar's row icons: a 14-pixel rounded tile in the colour of the
// row's kind with a white symbol, in a 16 by 16 picture. Every icon has
// the tile's outline, so the five playlist icons that share one mask share
// one silhouette. The grey and white masks of the grey-icon mode are the
// tile with its symbol cut out, so the symbol still tells the kinds apart.
// Also the disclosure triangles and the shadow the sliding sidebar casts.
namespace movarn::artwork::stand_in {

namespace {

constexpr int icon_size = 16;
const Outline tile { 1, 1, 14, 14, 3 };
constexpr Box tile_symbol { 3, 3, 10 };

fw::Picture cut_out_mask(Glyph glyph)
{
    Svg svg(icon_size, icon_size);
    draw_silhouette(svg, tile);
    draw_glyph(svg, glyph, tile_symbol, colors::white, colors::black);
    return mask_of(svg);
}

struct Kind {
    PictureName icon;
    fw::Color tint;
    Glyph glyph;
};

struct GreyAndWhite {
    PictureName grey;
    PictureName white;
    Glyph glyph;
};

// The eject button at the right of a row: a 14 by 14 symbol.
constexpr int eject_size = 14;

fw::Picture eject_picture(fw::Color colour)
{
    return opaque(Svg(eject_size, eject_size), colour);
}

fw::Picture eject_mask()
{
    Svg svg(eject_size, eject_size);
    draw_glyph(svg, Glyph::Eject, Box { 1, 1, 12 }, colors::black);
    return mask_of(svg);
}

// Disclosure triangles, 13 by 13, by how far they have turned from
// pointing right (collapsed) to pointing down (expanded). At rest they are
// whole pixel rows, nine wide and five high round the middle pixel; while
// turning, the same triangle turned about its centre of mass, its extent
// kept in the middle.
constexpr int disclosure_size = 13;
constexpr double disclosure_middle = disclosure_size / 2.0;

Path turning_triangle(double degrees)
{
    // Pointing down: the corners of the pixel rows' outline.
    const double xs[] = { 2, 11, 6.5 };
    const double ys[] = { 4, 4, 9 };
    const double cx = (xs[0] + xs[1] + xs[2]) / 3;
    const double cy = (ys[0] + ys[1] + ys[2]) / 3;
    const double a = (degrees - 90) * std::numbers::pi / 180;
    double px[3];
    double py[3];
    for (int i = 0; i < 3; ++i) {
        px[i] = cx + (xs[i] - cx) * std::cos(a) - (ys[i] - cy) * std::sin(a);
        py[i] = cy + (xs[i] - cx) * std::sin(a) + (ys[i] - cy) * std::cos(a);
    }
    const double dx = disclosure_middle - (*std::min_element(px, px + 3) + *std::max_element(px, px + 3)) / 2;
    const double dy = disclosure_middle - (*std::min_element(py, py + 3) + *std::max_element(py, py + 3)) / 2;
    return polygon_path({ px[0] + dx, py[0] + dy, px[1] + dx, py[1] + dy, px[2] + dx, py[2] + dy });
}

fw::Picture disclosure_mask(int degrees)
{
    Svg svg(disclosure_size, disclosure_size);
    if (degrees % 90 == 0) {
        svg.begin_transform("rotate(" + svg_number(degrees - 90) + "," + svg_number(disclosure_middle) + "," + svg_number(disclosure_middle) + ")");
        svg.fill(pixel_triangle(6, 4, 5, false), colors::black);
        svg.end_group();
    } else {
        svg.fill(turning_triangle(degrees), colors::black);
    }
    return mask_of(svg);
}

// The shadow of the sliding sidebar: black seen through a fade from a
// third at its left edge to nothing at its right, ten columns wide.
constexpr int shadow_width = 10;
constexpr int shadow_rows = 16;

fw::Picture shadow_mask()
{
    return mask_by_pixel(shadow_width, shadow_rows, [](int x, int) {
        const double left = 1 - (x + 0.5) / shadow_width;
        return 0.32 * left * left;
    });
}

}

fw::Picture tile_picture(fw::Color tint, Glyph glyph)
{
    Svg svg(icon_size, icon_size);
    draw_glyph(svg, glyph, tile_symbol, colors::white, tint);
    return opaque(svg, tint);
}

fw::Picture tile_mask()
{
    return face_mask(icon_size, icon_size, tile);
}

void add_sidebar(ResourceFile& file)
{
    using enum PictureName;
    const Kind kinds[] = {
        { PlaylistIcon, colors::tint_playlist, Glyph::ListLines },
        { SmartPlaylistIcon, colors::tint_smart, Glyph::Gear },
        { FolderIcon, colors::tint_folder, Glyph::Folder },
        { SharedPlaylistIcon, colors::tint_sharing, Glyph::Globe },
        { SharedLockedPlaylistIcon, colors::tint_sharing, Glyph::Lock },
        { MovieLibrary, colors::tint_library, Glyph::Film },
        { CalendarIcon, colors::tint_dates, Glyph::Calendar },
        { RecentImportsIcon, colors::tint_recent, Glyph::Clock },
        { TrashIcon, colors::tint_trash, Glyph::Trash },
        { FullTrashIcon, colors::tint_trash, Glyph::TrashFull },
        { SharingSmallIcon, colors::tint_sharing, Glyph::Broadcast },
        { TrashIconYosemite, colors::tint_trash, Glyph::Trash },
        { FullTrashIconYosemite, colors::tint_trash, Glyph::TrashFull },
        { AuthorIcon, colors::tint_groups, Glyph::Person },
        { AuthorsIcon, colors::tint_groups, Glyph::People },
        { AlbumIcon, colors::tint_groups, Glyph::Disc },
        { AlbumsIcon, colors::tint_groups, Glyph::Discs },
        { GenreIcon, colors::tint_groups, Glyph::TheatreMask },
        { GenresIcon, colors::tint_groups, Glyph::TheatreMasks },
        { TagIcon, colors::tint_groups, Glyph::Tag },
        { TagsIcon, colors::tint_groups, Glyph::Tags },
        { DuplicatesIcon, colors::tint_checks, Glyph::Duplicate },
        { MissingIcon, colors::tint_checks, Glyph::Question },
        { UnsupportedIcon, colors::tint_checks, Glyph::Forbidden },
        { ConvertedIcon, colors::tint_recent, Glyph::Convert },
        { UpdatedIcon, colors::tint_recent, Glyph::Refresh },
        { AddedIcon, colors::tint_recent, Glyph::Plus },
        { OnlineIcon, colors::tint_recent, Glyph::Cloud },
        { ChromeIcon, colors::tint_recent, Glyph::Globe },
    };
    for (const Kind& kind : kinds)
        add(file, kind.icon, [kind] { return tile_picture(kind.tint, kind.glyph); });
    for (PictureName mask : { PlaylistMask, MovieLibraryMask, CalendarMask, RecentImportsMask, TrashMask, FullTrashMask, SharingSmallMask,
             TrashMaskYosemite, FullTrashMaskYosemite, AuthorIconMask, AuthorsIconMask, AlbumIconMask, AlbumsIconMask, GenreIconMask,
             GenresIconMask, TagIconMask, TagsIconMask, DuplicatesIconMask, MissingIconMask, UnsupportedIconMask, ConvertedIconMask,
             UpdatedIconMask, AddedIconMask, OnlineIconMask, ChromeIconMask })
        add(file, mask, tile_mask);

    const GreyAndWhite masks[] = {
        { GrayCalendarMask, WhiteCalendarMask, Glyph::Calendar },
        { GrayFolderMask, WhiteFolderMask, Glyph::Folder },
        { GrayMovieLibraryMask, WhiteMovieLibraryMask, Glyph::Film },
        { GrayRecentImportsMask, WhiteRecentImportsMask, Glyph::Clock },
        { GraySharedLockedPlaylistMask, WhiteSharedLockedPlaylistMask, Glyph::Lock },
        { GraySharingSmallMask, WhiteSharingSmallMask, Glyph::Broadcast },
        { GraySmartPlaylistMask, WhiteSmartPlaylistMask, Glyph::Gear },
        { GrayPlaylistMask, WhitePlaylistMask, Glyph::ListLines },
        { GrayTrashMask, WhiteTrashMask, Glyph::Trash },
        { GrayTrashFullMask, WhiteTrashFullMask, Glyph::TrashFull },
        { GrayTrashMaskYosemite, WhiteTrashMaskYosemite, Glyph::Trash },
        { GrayTrashFullMaskYosemite, WhiteTrashFullMaskYosemite, Glyph::TrashFull },
        { GrayAuthorMask, WhiteAuthorMask, Glyph::Person },
        { GrayAuthorsMask, WhiteAuthorsMask, Glyph::People },
        { GrayAlbumMask, WhiteAlbumMask, Glyph::Disc },
        { GrayAlbumsMask, WhiteAlbumsMask, Glyph::Discs },
        { GrayGenreMask, WhiteGenreMask, Glyph::TheatreMask },
        { GrayGenresMask, WhiteGenresMask, Glyph::TheatreMasks },
        { GrayTagMask, WhiteTagMask, Glyph::Tag },
        { GrayTagsMask, WhiteTagsMask, Glyph::Tags },
        { GrayDuplicatesMask, WhiteDuplicatesMask, Glyph::Duplicate },
        { GrayMissingMask, WhiteMissingMask, Glyph::Question },
        { GrayUnsupportedMask, WhiteUnsupportedMask, Glyph::Forbidden },
        { GrayConvertedMask, WhiteConvertedMask, Glyph::Convert },
        { GrayUpdatedMask, WhiteUpdatedMask, Glyph::Refresh },
        { GrayAddedMask, WhiteAddedMask, Glyph::Plus },
        { GrayOnlineMask, WhiteOnlineMask, Glyph::Cloud },
        { GrayChromeMask, WhiteChromeMask, Glyph::Globe },
    };
    for (const GreyAndWhite& pair : masks) {
        const Glyph glyph = pair.glyph;
        add(file, pair.grey, [glyph] { return cut_out_mask(glyph); });
        add(file, pair.white, [glyph] { return cut_out_mask(glyph); });
    }

    add(file, EjectImage, [] { return eject_picture(colors::grey_4); });
    add(file, EjectPushedImage, [] { return eject_picture(colors::grey_6); });
    add(file, EjectSelectedImage, [] { return eject_picture(colors::white); });
    add(file, EjectMask, eject_mask);
    add(file, EjectPushedMask, eject_mask);
    add(file, EjectSelectedMask, eject_mask);

    add(file, Disclosure1mask, [] { return disclosure_mask(0); });
    add(file, Disclosure2mask, [] { return disclosure_mask(45); });
    add(file, Disclosure3mask, [] { return disclosure_mask(90); });

    add(file, sidebar_shadow, [] { return opaque(Svg(shadow_width, shadow_rows), colors::black); });
    add(file, sidebar_shadow_mask, shadow_mask);
}

}
