#pragma once

#include "framework/files/FolderItem.h"

#include <optional>

namespace movarn::Variables {

// The user's Downloads folder once it has been looked up.
inline std::optional<fw::FolderItem> DownloadsFolder_cached;

// The user's Downloads folder (the XDG download directory). It is looked up
// once and kept for the run, whether or not it exists.
[[nodiscard]] fw::FolderItem DownloadsFolder();

}
