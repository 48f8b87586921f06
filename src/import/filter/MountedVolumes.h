#pragma once

#include "framework/files/FolderItem.h"
#include "import/filter/VolumeRefNum.h"

#include <string>
#include <vector>

namespace movarn::import {

struct MountedVolume {
    fw::FolderItem root;
    std::string name;
    VolumeRefNum vrefnum;
};

// The mounted volumes that searches look at (Variables::ignore_volume
// leaves the others out), from the last volume index down to 0.
[[nodiscard]] std::vector<MountedVolume> searched_volumes();

}
