// The test of one candidate file against the current library's rules.
#include "import/filter/ImportFilter.h"

#include "framework/base/Saturate.h"
#include "framework/files/Volume.h"
#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "import/filter/FolderClimb.h"
#include "import/filter/ImportSource.h"
#include "import/filter/RuleWalk.h"
#include "import/filter/SupportFolders.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/DatabaseStream.h"

namespace movarn::import {

namespace {

namespace attribute = library::rule_attribute;
namespace comparison = library::rule_comparison;

constexpr double kSecondsPerDay = 86'400;

bool contains_ignoring_case(std::string_view text, std::string_view part)
{
    return fw::text::fold_case(text).find(fw::text::fold_case(part)) != std::string::npos;
}

bool name_passes(const model::SmartDataClass& rule, const PreparedRule& prepared, std::string_view name)
{
    if (prepared.kind != PreparedRule::Kind::name)
        return true;
    switch (rule.crit) {
    case comparison::contains:
        return contains_ignoring_case(name, prepared.text);
    case comparison::does_not_contain:
        return !contains_ignoring_case(name, prepared.text);
    case comparison::starts_with:
        return name.starts_with(prepared.text);
    case comparison::ends_with:
        return name.ends_with(prepared.text);
    default:
        return true;
    }
}

bool date_passes(const model::SmartDataClass& rule, double date)
{
    switch (rule.crit) {
    case comparison::before:
        return date < rule.num;
    case comparison::after:
        return date > rule.num + kSecondsPerDay;
    case comparison::in_range:
        return rule.num <= date && date <= rule.num2 + kSecondsPerDay;
    default:
        return true;
    }
}

bool size_passes(const model::SmartDataClass& rule, double megabytes)
{
    const double size = rule.bool_ ? megabytes / 1024 : megabytes;
    switch (rule.crit) {
    case comparison::greater_than:
        return size > rule.num;
    case comparison::less_than:
        return size < rule.num;
    case comparison::in_range:
        return rule.num <= size && size <= rule.num2;
    default:
        return true;
    }
}

bool format_passes(const model::SmartDataClass& rule, std::int32_t format)
{
    if (rule.crit == comparison::is)
        return format == rule.num;
    if (rule.crit == comparison::is_not)
        return format != rule.num;
    return true;
}

// Whether the file lies in a hidden folder: its folder or one above it,
// the volume's root folder included, has a name beginning with ".". With a
// known depth d the climb takes the levels d to 0.
bool in_hidden_folder(const FileFilterFacts& facts)
{
    FolderClimb climb(facts.file_filter_fs_ref);
    std::int32_t levels = facts.file_filter_hierarchy_depth >= 0 ? facts.file_filter_hierarchy_depth + 1 : -1;
    while (levels != 0 && climb.up()) {
        if (is_hidden_name(climb.name()))
            return true;
        fw::yield();
        if (levels > 0)
            --levels;
    }
    return false;
}

// Whether the file lies in a support folder (SupportFolders.h): an
// application bundle holding it (its own name counts when its depth is not
// known), or on a system volume a system folder at the top.
bool in_support_folder(const FileFilterFacts& facts)
{
    FolderClimb climb(facts.file_filter_fs_ref);
    const std::optional<fw::VolumeEntry> volume = fw::volume_holding(facts.file_filter_fs_ref.path);
    const bool linux_layout = facts.file_filter_is_system_volume && volume && has_linux_layout(fw::FolderItem(volume->mount_point));
    const std::int32_t depth = facts.file_filter_hierarchy_depth;

    if (depth < 0) {
        // The names of the file and of its folders below the volume's root.
        std::vector<std::string> names;
        names.push_back(climb.name());
        if (ends_in_app(names.back()))
            return true;
        while (climb.up() && !climb.at_volume_root()) {
            names.push_back(climb.name());
            if (ends_in_app(names.back()))
                return true;
            fw::yield();
        }
        if (!facts.file_filter_is_system_volume)
            return false;
        // names runs from the file (past the root's child: depth 1) down.
        if (names.size() >= 2) {
            const std::string& top = names.back();
            if (linux_layout ? is_linux_system_folder(top) : is_known_system_folder(top))
                return true;
        }
        return !linux_layout && names.size() >= 4 && is_library_folder(names[names.size() - 3]);
    }

    bool support = false;
    for (std::int32_t level = depth; level >= 1 && climb.up(); --level) {
        const std::string name = climb.name();
        if (ends_in_app(name))
            return true;
        if (facts.file_filter_is_system_volume) {
            if (level == 1)
                support = linux_layout ? is_linux_system_folder(name) : !is_user_folder(name);
            if (level == 3 && !linux_layout && is_library_folder(name))
                return true;
        }
        fw::yield();
    }
    return support;
}

// Whether the folder holds the file at any depth; with a known depth the
// climb stops at the folder's depth.
bool folder_holds(const fw::FileReference& folder, std::int32_t folder_depth, const FileFilterFacts& facts)
{
    FolderClimb climb(facts.file_filter_fs_ref);
    std::int32_t level = facts.file_filter_hierarchy_depth >= 0 ? facts.file_filter_hierarchy_depth + 1 : -1;
    while (true) {
        if (level >= 0 && level < folder_depth)
            return false;
        if (climb.is(folder))
            return true;
        if (!climb.up())
            return false;
        if (level >= 0)
            --level;
        fw::yield();
    }
}

}

bool ImportFilter::FileGoodForFileFilter(FileFilterFacts& facts, std::int32_t import_source)
{
    const auto& library = Variables::state().LibraryCurrent;
    if (!library || !library->file_filter || !library->file_filter->enable_rules
        || !import_source::judged_by_rules(import_source))
        return true;
    std::int32_t position = -1;
    return FileGoodForFileFilter_R(facts, position, file_filter_num_rules, library->file_filter->smartAny, false);
}

bool ImportFilter::FileGoodForFileFilter_R(FileFilterFacts& facts, std::int32_t& position, std::int32_t count,
    std::int32_t any_all, bool decided)
{
    const library::FileFilter& filter = *Variables::state().LibraryCurrent->file_filter;
    return walk_rules(filter.smartClass, position, count, any_all, decided,
        [&](const model::SmartDataClass& rule, std::int32_t index) { return file_rule_passes(rule, index, facts); });
}

bool ImportFilter::file_rule_passes(const model::SmartDataClass& rule, std::int32_t index, FileFilterFacts& facts)
{
    static const PreparedRule unprepared;
    const auto slot = static_cast<std::size_t>(index);
    const PreparedRule& prepared = slot < file_filter_rules_meta_data.size() ? file_filter_rules_meta_data[slot] : unprepared;
    switch (rule.act) {
    case attribute::name:
        return name_passes(rule, prepared, facts.file_filter_file_name);
    case attribute::date:
        return date_passes(rule, facts.file_filter_file_date);
    case attribute::format:
        return format_passes(rule, facts.file_filter_format_type);
    case attribute::size:
        return size_passes(rule, facts.file_filter_file_size);
    case attribute::location:
        return file_location_passes(rule, index, facts);
    case attribute::library:
        return in_library(rule, facts) == (rule.crit == comparison::is);
    default:
        return true;
    }
}

bool ImportFilter::file_location_passes(const model::SmartDataClass& rule, std::int32_t index, FileFilterFacts& facts)
{
    if (!facts.file_filter_check_paths)
        return true;
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= file_filter_rules_meta_data.size())
        return rule.crit == comparison::is_not;
    const PreparedRule& prepared = file_filter_rules_meta_data[slot];
    switch (prepared.kind) {
    case PreparedRule::Kind::hidden_folders:
        if (facts.file_filter_is_hidden == -1)
            facts.file_filter_is_hidden = in_hidden_folder(facts) ? 1 : 0;
        return verdict_for(rule.crit, facts.file_filter_is_hidden == 1);
    case PreparedRule::Kind::support_folders:
        if (facts.file_filter_is_support == -1)
            facts.file_filter_is_support = in_support_folder(facts) ? 1 : 0;
        return verdict_for(rule.crit, facts.file_filter_is_support == 1);
    case PreparedRule::Kind::folder:
        return verdict_for(rule.crit, folder_holds(prepared.folder, file_filter_rules_meta_data_2[slot], facts));
    default:
        // The rule's folder was not found when the batch was prepared.
        return rule.crit == comparison::is_not;
    }
}

bool ImportFilter::in_library(const model::SmartDataClass& rule, const FileFilterFacts& facts)
{
    if (!(rule.num >= 0) || rule.num > static_cast<double>(library_id_mapping.size()) - 1)
        return false;
    const std::int32_t index = library_id_mapping[static_cast<std::size_t>(rule.num)];
    const Variables::State& state = Variables::state();
    if (index == state.LibraryIndex || index < 0 || static_cast<std::size_t>(index) >= library_files.size())
        return false;
    auto& known = library_files[static_cast<std::size_t>(index)];
    if (!known)
        known = store::DatabaseStream::load_files_list(index);
    std::int32_t found_at = 0;
    return known && known->hash_exists(facts.file_filter_file_hash, found_at);
}

}
