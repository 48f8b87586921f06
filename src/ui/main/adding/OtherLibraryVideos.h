#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movarn::ui {

// A video of another library as the progress sheet's card shows it: its
// name, the folder of its thumbnail and the media folder of its file.
struct OtherLibraryVideo {
    std::string name;
    std::optional<fw::FolderItem> thumbnails;
    std::optional<fw::FolderItem> media;
};

// The videos of other libraries, read from their databases, for a file
// pasted from one of them. Reading another library's video records comes
// with copying between libraries; until then none is found and the card
// shows the reported file's name alone.
class OtherLibraryVideos {
public:
    virtual ~OtherLibraryVideos() = default;

    // The video at 1-based position entry of the library at that index of
    // the list of libraries, its library row's videos first, then its
    // Trash row's.
    [[nodiscard]] virtual std::optional<OtherLibraryVideo> video(std::int32_t /*library_index*/, std::int32_t /*entry*/)
    {
        return std::nullopt;
    }
};

[[nodiscard]] OtherLibraryVideos& other_library_videos();

}
