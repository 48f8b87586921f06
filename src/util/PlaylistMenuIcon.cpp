#include "util/PlaylistMenuIcon.h"

#include "framework/base/Exceptions.h"
#include "model/MovieDatabase.h"
#include "model/ProgramState.h"
#include "model/Services.h"

#include <memory>
#include <utility>

namespace movarn::Variables {

namespace {

using Accessor = std::shared_ptr<fw::Picture> (model::ArtworkServices::*)();

// In the order the pictures are compared; the first match decides.
constexpr std::pair<Accessor, MenuIcon> kIconOfPicture[] = {
    { &model::ArtworkServices::PlaylistIcon, MenuIcon::icon_mbs_playlist },
    { &model::ArtworkServices::FolderIcon, MenuIcon::icon_mbs_folder },
    { &model::ArtworkServices::SharedPlaylistIcon, MenuIcon::icon_mbs_shared_playlist },
    { &model::ArtworkServices::CalendarIcon, MenuIcon::icon_mbs_calendar },
    { &model::ArtworkServices::SmartPlaylistIcon, MenuIcon::icon_mbs_smart_playlist },
    { &model::ArtworkServices::AuthorIcon, MenuIcon::icon_mbs_author },
    { &model::ArtworkServices::AlbumIcon, MenuIcon::icon_mbs_album },
    { &model::ArtworkServices::GenreIcon, MenuIcon::icon_mbs_genre },
    { &model::ArtworkServices::TagIcon, MenuIcon::icon_mbs_tag },
    { &model::ArtworkServices::ConvertedIcon, MenuIcon::icon_mbs_converted },
    { &model::ArtworkServices::UpdatedIcon, MenuIcon::icon_mbs_updated },
    { &model::ArtworkServices::AddedIcon, MenuIcon::icon_mbs_added },
    { &model::ArtworkServices::OnlineIcon, MenuIcon::icon_mbs_online },
    { &model::ArtworkServices::ChromeIcon, MenuIcon::icon_mbs_chrome },
    { &model::ArtworkServices::MovieLibrary, MenuIcon::icon_mbs_library },
    { &model::ArtworkServices::RecentImportsIcon, MenuIcon::icon_mbs_updates },
    { &model::ArtworkServices::SharedLockedPlaylistIcon, MenuIcon::icon_mbs_locked_playlist },
    { &model::ArtworkServices::SharingSmallIcon, MenuIcon::icon_mbs_sharing },
    { &model::ArtworkServices::TrashIcon, MenuIcon::icon_mbs_trash },
    { &model::ArtworkServices::TrashIconYosemite, MenuIcon::icon_mbs_trash },
    { &model::ArtworkServices::FullTrashIcon, MenuIcon::icon_mbs_full_trash },
    { &model::ArtworkServices::FullTrashIconYosemite, MenuIcon::icon_mbs_full_trash },
    { &model::ArtworkServices::AuthorsIcon, MenuIcon::icon_mbs_authors },
    { &model::ArtworkServices::AlbumsIcon, MenuIcon::icon_mbs_albums },
    { &model::ArtworkServices::GenresIcon, MenuIcon::icon_mbs_genres },
    { &model::ArtworkServices::TagsIcon, MenuIcon::icon_mbs_tags },
    { &model::ArtworkServices::DuplicatesIcon, MenuIcon::icon_mbs_duplicates },
    { &model::ArtworkServices::MissingIcon, MenuIcon::icon_mbs_missing },
    { &model::ArtworkServices::UnsupportedIcon, MenuIcon::icon_mbs_other },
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
    model::ArtworkServices& artwork = *model::services().artwork;
    for (const auto& [accessor, icon] : kIconOfPicture) {
        if ((artwork.*accessor)() == picture)
            return icon;
    }
    return MenuIcon::icon_mbs_playlist;
}

}
