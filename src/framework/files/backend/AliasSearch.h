#pragma once

#include "framework/files/AliasRecord.h"
#include "framework/files/Volume.h"

#include <optional>
#include <vector>

namespace fw::backend {

// How far the search for a moved item reaches: its old folder and this many
// folders above it, and no more entries than this in all. A moved file is
// usually near its old place; a search of a whole disk would stall the
// program for every missing file.
inline constexpr int kAliasSearchLevelsUp = 2;
inline constexpr int kAliasSearchEntries = 10'000;

// The item with the record's device and inode (and kind, and size for a
// file), searched outward from its old folder on each volume that has the
// record's device or name. Symbolic links are not followed and other file
// systems not entered.
[[nodiscard]] std::optional<FileReference> find_by_identity(const AliasRecord& record,
    const std::vector<VolumeEntry>& volumes);

}
