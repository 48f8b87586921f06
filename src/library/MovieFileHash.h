#pragma once

#include "framework/files/FolderItem.h"

#include <cstdint>
#include <optional>

namespace movarn::Variables {

// The fingerprint by which the library knows a video file: the file's
// length plus the wrapping sum of the little-endian 64-bit words of its
// first and last 64 KiB, 0 becoming 1 (Core_Carbon::FSRef_file_hash with
// the file's length). 0 for none: no file, a file of 64 KiB or less, one
// that cannot be read. The last file fingerprinted is remembered by its
// identity, size and modification time, so asking again for an unchanged
// file reads nothing. Main thread only (the memory is program state).
[[nodiscard]] std::uint64_t MovieFileHash(const std::optional<fw::FolderItem>& file);

}
