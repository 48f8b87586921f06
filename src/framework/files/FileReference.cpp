#include "framework/files/FileReference.h"

#include "framework/files/backend/PathNames.h"

#include <sys/stat.h>

namespace fw {

FileReference FileReference::of(const FolderItem& item)
{
    std::string path = backend::canonical_location(item.NativePath());
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return {};
    return { std::move(path), static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino) };
}

}
