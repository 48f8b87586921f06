#pragma once

#include "model/SidebarArtwork.h"
#include "ui/artwork/CatalogueTable.h"

#include <map>
#include <memory>

namespace movarn::app {

// The sidebar rows' pictures from the program's artwork catalogue. The
// catalogue answers one picture per name for the run; this keeps one
// shared holder per name, so that each call answers the very same object
// and rows are told apart by comparing pictures. A picture the catalogue
// does not have answers nothing.
class CatalogueSidebarArtwork final : public model::SidebarArtwork {
public:
    std::shared_ptr<fw::Picture> MovieLibrary() override;
    std::shared_ptr<fw::Picture> PlaylistIcon() override;
    std::shared_ptr<fw::Picture> SmartPlaylistIcon() override;
    std::shared_ptr<fw::Picture> FolderIcon() override;
    std::shared_ptr<fw::Picture> RecentImportsIcon() override;
    std::shared_ptr<fw::Picture> SharingSmallIcon() override;
    std::shared_ptr<fw::Picture> CalendarIcon() override;
    std::shared_ptr<fw::Picture> SharedPlaylistIcon() override;
    std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() override;
    std::shared_ptr<fw::Picture> TrashIcon() override;
    std::shared_ptr<fw::Picture> FullTrashIcon() override;

private:
    std::shared_ptr<fw::Picture> held(artwork::PictureName name);

    std::map<artwork::PictureName, std::shared_ptr<fw::Picture>> m_held;
};

}
