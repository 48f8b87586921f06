#pragma once

#include "framework/files/FileReference.h"

#include <string>

namespace movarn::import {

// A walk from an item up through the folders above it, ending at the root
// folder of the item's volume (the mount point of fw::volume_of). Folder
// identity is the item's (device and inode), never its path.
class FolderClimb final {
public:
    // Starts on the item itself.
    explicit FolderClimb(const fw::FileReference& start);

    // The name of the item reached; a volume's root folder answers the
    // volume's name.
    [[nodiscard]] std::string name() const;
    [[nodiscard]] bool at_volume_root() const;
    // Whether the item reached is that one (a none reference never is).
    [[nodiscard]] bool is(const fw::FileReference& folder) const;
    [[nodiscard]] const std::string& path() const { return m_path; }
    // Moves to the folder above; false, staying, at the volume's root.
    bool up();

private:
    std::string m_path;
    std::string m_volume_root;
};

}
