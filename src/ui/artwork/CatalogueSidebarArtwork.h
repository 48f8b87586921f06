#pragma once

#include "model/SidebarArtwork.h"
#include "ui/artwork/CatalogueTable.h"

#include <map>
#include <memory>

namespace movarn::artwork {

// The pictures sidebar rows carry, from the program's catalogue. Each name
// is handed out as one shared picture, the same object on every call, so
// rows can be told apart by comparing their pictures; the picture is the
// catalogue's own. A picture the catalogue cannot give is none and is
// asked for again next time. The start-up installs it in the program
// context.
class CatalogueSidebarArtwork final : public model::SidebarArtwork {
public:
    [[nodiscard]] std::shared_ptr<fw::Picture> ConvertedIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> UpdatedIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> AddedIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> OnlineIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> ChromeIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> MovieLibrary() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> TrashIconYosemite() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> FullTrashIconYosemite() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> PlaylistIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> SmartPlaylistIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> FolderIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> AuthorsIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> AlbumsIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> GenresIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> TagsIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> RecentImportsIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> DuplicatesIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> MissingIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> UnsupportedIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> SharingSmallIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> CalendarIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> SharedPlaylistIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> AuthorIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> AlbumIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> GenreIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> TagIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> TrashIcon() override;
    [[nodiscard]] std::shared_ptr<fw::Picture> FullTrashIcon() override;

private:
    std::shared_ptr<fw::Picture> kept(PictureName name);

    std::map<PictureName, std::shared_ptr<fw::Picture>> m_kept;
};

}
