#include "import/filter/FileFilterBuilder.h"

#include "framework/files/FolderItem.h"
#include "framework/files/SpecialFolder.h"
#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "import/filter/PathText.h"
#include "import/filter/RuleWalk.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"

namespace movarn::import::FileFilterBuilder {

namespace {

namespace attribute = library::rule_attribute;
namespace comparison = library::rule_comparison;

// The last format number the rules set: flag 56, the video flag of format
// 28, is left as it was.
constexpr std::size_t kLastRuleFormat = (FileFilterCache::kFormatFlags - 2) / 2;

// The media applications' libraries a library rule can name.
constexpr double kPhotoLibrary = -3;
constexpr double kMusicLibrary = -4;

std::optional<fw::FolderItem> existing_child(const fw::FolderItem& folder, std::string_view name)
{
    std::optional<fw::FolderItem> child = folder.TrueChild(name);
    return child && child->Exists() ? child : std::nullopt;
}

// A location rule on a folder path (not a kind of folder).
bool names_a_folder(const model::SmartDataClass& rule)
{
    return rule.act == attribute::location && !rule.dat.empty() && !fw::text::equals_ci(rule.dat, library::kHiddenFolders)
        && !fw::text::equals_ci(rule.dat, library::kSupportFolders);
}

std::string volume_of_path(const std::string& path)
{
    return path.substr(0, path.find(':'));
}

void apply_location(FileFilterCache& plan, const model::SmartDataClass& rule)
{
    const std::string volume = volume_of_path(rule.dat);
    for (FileFilterDrive& drive : plan.scan_drives) {
        const bool on_volume = paths_equal(drive.name, volume);
        if (rule.crit == comparison::is) {
            if (!on_volume)
                drive.regions.clear();
            else if (drive.regions.empty())
                drive.regions.emplace_back(rule.dat);
            else
                drive.regions.front() = FileFilterRegion(rule.dat);
        } else if (rule.crit == comparison::is_not && on_volume && !drive.regions.empty()) {
            if (paths_equal(drive.regions.front().root_path, rule.dat))
                drive.regions.clear();
            else
                drive.regions.front().ignore_child_paths.push_back(rule.dat);
        }
        fw::yield();
    }
}

void apply_format(FileFilterCache& plan, const model::SmartDataClass& rule)
{
    for (std::size_t format = 0; format <= kLastRuleFormat; ++format) {
        const bool accepted = (rule.num == static_cast<double>(format)) != (rule.crit == comparison::is_not);
        plan.scan_formats[2 * format] = accepted;
        plan.scan_formats[2 * format + 1] = accepted;
        fw::yield();
    }
}

void apply_kind(FileFilterCache& plan, const model::SmartDataClass& rule)
{
    const bool videos_only = (rule.num == 0 && rule.crit == comparison::is) || (rule.num == 1 && rule.crit == comparison::is_not);
    // Videos only: every audio flag off; else every video flag off.
    const std::size_t first = videos_only ? 1 : 0;
    for (std::size_t flag = first; flag < 2 * (kLastRuleFormat + 1); flag += 2)
        plan.scan_formats[flag] = false;
}

// A level without rules, answered as the file test answers it.
FileFilterCache empty_level(const FileFilterCache& template_plan, std::int32_t any_all)
{
    FileFilterCache plan(template_plan);
    if (any_all == library::kAllRules)
        return plan;
    for (FileFilterDrive& drive : plan.scan_drives)
        drive.regions.clear();
    plan.scan_formats.fill(false);
    return plan;
}

}

void fix_library_to_location(std::int32_t& act, double& num, std::string& dat)
{
    if (act != attribute::library)
        return;
    std::optional<fw::FolderItem> folder;
    if (num == kPhotoLibrary) {
        const fw::FolderItem pictures = fw::SpecialFolder::Pictures();
        folder = existing_child(pictures, "iPhoto Library");
        if (!folder)
            folder = existing_child(pictures, "iPhoto Library.pkg");
    } else if (num == kMusicLibrary) {
        folder = existing_child(fw::SpecialFolder::Music(), "iTunes");
    }
    if (!folder)
        return;
    act = attribute::location;
    dat = folder->AbsolutePath();
}

void generate_cache(const library::FileFilter& filter, FileFilterCache& plan)
{
    std::int32_t position = -1;
    generate_cache_R(filter, plan, position, filter.numMainRules(), filter.smartAny);
}

void generate_cache_R(const library::FileFilter& filter, FileFilterCache& plan, std::int32_t& position,
    std::int32_t count, std::int32_t any_all)
{
    const auto& rules = filter.smartClass;
    std::vector<FileFilterCache> rule_plans;
    for (std::int32_t taken = 0; taken < count && static_cast<std::size_t>(position + 1) < rules.size(); ++taken) {
        ++position;
        model::SmartDataClass rule = rules[static_cast<std::size_t>(position)];
        fix_library_to_location(rule.act, rule.num, rule.dat);
        FileFilterCache rule_plan(plan);
        if (rule.act == attribute::group)
            generate_cache_R(filter, rule_plan, position, group_count(rule), rule.crit);
        else if (names_a_folder(rule))
            apply_location(rule_plan, rule);
        else if (rule.act == attribute::format)
            apply_format(rule_plan, rule);
        else if (rule.act == attribute::kind)
            apply_kind(rule_plan, rule);
        rule_plans.push_back(std::move(rule_plan));
        fw::yield();
    }
    if (rule_plans.empty()) {
        plan = empty_level(plan, any_all);
        return;
    }
    FileFilterCache level = std::move(rule_plans.front());
    for (std::size_t k = 1; k < rule_plans.size(); ++k) {
        if (any_all == library::kAnyRule)
            level = level.operation_OR(rule_plans[k]);
        else if (any_all == library::kAllRules)
            level = level.operation_AND(rule_plans[k]);
        fw::yield();
    }
    plan = std::move(level);
}

}
