#include "ui/main/adding/OpenPanelFileTest.h"

#include "core/Core_Carbon.h"
#include "framework/files/FileReference.h"
#include "import/filter/ImportFilter.h"
#include "import/filter/ImportSource.h"
#include "import/filter/VolumeFolderLists.h"
#include "import/scanning/ImportBatch.h"
#include "platform/OpenPanel.h"

#include <algorithm>
#include <string>

namespace movarn::ui {

namespace {

// A file directly in one of the folders, or in a folder directly inside one.
bool in_listed_folder(const fw::FolderItem& file, const std::vector<fw::FileReference>& folders)
{
    std::optional<fw::FolderItem> parent = file.Parent();
    for (int level = 0; level < 2 && parent; ++level) {
        const fw::FileReference ref = fw::FileReference::of(*parent);
        const bool listed = std::any_of(folders.begin(), folders.end(),
            [&](const fw::FileReference& folder) { return folder.device == ref.device && folder.inode == ref.inode; });
        if (ref && listed)
            return true;
        parent = parent->Parent();
    }
    return false;
}

}

bool open_panel_file_test(const platform::OpenPanelItem& item, bool& cacheable, import::ImportFilter* filter)
{
    cacheable = false;
    if (item.is_folder)
        return true;
    const fw::FolderItem file = item.item_ref.item();
    const std::int64_t size = file.Length();
    if (size < static_cast<std::int64_t>(import::kSmallestVideo))
        return false;
    if (!filter)
        return true;

    std::int32_t format = 0;
    if (item.extension_length > 0) {
        const std::string& name = item.file_name;
        format = filter->get_type_for_extension(name.substr(name.rfind('.') + 1));
    }
    if (format == 0)
        return false;

    const import::VolumeRefNum volume = import::volume_ref_of(file);
    if (const auto entry = import::get_potential_rejections_volume(filter->library_folders_on_drives, volume, false)) {
        if (in_listed_folder(file, entry->all_items))
            return false;
    }

    const std::uint64_t hash = Core_Carbon::FSRef_file_hash(item.item_ref, static_cast<std::uint64_t>(size));
    cacheable = true;
    std::int32_t position = 0;
    if (filter->files_list && filter->files_list->hash_exists(hash, position))
        return false;

    import::FileFilterFacts facts = import::FileFilterFacts::of_file(file);
    facts.file_filter_format_type = format;
    facts.file_filter_file_hash = hash;
    if (filter->is_system_volume) {
        const auto found = filter->is_system_volume->find(volume);
        facts.file_filter_is_system_volume = found != filter->is_system_volume->end() && found->second;
    }
    // Judged as the import this panel starts judges it, so that no file is
    // greyed by rules that would not refuse it.
    return filter->FileGoodForFileFilter(facts, import::import_source::add_files);
}

}
