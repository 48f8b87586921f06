// The table of every library's media, trash and thumbnail folders.
#include "import/filter/ImportFilter.h"

#include "core/Core_Carbon.h"
#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "framework/runtime/Thread.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/library_store/LibraryFolders.h"
#include "util/Files.h"

namespace movarn::import {

namespace {

// The reference of the folder's child of that name (an alias standing for
// itself), none when it is missing.
fw::FileReference child_reference(const std::optional<fw::FolderItem>& folder, std::string_view name)
{
    if (!Variables::FolderItemExists(folder))
        return {};
    const std::optional<fw::FolderItem> child = folder->TrueChild(name);
    return Variables::FolderItemExists(child) ? Core_Carbon::folderItem_to_FSRef(*child) : fw::FileReference {};
}

// An old "Movie Library" becomes "All Videos"; a failure leaves it.
void rename_legacy_folder(const std::optional<fw::FolderItem>& folder)
{
    if (!Variables::FolderItemExists(folder))
        return;
    try {
        store::rename_legacy_videos_folder(*folder);
    } catch (const fw::RuntimeException&) {
    }
}

}

std::vector<fw::FolderItem> ImportFilter::prepare_library_fs_refs()
{
    std::vector<fw::FolderItem> others;
    const std::optional<fw::FolderItem> caches = core::program_folder().TrueChild("Library Caches");
    close_library_fs_refs();
    const Variables::State& state = Variables::state();
    for (std::size_t i = 0; i < state.LibraryData.size(); ++i) {
        const auto& library = state.LibraryData[i];
        const bool current = static_cast<std::int32_t>(i) == state.LibraryIndex;
        const std::optional<fw::FolderItem> folder = library ? library->containing_folder() : std::nullopt;
        if (Variables::FolderItemExists(folder) && !current)
            others.push_back(*folder);
        const std::optional<fw::FolderItem> cache
            = library && Variables::FolderItemExists(caches) ? caches->Child(library->name) : std::nullopt;

        rename_legacy_folder(folder);
        library_main_fs_refs.push_back(child_reference(folder, "All Videos"));
        rename_legacy_folder(cache);
        library_main_thumb_fs_refs.push_back(child_reference(cache, "All Videos"));
        library_trash_fs_refs.push_back(child_reference(folder, "Trash"));
        library_trash_thumb_fs_refs.push_back(child_reference(cache, "Trash"));
        if (current) {
            library_main_thumb_fs_ref = library_main_thumb_fs_refs.back();
            library_trash_thumb_fs_ref = library_trash_thumb_fs_refs.back();
        }
        fw::yield();
    }
    return others;
}

void ImportFilter::close_library_fs_refs()
{
    library_main_fs_refs.clear();
    library_trash_fs_refs.clear();
    library_main_thumb_fs_refs.clear();
    library_trash_thumb_fs_refs.clear();
    library_main_thumb_fs_ref = {};
    library_trash_thumb_fs_ref = {};
}

}
