#include "drawing/PlaylistMenuIcon.h"

#include "framework/base/Exceptions.h"
#include "model/MovieDatabase.h"
#include "model/ModelState.h"
#include "model/SidebarArtwork.h"

#include <memory>
#include <utility>

namespace movarn::Variables {

namespace {

using Accessor = std::shared_ptr<fw::Picture> (model::SidebarArtwork::*)();

// In the order the pictures are compared; the first match decides. The
// first picture of an icon is the one its menu icon is made from.
constexpr std::pair<Accessor, MenuIcon> kIconOfPicture[] = {
    { &model::SidebarArtwork::PlaylistIcon, MenuIcon::icon_mbs_playlist },
    { &model::SidebarArtwork::FolderIcon, MenuIcon::icon_mbs_folder },
    { &model::SidebarArtwork::SharedPlaylistIcon, MenuIcon::icon_mbs_shared_playlist },
    { &model::SidebarArtwork::CalendarIcon, MenuIcon::icon_mbs_calendar },
    { &model::SidebarArtwork::SmartPlaylistIcon, MenuIcon::icon_mbs_smart_playlist },
    { &model::SidebarArtwork::AuthorIcon, MenuIcon::icon_mbs_author },
    { &model::SidebarArtwork::AlbumIcon, MenuIcon::icon_mbs_album },
    { &model::SidebarArtwork::GenreIcon, MenuIcon::icon_mbs_genre },
    { &model::SidebarArtwork::TagIcon, MenuIcon::icon_mbs_tag },
    { &model::SidebarArtwork::ConvertedIcon, MenuIcon::icon_mbs_converted },
    { &model::SidebarArtwork::UpdatedIcon, MenuIcon::icon_mbs_updated },
    { &model::SidebarArtwork::AddedIcon, MenuIcon::icon_mbs_added },
    { &model::SidebarArtwork::OnlineIcon, MenuIcon::icon_mbs_online },
    { &model::SidebarArtwork::ChromeIcon, MenuIcon::icon_mbs_chrome },
    { &model::SidebarArtwork::MovieLibrary, MenuIcon::icon_mbs_library },
    { &model::SidebarArtwork::RecentImportsIcon, MenuIcon::icon_mbs_updates },
    { &model::SidebarArtwork::SharedLockedPlaylistIcon, MenuIcon::icon_mbs_locked_playlist },
    { &model::SidebarArtwork::SharingSmallIcon, MenuIcon::icon_mbs_sharing },
    { &model::SidebarArtwork::TrashIconYosemite, MenuIcon::icon_mbs_trash },
    { &model::SidebarArtwork::TrashIcon, MenuIcon::icon_mbs_trash },
    { &model::SidebarArtwork::FullTrashIconYosemite, MenuIcon::icon_mbs_full_trash },
    { &model::SidebarArtwork::FullTrashIcon, MenuIcon::icon_mbs_full_trash },
    { &model::SidebarArtwork::AuthorsIcon, MenuIcon::icon_mbs_authors },
    { &model::SidebarArtwork::AlbumsIcon, MenuIcon::icon_mbs_albums },
    { &model::SidebarArtwork::GenresIcon, MenuIcon::icon_mbs_genres },
    { &model::SidebarArtwork::TagsIcon, MenuIcon::icon_mbs_tags },
    { &model::SidebarArtwork::DuplicatesIcon, MenuIcon::icon_mbs_duplicates },
    { &model::SidebarArtwork::MissingIcon, MenuIcon::icon_mbs_missing },
    { &model::SidebarArtwork::UnsupportedIcon, MenuIcon::icon_mbs_other },
};

}

MenuIcon get_playlist_icon_mbs(std::int32_t index)
{
    const auto& rows = state().MovieData;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw fw::OutOfBoundsException("no sidebar row " + std::to_string(index));
    const auto& picture = rows[static_cast<std::size_t>(index)]->pic;
    if (!picture)
        return MenuIcon::icon_mbs_playlist;
    model::SidebarArtwork& artwork = model::sidebar_artwork();
    for (const auto& [accessor, icon] : kIconOfPicture) {
        if ((artwork.*accessor)() == picture)
            return icon;
    }
    return MenuIcon::icon_mbs_playlist;
}

std::shared_ptr<fw::Picture> sidebar_picture_of(MenuIcon icon)
{
    model::SidebarArtwork& artwork = model::sidebar_artwork();
    for (const auto& [accessor, its_icon] : kIconOfPicture) {
        if (its_icon == icon)
            return (artwork.*accessor)();
    }
    return nullptr;
}

}
