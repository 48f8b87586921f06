#include "ui/artwork/CatalogueSidebarArtwork.h"

#include "framework/gui/Picture.h"
#include "ui/artwork/Catalogue.h"

namespace movarn::artwork {

std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::kept(PictureName name)
{
    std::shared_ptr<fw::Picture>& slot = m_kept[name];
    if (!slot) {
        fw::Picture picture = catalogue().picture(name);
        if (picture)
            slot = std::make_shared<fw::Picture>(std::move(picture));
    }
    return slot;
}

#define MOVARN_SIDEBAR_PICTURE(name) \
    std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::name() { return kept(PictureName::name); }
MOVARN_SIDEBAR_PICTURE(ConvertedIcon)
MOVARN_SIDEBAR_PICTURE(UpdatedIcon)
MOVARN_SIDEBAR_PICTURE(AddedIcon)
MOVARN_SIDEBAR_PICTURE(OnlineIcon)
MOVARN_SIDEBAR_PICTURE(ChromeIcon)
MOVARN_SIDEBAR_PICTURE(MovieLibrary)
MOVARN_SIDEBAR_PICTURE(TrashIconYosemite)
MOVARN_SIDEBAR_PICTURE(FullTrashIconYosemite)
MOVARN_SIDEBAR_PICTURE(PlaylistIcon)
MOVARN_SIDEBAR_PICTURE(SmartPlaylistIcon)
MOVARN_SIDEBAR_PICTURE(FolderIcon)
MOVARN_SIDEBAR_PICTURE(AuthorsIcon)
MOVARN_SIDEBAR_PICTURE(AlbumsIcon)
MOVARN_SIDEBAR_PICTURE(GenresIcon)
MOVARN_SIDEBAR_PICTURE(TagsIcon)
MOVARN_SIDEBAR_PICTURE(RecentImportsIcon)
MOVARN_SIDEBAR_PICTURE(DuplicatesIcon)
MOVARN_SIDEBAR_PICTURE(MissingIcon)
MOVARN_SIDEBAR_PICTURE(UnsupportedIcon)
MOVARN_SIDEBAR_PICTURE(SharingSmallIcon)
MOVARN_SIDEBAR_PICTURE(CalendarIcon)
MOVARN_SIDEBAR_PICTURE(SharedPlaylistIcon)
MOVARN_SIDEBAR_PICTURE(AuthorIcon)
MOVARN_SIDEBAR_PICTURE(AlbumIcon)
MOVARN_SIDEBAR_PICTURE(GenreIcon)
MOVARN_SIDEBAR_PICTURE(TagIcon)
MOVARN_SIDEBAR_PICTURE(SharedLockedPlaylistIcon)
MOVARN_SIDEBAR_PICTURE(TrashIcon)
MOVARN_SIDEBAR_PICTURE(FullTrashIcon)
#undef MOVARN_SIDEBAR_PICTURE

}
