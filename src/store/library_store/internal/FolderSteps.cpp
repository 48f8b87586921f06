#include "store/library_store/internal/FolderSteps.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "store/library_store/LibraryFolders.h"

#include <algorithm>
#include <cstring>

namespace movarn::store {

fw::FolderItem child_of(const fw::FolderItem& folder, std::string_view name)
{
    auto child = folder.TrueChild(name);
    if (!child)
        throw fw::NilObjectException("no item named \"" + std::string(name) + "\" can stand in " + folder.NativePath());
    return *child;
}

std::string library_folder_name(std::string_view library_name)
{
    std::string name(library_name);
    std::replace(name.begin(), name.end(), '/', ':');
    return name;
}

fw::FolderItem library_cache_folder(const fw::FolderItem& program_folder, std::string_view library_name)
{
    return child_of(child_of(program_folder, "Library Caches"), library_folder_name(library_name));
}

void ensure_folder(fw::FolderItem folder)
{
    if (folder.Exists())
        return;
    if (!folder.CreateAsFolder())
        throw fw::IOException(folder.LastErrorCode(),
            "cannot create " + folder.NativePath() + ": " + std::strerror(folder.LastErrorCode()));
}

void rename_legacy_videos_folder(const fw::FolderItem& folder)
{
    if (child_of(folder, "All Videos").Exists())
        return;
    fw::FolderItem legacy = child_of(folder, "Movie Library");
    if (legacy.Exists() && !legacy.SetName("All Videos"))
        fw::log(fw::LogLevel::Warn, "movarn.store", "cannot rename " + legacy.NativePath() + " to All Videos");
}

}
