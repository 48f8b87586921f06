#pragma once

#include <memory>

namespace fw {
class Picture;
}

namespace movarn::model {

// The pictures that sidebar rows carry (MovieDatabase::pic), from the
// artwork catalogue: each call answers the same picture object, so a row's
// kind can be told by comparing pictures. The start-up installs the
// catalogue in the program context; until then there are no pictures.
class SidebarArtwork {
public:
    virtual ~SidebarArtwork() = default;

    [[nodiscard]] virtual std::shared_ptr<fw::Picture> ConvertedIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> UpdatedIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AddedIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> OnlineIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> ChromeIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> MovieLibrary() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TrashIconYosemite() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> FullTrashIconYosemite() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> PlaylistIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SmartPlaylistIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> FolderIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AuthorsIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AlbumsIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> GenresIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TagsIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> RecentImportsIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> DuplicatesIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> MissingIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> UnsupportedIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SharingSmallIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> CalendarIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SharedPlaylistIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AuthorIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> AlbumIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> GenreIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TagIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> TrashIcon() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<fw::Picture> FullTrashIcon() { return nullptr; }
};

// The implementation in the program context.
[[nodiscard]] SidebarArtwork& sidebar_artwork();

}
