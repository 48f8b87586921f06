#pragma once

#include "framework/files/FolderItem.h"

namespace movarn::core {

// The program's own folder, "Movarn" in the user's data folder. It may not
// exist yet; the start-up code creates it.
[[nodiscard]] fw::FolderItem program_folder();

}
