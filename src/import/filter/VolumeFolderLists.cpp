#include "import/filter/VolumeFolderLists.h"

#include "core/Core_Carbon.h"
#include "framework/files/Volume.h"
#include "framework/runtime/Thread.h"
#include "import/filter/PathText.h"
#include "util/Files.h"

namespace movarn::import {

namespace {

// Slots are made 50 past the deepest folder, so that deeper lists seldom
// make them grow.
constexpr std::size_t kSpareDepths = 50;

bool holds_item(const fw::FolderItem& folder, std::string_view name)
{
    const std::optional<fw::FolderItem> child = folder.TrueChild(name);
    return child && (child->Exists() || child->IsSymbolicLink());
}

}

bool calculate_is_system_volume(const fw::FolderItem& volume)
{
    for (const char* name : { "System", "Windows", "Backups.backupdb" }) {
        if (holds_item(volume, name))
            return true;
    }
    return holds_item(volume, "usr") && holds_item(volume, "etc");
}

std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive> get_potential_rejections_volume(
    const VolumeFolderLists& lists, const VolumeRefNum& vRefNum, bool copy)
{
    for (const auto& record : lists) {
        if (!record || record->vRefNum != vRefNum) {
            fw::yield();
            continue;
        }
        if (!copy)
            return record;
        auto copied = std::make_shared<ImportManager_PotentiallyRejectedOnDrive>();
        copied->depths.reserve(record->depths.size());
        for (const auto& slot : record->depths)
            copied->depths.push_back(slot ? std::make_shared<ImportManager_PotentiallyRejectedFolders>(*slot) : nullptr);
        copied->depths_ubound = static_cast<std::int32_t>(copied->depths.size()) - 1;
        return copied;
    }
    return nullptr;
}

std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive> volume_folder_list(const VolumeRefNum& vRefNum,
    const std::vector<fw::FolderItem>& folders, bool library_list)
{
    auto record = std::make_shared<ImportManager_PotentiallyRejectedOnDrive>();
    record->vRefNum = vRefNum;
    record->depths.resize(kSpareDepths + 1);
    for (const fw::FolderItem& folder : folders) {
        fw::yield();
        if (!Variables::FolderItemExists(&folder))
            continue;
        const fw::FileReference reference = Core_Carbon::folderItem_to_FSRef(folder);
        if (!reference)
            continue;
        const std::int32_t depth = folder_depth(folder.AbsolutePath());
        if (depth < 0)
            continue;
        const auto slot = static_cast<std::size_t>(depth);
        if (record->depths.size() <= slot)
            record->depths.resize(slot + kSpareDepths + 1);
        if (!record->depths[slot])
            record->depths[slot] = std::make_shared<ImportManager_PotentiallyRejectedFolders>();
        record->depths[slot]->fs_refs.push_back(reference);
        if (library_list)
            record->all_items.push_back(reference);
    }
    record->depths_ubound = static_cast<std::int32_t>(record->depths.size()) - 1;
    return record;
}

VolumeRefNum volume_ref_of(const fw::FolderItem& item)
{
    const std::optional<fw::VolumeEntry> volume = fw::volume_of(item);
    return volume ? volume->mount_point : VolumeRefNum();
}

}
