#include "app/CatalogueSidebarArtwork.h"

#include "framework/gui/Picture.h"
#include "ui/artwork/Catalogue.h"

namespace movarn::app {

using artwork::PictureName;

std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::held(PictureName name)
{
    auto& holder = m_held[name];
    if (!holder) {
        fw::Picture picture = artwork::catalogue().picture(name);
        if (!picture)
            return nullptr;
        holder = std::make_shared<fw::Picture>(std::move(picture));
    }
    return holder;
}

std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::MovieLibrary() { return held(PictureName::MovieLibrary); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::PlaylistIcon() { return held(PictureName::PlaylistIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::SmartPlaylistIcon() { return held(PictureName::SmartPlaylistIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::FolderIcon() { return held(PictureName::FolderIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::RecentImportsIcon() { return held(PictureName::RecentImportsIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::SharingSmallIcon() { return held(PictureName::SharingSmallIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::CalendarIcon() { return held(PictureName::CalendarIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::SharedPlaylistIcon() { return held(PictureName::SharedPlaylistIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::SharedLockedPlaylistIcon() { return held(PictureName::SharedLockedPlaylistIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::TrashIcon() { return held(PictureName::TrashIcon); }
std::shared_ptr<fw::Picture> CatalogueSidebarArtwork::FullTrashIcon() { return held(PictureName::FullTrashIcon); }

}
