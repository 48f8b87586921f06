// The tests of a queued folder and of a potentially rejected subfolder.
#include "import/filter/FolderWalkFilter.h"

#include "framework/files/Volume.h"
#include "framework/runtime/Thread.h"
#include "import/filter/FolderClimb.h"
#include "import/filter/ImportFilter.h"
#include "import/filter/ImportSource.h"
#include "import/filter/RuleWalk.h"
#include "import/filter/SupportFolders.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"

namespace movarn::import {

namespace {

namespace comparison = library::rule_comparison;

const library::FileFilter* current_filter()
{
    const auto& library = Variables::state().LibraryCurrent;
    return library ? library->file_filter.get() : nullptr;
}

// Whether the folder at depth, or one above it down to the depth lowest
// (both included), is that one.
bool folder_found(const fw::FileReference& start, std::int32_t depth, std::int32_t lowest, const fw::FileReference& folder)
{
    FolderClimb climb(start);
    for (std::int32_t level = depth; level >= lowest; --level) {
        if (climb.is(folder))
            return true;
        if (!climb.up())
            return false;
        fw::yield();
    }
    return false;
}


}

bool FolderWalkFilter::FolderGoodForFileFilter(const ImportFilter& prepared)
{
    const library::FileFilter* filter = current_filter();
    if (!filter)
        return true;
    std::int32_t position = -1;
    return FolderGoodForFileFilter_R(prepared, position, file_filter_num_rules, filter->smartAny, false);
}

bool FolderWalkFilter::FolderGoodForFileFilter_R(const ImportFilter& prepared, std::int32_t& position, std::int32_t count,
    std::int32_t any_all, bool decided)
{
    return walk_rules(current_filter()->smartClass, position, count, any_all, decided,
        [&](const model::SmartDataClass& rule, std::int32_t index) {
            return rule.act != library::rule_attribute::location || location_passes(prepared, rule, index, false);
        });
}

bool FolderWalkFilter::RootFolderGoodForFileFilter(const ImportFilter& prepared, std::int32_t import_source)
{
    const library::FileFilter* filter = current_filter();
    if (!filter || !filter->enable_rules || !import_source::judged_by_rules(import_source))
        return true;
    std::int32_t position = -1;
    return RootFolderGoodForFileFilter_R(prepared, position, file_filter_num_rules, filter->smartAny, false);
}

bool FolderWalkFilter::RootFolderGoodForFileFilter_R(const ImportFilter& prepared, std::int32_t& position,
    std::int32_t count, std::int32_t any_all, bool decided)
{
    return walk_rules(current_filter()->smartClass, position, count, any_all, decided,
        [&](const model::SmartDataClass& rule, std::int32_t index) {
            return rule.act != library::rule_attribute::location || location_passes(prepared, rule, index, true);
        });
}

bool FolderWalkFilter::location_passes(const ImportFilter& prepared, const model::SmartDataClass& rule, std::int32_t index,
    bool root)
{
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= prepared.file_filter_rules_meta_data.size())
        return rule.crit == comparison::is_not;
    const PreparedRule& value = prepared.file_filter_rules_meta_data[slot];
    switch (value.kind) {
    case PreparedRule::Kind::hidden_folders:
        return verdict_for(rule.crit, root ? root_is_hidden() : file_filter_is_hidden);
    case PreparedRule::Kind::support_folders:
        return verdict_for(rule.crit, root ? root_is_support() : file_filter_is_support);
    case PreparedRule::Kind::folder: {
        const std::int32_t lowest = root ? 0 : prepared.file_filter_rules_meta_data_2[slot];
        return verdict_for(rule.crit, folder_found(file_filter_fs_ref, file_filter_current_depth, lowest, value.folder));
    }
    default:
        // The rule's folder was not found when the batch was prepared.
        return rule.crit == comparison::is_not;
    }
}

// The root, or a folder above it up to the volume's root folder, has a
// name beginning with ".".
bool FolderWalkFilter::root_is_hidden()
{
    if (file_filter_root_is_hidden == -1) {
        file_filter_root_is_hidden = 0;
        FolderClimb climb(file_filter_fs_ref);
        for (std::int32_t level = file_filter_current_depth; level >= 0; --level) {
            if (is_hidden_name(climb.name())) {
                file_filter_root_is_hidden = 1;
                break;
            }
            if (!climb.up())
                break;
            fw::yield();
        }
    }
    return file_filter_root_is_hidden == 1;
}

// The root, or a folder above it at depth 1 or deeper, is an application
// bundle; or, on a system volume, the top-level folder above it is one of
// the system's, or (on a Mac layout) the folder at depth 3 is a "Library".
bool FolderWalkFilter::root_is_support()
{
    if (file_filter_root_is_support == -1) {
        file_filter_root_is_support = 0;
        FolderClimb climb(file_filter_fs_ref);
        const std::optional<fw::VolumeEntry> volume = fw::volume_holding(file_filter_fs_ref.path);
        const std::string volume_root = volume ? volume->mount_point : std::string();
        for (std::int32_t level = file_filter_current_depth; level >= 1; --level) {
            const std::string name = climb.name();
            if (ends_in_app(name)) {
                file_filter_root_is_support = 1;
                break;
            }
            if (file_filter_is_system_volume && level == 1) {
                file_filter_root_is_support = top_level_support_folder(name, volume_root) ? 1 : 0;
                break;
            }
            if (file_filter_is_system_volume && level == 3 && is_library_folder(name)
                && !(volume && has_linux_layout(fw::FolderItem(volume_root)))) {
                file_filter_root_is_support = 1;
                break;
            }
            if (!climb.up())
                break;
            fw::yield();
        }
    }
    return file_filter_root_is_support == 1;
}

}
