#include "ui/artwork/StandIn.h"

// The sidebar's row icons: a 14-pixel rounded tile in the colour of the
// row's kind with a white symbol, in a 16 by 16 picture. Every icon has
// the tile's outline, so the five playlist icons that share one mask share
// one silhouette. The grey and white masks of the grey-icon mode are the
// tile with its symbol cut out, so the symbol still tells the kinds apart.
namespace movarn::artwork::stand_in {

namespace {

constexpr int icon_size = 16;
const Outline tile { 1, 1, 14, 14, 3 };
constexpr Box tile_symbol { 3, 3, 10 };

fw::Picture tile_picture(fw::Color tint, Glyph glyph)
{
    Svg svg(icon_size, icon_size);
    draw_glyph(svg, glyph, tile_symbol, colors::white);
    return opaque(svg, tint);
}

fw::Picture tile_mask()
{
    return face_mask(icon_size, icon_size, tile);
}

fw::Picture cut_out_mask(Glyph glyph)
{
    Svg svg(icon_size, icon_size);
    draw_silhouette(svg, tile);
    draw_glyph(svg, glyph, tile_symbol, colors::white);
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
    };
    for (const Kind& kind : kinds)
        add(file, kind.icon, [kind] { return tile_picture(kind.tint, kind.glyph); });
    for (PictureName mask : { PlaylistMask, MovieLibraryMask, CalendarMask, RecentImportsMask, TrashMask, FullTrashMask, SharingSmallMask })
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
}

}
