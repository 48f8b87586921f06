#pragma once

#include "framework/files/FolderItem.h"

#include <optional>

namespace movarn::Variables {

// Whether volume searches pass over a mounted volume: nil, or mounted at
// "/home" or "/net" (letter case ignored).
[[nodiscard]] bool ignore_volume(const std::optional<fw::FolderItem>& volume);

}
