#pragma once

#include "framework/files/FolderItem.h"

#include <optional>

namespace movarn::app {

// Gives folders of older versions their current names: "Library" in the
// program folder becomes "Library Caches", and "Movarn Movie Library" in
// the videos folder becomes "Movarn Libraries" when that name is free. A
// rename never replaces an item of the new name, and a failure leaves the
// old item as it was.
void rename_legacy_folders(const fw::FolderItem& program_folder, const std::optional<fw::FolderItem>& movies_folder);

}
