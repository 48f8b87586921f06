#pragma once

#include "framework/files/FolderItem.h"

namespace fw {

// The running program's executable file.
[[nodiscard]] FolderItem ExecutableFile();

}
