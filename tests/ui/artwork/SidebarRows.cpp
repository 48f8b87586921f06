#include "ui/artwork/SidebarRows.h"

namespace movarn::test {

const std::vector<SidebarRowIcon>& sidebar_row_icons()
{
    using enum artwork::PictureName;
    static const std::vector<SidebarRowIcon> rows = {
        { MovieLibrary, GrayMovieLibraryMask, WhiteMovieLibraryMask },
        { RecentImportsIcon, GrayRecentImportsMask, WhiteRecentImportsMask },
        { ConvertedIcon, GrayConvertedMask, WhiteConvertedMask },
        { UpdatedIcon, GrayUpdatedMask, WhiteUpdatedMask },
        { AddedIcon, GrayAddedMask, WhiteAddedMask },
        { OnlineIcon, GrayOnlineMask, WhiteOnlineMask },
        { ChromeIcon, GrayChromeMask, WhiteChromeMask },
        { AuthorsIcon, GrayAuthorsMask, WhiteAuthorsMask },
        { AuthorIcon, GrayAuthorMask, WhiteAuthorMask },
        { AlbumsIcon, GrayAlbumsMask, WhiteAlbumsMask },
        { AlbumIcon, GrayAlbumMask, WhiteAlbumMask },
        { GenresIcon, GrayGenresMask, WhiteGenresMask },
        { GenreIcon, GrayGenreMask, WhiteGenreMask },
        { TagsIcon, GrayTagsMask, WhiteTagsMask },
        { TagIcon, GrayTagMask, WhiteTagMask },
        { DuplicatesIcon, GrayDuplicatesMask, WhiteDuplicatesMask },
        { MissingIcon, GrayMissingMask, WhiteMissingMask },
        { UnsupportedIcon, GrayUnsupportedMask, WhiteUnsupportedMask },
        { TrashIconYosemite, GrayTrashMaskYosemite, WhiteTrashMaskYosemite },
        { FullTrashIconYosemite, GrayTrashFullMaskYosemite, WhiteTrashFullMaskYosemite },
        { TrashIcon, GrayTrashMaskYosemite, WhiteTrashMask },
        { FullTrashIcon, GrayTrashFullMaskYosemite, WhiteTrashFullMask },
        { CalendarIcon, GrayCalendarMask, WhiteCalendarMask },
        { SharingSmallIcon, GraySharingSmallMask, WhiteSharingSmallMask },
        { SharedPlaylistIcon, GrayFolderMask, WhiteFolderMask },
        { SharedLockedPlaylistIcon, GraySharedLockedPlaylistMask, WhiteSharedLockedPlaylistMask },
        { PlaylistIcon, GrayPlaylistMask, WhitePlaylistMask },
        { SmartPlaylistIcon, GraySmartPlaylistMask, WhiteSmartPlaylistMask },
        { FolderIcon, GrayFolderMask, WhiteFolderMask },
    };
    return rows;
}

}
