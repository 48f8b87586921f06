#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <string>

namespace fw {

// A reference to an existing file or folder: its path and its identity on
// its file system (device and inode). All-zero (the default) means none.
// The reference names the item itself, never what a symbolic link points at.
struct FileReference {
    std::string path;
    std::uint64_t device { 0 };
    std::uint64_t inode { 0 };

    // None when the item does not exist.
    [[nodiscard]] static FileReference of(const FolderItem& item);

    [[nodiscard]] bool is_none() const { return path.empty() && device == 0 && inode == 0; }
    explicit operator bool() const { return !is_none(); }
    [[nodiscard]] FolderItem item() const { return FolderItem(path); }

    friend bool operator==(const FileReference&, const FileReference&) = default;
};

}
