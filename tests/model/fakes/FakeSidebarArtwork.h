#pragma once

#include "model/SidebarArtwork.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// Answers one stand-in picture per icon, the same on every call, that must
// never be drawn; records which icon was asked for.
class FakeSidebarArtwork final : public model::SidebarArtwork {
public:
    std::shared_ptr<fw::Picture> ConvertedIcon() override { return ask("ConvertedIcon"); }
    std::shared_ptr<fw::Picture> UpdatedIcon() override { return ask("UpdatedIcon"); }
    std::shared_ptr<fw::Picture> AddedIcon() override { return ask("AddedIcon"); }
    std::shared_ptr<fw::Picture> OnlineIcon() override { return ask("OnlineIcon"); }
    std::shared_ptr<fw::Picture> ChromeIcon() override { return ask("ChromeIcon"); }
    std::shared_ptr<fw::Picture> MovieLibrary() override { return ask("MovieLibrary"); }
    std::shared_ptr<fw::Picture> TrashIconYosemite() override { return ask("TrashIconYosemite"); }
    std::shared_ptr<fw::Picture> FullTrashIconYosemite() override { return ask("FullTrashIconYosemite"); }
    std::shared_ptr<fw::Picture> PlaylistIcon() override { return ask("PlaylistIcon"); }
    std::shared_ptr<fw::Picture> SmartPlaylistIcon() override { return ask("SmartPlaylistIcon"); }
    std::shared_ptr<fw::Picture> FolderIcon() override { return ask("FolderIcon"); }
    std::shared_ptr<fw::Picture> AuthorsIcon() override { return ask("AuthorsIcon"); }
    std::shared_ptr<fw::Picture> AlbumsIcon() override { return ask("AlbumsIcon"); }
    std::shared_ptr<fw::Picture> GenresIcon() override { return ask("GenresIcon"); }
    std::shared_ptr<fw::Picture> TagsIcon() override { return ask("TagsIcon"); }
    std::shared_ptr<fw::Picture> RecentImportsIcon() override { return ask("RecentImportsIcon"); }
    std::shared_ptr<fw::Picture> DuplicatesIcon() override { return ask("DuplicatesIcon"); }
    std::shared_ptr<fw::Picture> MissingIcon() override { return ask("MissingIcon"); }
    std::shared_ptr<fw::Picture> UnsupportedIcon() override { return ask("UnsupportedIcon"); }
    std::shared_ptr<fw::Picture> SharingSmallIcon() override { return ask("SharingSmallIcon"); }
    std::shared_ptr<fw::Picture> CalendarIcon() override { return ask("CalendarIcon"); }
    std::shared_ptr<fw::Picture> SharedPlaylistIcon() override { return ask("SharedPlaylistIcon"); }
    std::shared_ptr<fw::Picture> AuthorIcon() override { return ask("AuthorIcon"); }
    std::shared_ptr<fw::Picture> AlbumIcon() override { return ask("AlbumIcon"); }
    std::shared_ptr<fw::Picture> GenreIcon() override { return ask("GenreIcon"); }
    std::shared_ptr<fw::Picture> TagIcon() override { return ask("TagIcon"); }
    std::shared_ptr<fw::Picture> SharedLockedPlaylistIcon() override { return ask("SharedLockedPlaylistIcon"); }
    std::shared_ptr<fw::Picture> TrashIcon() override { return ask("TrashIcon"); }
    std::shared_ptr<fw::Picture> FullTrashIcon() override { return ask("FullTrashIcon"); }

    // The stand-in of an icon, to compare with what a row holds.
    [[nodiscard]] std::shared_ptr<fw::Picture> icon(const std::string& name);
    // The icon a picture stands for; empty for none of them.
    [[nodiscard]] std::string name_of(const std::shared_ptr<fw::Picture>& picture) const;

    std::vector<std::string> asked;

private:
    std::shared_ptr<fw::Picture> ask(const char* icon_name)
    {
        asked.emplace_back(icon_name);
        return icon(icon_name);
    }

    std::map<std::string, char> m_icons;   // a stand-in is the address of its entry
};

}
