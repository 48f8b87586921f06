// Preparing the current library's filter for a batch, and letting it go.
#include "import/filter/ImportFilter.h"

#include "core/Core_Carbon.h"
#include "framework/base/Exceptions.h"
#include "framework/files/Volume.h"
#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "import/filter/FileFilterBuilder.h"
#include "import/filter/FolderWalkFilter.h"
#include "import/filter/ImportSource.h"
#include "import/filter/MountedVolumes.h"
#include "import/filter/PathText.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"
#include "library/LibraryClass.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "store/DatabaseStream.h"
#include "store/LibraryStream.h"
#include "util/Files.h"

namespace movarn::import {

namespace {

namespace attribute = library::rule_attribute;
namespace comparison = library::rule_comparison;

const library::FileFilter& current_filter()
{
    const auto& library = Variables::state().LibraryCurrent;
    if (!library || !library->file_filter)
        throw fw::NilObjectException("the current library has no file filter");
    return *library->file_filter;
}

// The folders of the volume's regions that the plan's drive leaves out.
std::vector<fw::FolderItem> ignored_folders(const FileFilterDrive& drive)
{
    std::vector<fw::FolderItem> folders;
    for (const FileFilterRegion& region : drive.regions) {
        for (const std::string& path : region.ignore_child_paths) {
            if (std::optional<fw::FolderItem> folder = model::FileLocation::find(path))
                folders.push_back(std::move(*folder));
            fw::yield();
        }
    }
    return folders;
}

}

FileFilterFacts FileFilterFacts::of_file(const fw::FolderItem& file)
{
    FileFilterFacts facts;
    facts.file_filter_file_size = static_cast<double>(file.Length()) / 1024 / 1024;
    facts.file_filter_file_date = file.CreationDate().TotalSeconds();
    facts.file_filter_file_name = file.Name();
    facts.file_filter_fs_ref = Core_Carbon::folderItem_to_FSRef(file);
    return facts;
}

void ImportFilter::prepare_file_filter(FolderWalkFilter& walk)
{
    const library::FileFilter& filter = current_filter();
    file_filter_num_rules = filter.numMainRules();
    walk.file_filter_num_rules = file_filter_num_rules;
    prepare_rules(walk);

    is_system_volume.emplace();
    for (const MountedVolume& volume : searched_volumes())
        (*is_system_volume)[volume.vrefnum] = calculate_is_system_volume(volume.root);

    std::vector<fw::FolderItem> other_libraries = prepare_library_fs_refs();
    const auto current = static_cast<std::size_t>(Variables::state().LibraryIndex);
    library_fs_refs_string.clear();
    if (library_main_thumb_fs_ref && current < library_main_fs_refs.size() && library_main_fs_refs[current]
        && library_trash_fs_refs[current]) {
        library_fs_refs_string
            = { library_main_thumb_fs_ref.path, library_main_fs_refs[current].path, library_trash_fs_refs[current].path };
    }

    const FileFilterCache plan = prepare_accepted_formats();
    prepare_library_folder_lists(plan, std::move(other_libraries));
    walk.potentially_rejected_on_drives.clear();
    for (const FileFilterDrive& drive : plan.scan_drives)
        walk.potentially_rejected_on_drives.push_back(volume_folder_list(drive.vrefnum, ignored_folders(drive), false));

    library_files.assign(Variables::state().LibraryData.size(), nullptr);
    library_id_mapping = store::generate_ID_mapping();
    files_list = store::DatabaseStream::load_files_list(Variables::state().LibraryIndex);
    if (!files_list)
        files_list = std::make_shared<core::SortedHashList>();
}

void ImportFilter::prepare_rules(FolderWalkFilter& walk)
{
    walk.potentially_reject_hidden = false;
    walk.potentially_reject_non_hidden = false;
    walk.potentially_reject_support = false;
    walk.potentially_reject_non_support = false;
    walk.potentially_reject_all = false;

    const auto& rules = current_filter().smartClass;
    file_filter_rules_meta_data.assign(rules.size(), PreparedRule {});
    file_filter_rules_meta_data_2.assign(rules.size(), 0);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const model::SmartDataClass& rule = rules[i];
        PreparedRule& prepared = file_filter_rules_meta_data[i];
        if (rule.act == attribute::name) {
            prepared.kind = PreparedRule::Kind::name;
            prepared.text = rule.dat;
        } else if (rule.act == attribute::location && fw::text::equals_ci(rule.dat, library::kSupportFolders)) {
            prepared.kind = PreparedRule::Kind::support_folders;
            walk.potentially_reject_non_support |= rule.crit == comparison::is;
            walk.potentially_reject_support |= rule.crit == comparison::is_not;
        } else if (rule.act == attribute::location && fw::text::equals_ci(rule.dat, library::kHiddenFolders)) {
            prepared.kind = PreparedRule::Kind::hidden_folders;
            walk.potentially_reject_non_hidden |= rule.crit == comparison::is;
            walk.potentially_reject_hidden |= rule.crit == comparison::is_not;
        } else if (rule.act == attribute::location) {
            const std::optional<fw::FolderItem> folder = model::FileLocation::find(rule.dat);
            if (Variables::FolderItemExists(folder)) {
                prepared.kind = PreparedRule::Kind::folder;
                prepared.folder = Core_Carbon::folderItem_to_FSRef(*folder);
                file_filter_rules_meta_data_2[i] = folder_depth(rule.dat);
            }
        }
        fw::yield();
    }
    walk.potentially_reject_all = (walk.potentially_reject_hidden && walk.potentially_reject_non_hidden)
        || (walk.potentially_reject_support && walk.potentially_reject_non_support);
}

// Per drive of the plan, the folders of the other libraries on its volume,
// each taken by the first drive of its volume.
void ImportFilter::prepare_library_folder_lists(const FileFilterCache& plan, std::vector<fw::FolderItem> others)
{
    library_folders_on_drives.clear();
    for (const FileFilterDrive& drive : plan.scan_drives) {
        std::vector<fw::FolderItem> on_volume;
        for (std::size_t i = others.size(); i-- > 0;) {
            if (volume_ref_of(others[i]) == drive.vrefnum) {
                on_volume.push_back(std::move(others[i]));
                others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
            }
            fw::yield();
        }
        library_folders_on_drives.push_back(volume_folder_list(drive.vrefnum, on_volume, true));
    }
}

void ImportFilter::close_file_filter(FolderWalkFilter& walk)
{
    files_list = nullptr;
    is_system_volume.reset();
    library_files.clear();
    close_accepted_formats();
    file_filter_accepted_extensions = nullptr;
    file_filter_rules_meta_data.clear();
    file_filter_rules_meta_data_2.clear();
    walk.potentially_rejected_on_drives.clear();
    library_folders_on_drives.clear();
    library_fs_refs_string.clear();
    close_library_fs_refs();
}

void ImportFilter::mount_potential_rejections_volume(const fw::FolderItem& volume, FolderWalkFilter* walk,
    std::int32_t import_source)
{
    const VolumeRefNum vrefnum = volume.NativePath();
    if (!get_potential_rejections_volume(library_folders_on_drives, vrefnum, false)) {
        std::vector<fw::FolderItem> folders;
        for (const auto& library : Variables::state().LibraryData) {
            const std::optional<fw::FolderItem> folder = library ? library->containing_folder() : std::nullopt;
            if (Variables::FolderItemExists(folder) && volume_ref_of(*folder) == vrefnum)
                folders.push_back(*folder);
            fw::yield();
        }
        library_folders_on_drives.push_back(volume_folder_list(vrefnum, folders, true));
    }

    const auto& library = Variables::state().LibraryCurrent;
    const bool rules_apply = library && library->file_filter && library->file_filter->enable_rules
        && import_source::judged_by_rules(import_source);
    if (!walk || !rules_apply || get_potential_rejections_volume(walk->potentially_rejected_on_drives, vrefnum, false))
        return;
    FileFilterCache plan;
    const std::optional<std::string> name = fw::volume_name_at(vrefnum);
    plan.scan_drives.emplace_back(name ? *name : volume.Name(), vrefnum);
    FileFilterBuilder::generate_cache(*library->file_filter, plan);
    walk->potentially_rejected_on_drives.push_back(volume_folder_list(vrefnum, ignored_folders(plan.scan_drives.front()), false));
}

}
