#pragma once

#include "framework/files/FolderItem.h"

#include <vector>

namespace fw {

// What a drop from another program brings to a control that takes file
// drops: the files and folders named by its file addresses, in drag order,
// as they were named (a symbolic link stays a link). Addresses of other
// kinds and plain text are not files and are left out.
struct DragItem {
    std::vector<FolderItem> files;
};

}
