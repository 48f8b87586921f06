#pragma once

#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "import/filter/VolumeRefNum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Folders of one volume grouped by depth, so that a folder met at depth d is
// compared only with the listed folders of that depth: the folders that
// hold libraries, and the folders a scan plan leaves out of its regions.
namespace movarn::import {

// The listed folders of one depth of one volume, in the order added.
struct ImportManager_PotentiallyRejectedFolders {
    std::vector<fw::FileReference> fs_refs;
};

// The folders of one volume by depth (colon path fields less 2).
struct ImportManager_PotentiallyRejectedOnDrive {
    VolumeRefNum vRefNum;
    // Slot d: the folders of depth d, or null while there are none.
    std::vector<std::shared_ptr<ImportManager_PotentiallyRejectedFolders>> depths;
    std::int32_t depths_ubound { 0 };   // the last index of depths
    // Every folder added, in order (library folder lists only).
    std::vector<fw::FileReference> all_items;
};

using VolumeFolderLists = std::vector<std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive>>;

// Whether the volume carries an operating system or a backup set at its
// top level: an item named "System", "Windows" or "Backups.backupdb"
// (whatever it is), or the folders "usr" and "etc" of a Linux system.
[[nodiscard]] bool calculate_is_system_volume(const fw::FolderItem& volume);

// The record of the volume in lists (the first, when two have its number),
// null for none. With copy, a private copy of its depth lists for a walk
// to take entries out of (no number, no all_items); else the record itself.
[[nodiscard]] std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive> get_potential_rejections_volume(
    const VolumeFolderLists& lists, const VolumeRefNum& vRefNum, bool copy);

// A finished record of the volume from the folders given, in order: those
// that exist and can be referred to, each at its depth (the slots growing
// to 50 past the deepest); library_list also lists them in all_items.
[[nodiscard]] std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive> volume_folder_list(const VolumeRefNum& vRefNum,
    const std::vector<fw::FolderItem>& folders, bool library_list);

// The volume holding the item, as VolumeRefNum names it; empty for none.
[[nodiscard]] VolumeRefNum volume_ref_of(const fw::FolderItem& item);

}
