#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string>
#include <string_view>

namespace movarn::store {

// "<base> (damaged 2024-05-01 13-45-07)" at the clock's now; digits and
// dashes only, so the name has no extension.
[[nodiscard]] std::string damaged_name(std::string_view base);

// Moves a file that did not load aside within its folder under
// damaged_name of its base name, so that nothing overwrites it; answers its
// new name, nothing when it could not be moved (logged).
std::optional<std::string> keep_damaged_file_aside(const fw::FolderItem& file, std::string_view base);

}
