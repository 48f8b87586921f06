#pragma once

#include "framework/files/AliasRecord.h"
#include "framework/files/Volume.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw::backend {

// How far the search for a moved item reaches: its old folder and this many
// folders above it, and no more entries than this in all. A moved file is
// usually near its old place; a search of a whole disk would stall the
// program for every missing file.
inline constexpr int kAliasSearchLevelsUp = 2;
inline constexpr int kAliasSearchEntries = 10'000;

// The birth time of the item at the path (not following a link), in
// nanoseconds; 0 where the file system does not keep one.
[[nodiscard]] std::uint64_t birth_time_ns(const std::string& path);

// The item with the record's device and inode (and kind, size for a file,
// and birth time where both know one), searched outward from its old folder on each volume of the
// record's name, or of its device when no volume has the name. Symbolic links are not followed and other file
// systems not entered.
[[nodiscard]] std::optional<FileReference> find_by_identity(const AliasRecord& record,
    const std::vector<VolumeEntry>& volumes);

}
