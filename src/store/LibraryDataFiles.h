#pragma once

#include "framework/files/FolderItem.h"

#include <optional>
#include <string_view>

namespace movarn::library {
class LibraryClass;
}

namespace movarn::store {

// The item of that name in a library's Data folder ("Library Caches"/<the
// library's name>/"Data" in the program folder, an alias at "Data"
// followed), whether it exists or not; nothing when the library's name
// cannot name a folder.
[[nodiscard]] std::optional<fw::FolderItem> library_data_file(const library::LibraryClass& library, std::string_view name);

}
