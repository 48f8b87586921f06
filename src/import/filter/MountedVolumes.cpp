#include "import/filter/MountedVolumes.h"

#include "framework/files/Volume.h"
#include "framework/runtime/Thread.h"
#include "model/IgnoredVolumes.h"

namespace movarn::import {

std::vector<MountedVolume> searched_volumes()
{
    std::vector<MountedVolume> volumes;
    for (int index = fw::VolumeCount() - 1; index >= 0; --index) {
        const std::optional<fw::FolderItem> root = fw::Volume(index);
        if (Variables::ignore_volume(root))
            continue;
        const std::optional<std::string> name = fw::volume_name_at(root->NativePath());
        volumes.push_back({ *root, name ? *name : root->Name(), root->NativePath() });
        fw::yield();
    }
    return volumes;
}

}
