#include "util/Files.h"

#include "core/FileManagement.h"
#include "framework/files/FileReference.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace movarn::Variables {

namespace {

constexpr std::string_view kTemporaryName = "Movarn Temp File";

bool is_real_folder(const fw::FolderItem& item)
{
    struct stat info {};
    return ::lstat(item.NativePath().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}

bool FolderItemExists(const fw::FolderItem* item)
{
    return item && item->Exists();
}

bool FolderItemExists(const std::optional<fw::FolderItem>& item)
{
    return item && item->Exists();
}

std::optional<fw::FolderItem> ResolveAlias(const std::optional<fw::FolderItem>& item)
{
    // A link that leads nowhere, or back to itself, does not exist.
    if (!FolderItemExists(item))
        return std::nullopt;
    if (!item->IsSymbolicLink())
        return item;
    char resolved[PATH_MAX];
    if (!::realpath(item->NativePath().c_str(), resolved))
        return std::nullopt;
    return fw::FolderItem(resolved);
}

bool CreateAlias(const fw::FolderItem* folder, const fw::FolderItem* target, std::string_view name)
{
    if (!FolderItemExists(folder) || !FolderItemExists(target))
        return false;
    const auto final_item = folder->TrueChild(name);
    const auto temporary = folder->TrueChild(FileManagement::make_file_name_unique(*folder, kTemporaryName, nullptr));
    const fw::FileReference reference = fw::FileReference::of(*target);
    if (!final_item || !temporary || !reference)
        return false;
    if (::symlink(reference.path.c_str(), temporary->NativePath().c_str()) != 0)
        return false;
    // A link can take the place of a file or a link in one step; an empty
    // folder in the way is removed first, a folder with contents stays.
    if (is_real_folder(*final_item))
        ::rmdir(final_item->NativePath().c_str());
    if (std::rename(temporary->NativePath().c_str(), final_item->NativePath().c_str()) != 0) {
        ::unlink(temporary->NativePath().c_str());
        return false;
    }
    return true;
}

void DeleteFolder(const fw::FolderItem* folder)
{
    if (FolderItemExists(folder))
        FileManagement::delete_folder(folder);
}

}
