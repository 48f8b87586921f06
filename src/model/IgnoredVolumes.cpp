#include "model/IgnoredVolumes.h"

#include "framework/text/Text.h"

namespace movarn::Variables {

bool ignore_volume(const std::optional<fw::FolderItem>& volume)
{
    if (!volume)
        return true;
    const std::string& path = volume->NativePath();
    return fw::text::equals_ci(path, "/home") || fw::text::equals_ci(path, "/net");
}

}
