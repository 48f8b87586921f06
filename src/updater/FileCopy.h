#pragma once

#include <string>

namespace movarn::updater {

// Copies a file into a new file at target, which must not exist yet
// (O_EXCL), keeping its modification time, and syncs it to the disk. On
// failure the partial copy is removed and errno tells why (ENOSPC, EDQUOT,
// EFBIG for a full disk; EEXIST when the name is taken).
[[nodiscard]] bool copy_file_synced(const std::string& source, const std::string& target);

// Whether the failure (an errno) means the disk or the user's share of it
// is full.
[[nodiscard]] bool is_out_of_space(int error);

}
