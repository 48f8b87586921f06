#pragma once

#include "framework/files/FolderItem.h"
#include "framework/io/MemoryBlock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::core {
class StringBinaryStream;
}

namespace movarn::model {

// Where a file or folder lives, remembered across moves and renames: its
// colon path as last seen ("Disk:Movies:clip.mov", beginning with the volume
// name) and an alias record that follows the item. Asking for the item tries
// the alias, then, when allowed, the path on every mounted volume of that
// name, and refreshes the half that was stale so the next save writes
// current data.
class FileLocation final {
public:
    FileLocation() = default;
    // As setFolderItem.
    explicit FileLocation(const fw::FolderItem& item);
    // Keeps the path, with an alias record when it leads to an existing item
    // (how locations stored as bare paths gain an alias).
    explicit FileLocation(std::string colon_path);

    // The item, when it is usable: it exists, is not a folder when a
    // fingerprint is given (non-zero), and is not the root of the startup
    // volume. with_path_search false tries only the alias. updated tells
    // afterwards whether path or alias was refreshed.
    [[nodiscard]] std::optional<fw::FolderItem> folderItem(bool with_path_search, std::uint64_t fingerprint);
    // The last component of the path ("Movies" for "Disk:Movies:").
    [[nodiscard]] std::string name() const;
    // Stores the item's path and a new alias record; nothing empties both.
    void setFolderItem(const std::optional<fw::FolderItem>& item);

    // The stored form: the path as a string, then the alias record as a
    // memory block (count 0 for none). Stream errors pass to the caller.
    void load(core::StringBinaryStream& stream);
    void save(core::StringBinaryStream& stream) const;

    // The item at a colon path on the mounted volumes of its volume name,
    // whether it exists or not; nothing when no such volume holds the path.
    [[nodiscard]] static std::optional<fw::FolderItem> find(std::string_view colon_path);

    std::string path;
    fw::MemoryBlock alias;   // nil when no record could be made
    bool updated { false };   // set by folderItem, never saved
};

// The places where files with one fingerprint were seen.
class LocationList final {
public:
    std::vector<FileLocation> locations;
};

}
