#include "store/FileFilters.h"

#include "core/SaveChunkFile.h"
#include "framework/base/Log.h"
#include "framework/files/FileReplacement.h"
#include "library/FileFilter.h"
#include "library/FilterRules.h"
#include "library/LibraryClass.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "store/FileFilterStream.h"
#include "store/LibraryDataFiles.h"
#include "store/LibraryList.h"
#include "store/LibraryStream.h"
#include "store/Settings.h"
#include "util/ApplicationHost.h"
#include "util/DownloadsFolder.h"
#include "util/Files.h"

#include <array>
#include <memory>

namespace movarn::store {

namespace {

using library::FileFilter;
using library::LibraryClass;
using model::SmartDataClass;
namespace attribute = library::rule_attribute;
namespace comparison = library::rule_comparison;

constexpr const char* kCategory = "movarn.store";

// Format codes lie between 0 and 20.
constexpr std::size_t kFormatCodes = 21;
// The default rules list up to this many format codes, taken or refused.
constexpr std::size_t kMostFormatRules = 5;

SmartDataClass rule(std::int32_t act, std::int32_t crit)
{
    SmartDataClass made;
    made.act = act;
    made.crit = crit;
    return made;
}

SmartDataClass location_rule(std::int32_t crit, std::string_view value)
{
    SmartDataClass made = rule(attribute::location, crit);
    made.dat = value;
    return made;
}

SmartDataClass location_rule(std::int32_t crit, const model::FileLocation& place)
{
    SmartDataClass made = location_rule(crit, place.path);
    made.alias = place.alias;
    return made;
}

SmartDataClass format_rule(std::int32_t crit, std::size_t code)
{
    SmartDataClass made = rule(attribute::format, crit);
    made.num = static_cast<double>(code);
    return made;
}

// The format codes of the entries taken (taken) or of none taken (refused),
// ascending. A code counts as taken when any entry of it is: a video format
// and its audio variant share a code.
struct FormatCodes {
    std::vector<std::size_t> taken;
    std::vector<std::size_t> refused;
};

FormatCodes format_codes(const LibraryClass& library)
{
    const std::vector<bool>& enabled
        = library.format_custom ? library.format_enabled : Variables::state().LibraryData_format_enabled;
    const auto& formats = Variables::movie_formats;
    const std::size_t entries = std::min(enabled.size(), formats.size());
    const auto code_of = [&](std::size_t entry) { return static_cast<std::size_t>(formats[entry].type); };

    std::array<bool, kFormatCodes> is_taken {};
    for (std::size_t entry = 0; entry < entries; ++entry) {
        if (enabled[entry] && code_of(entry) < kFormatCodes)
            is_taken[code_of(entry)] = true;
    }
    std::array<bool, kFormatCodes> is_refused {};
    for (std::size_t entry = 0; entry < entries; ++entry) {
        if (code_of(entry) < kFormatCodes && !is_taken[code_of(entry)])
            is_refused[code_of(entry)] = true;
    }
    FormatCodes codes;
    for (std::size_t code = 0; code < kFormatCodes; ++code) {
        if (is_taken[code])
            codes.taken.push_back(code);
        if (is_refused[code])
            codes.refused.push_back(code);
    }
    return codes;
}

// Hidden and support folders left out, and the library's format choice as
// format rules when it is narrow enough to say in five rules. The choice
// itself then takes every format, since the rules now hold it.
std::shared_ptr<FileFilter> default_filter(LibraryClass& library)
{
    auto filter = std::make_shared<FileFilter>();
    filter->enable_rules = true;
    filter->smartAny = library::kAllRules;
    filter->smartClass.push_back(location_rule(comparison::is_not, library::kHiddenFolders));
    filter->smartClass.push_back(location_rule(comparison::is_not, library::kSupportFolders));
    filter->ignore_removed = true;
    filter->ignore_duplicates = true;

    const FormatCodes codes = format_codes(library);
    if (!codes.taken.empty() && codes.taken.size() <= kMostFormatRules) {
        // Any of the formats taken: one rule, or a group of them.
        if (codes.taken.size() > 1) {
            SmartDataClass group = rule(attribute::group, library::kAnyRule);
            group.num = static_cast<double>(codes.taken.size());
            filter->smartClass.push_back(group);
        }
        for (const std::size_t code : codes.taken)
            filter->smartClass.push_back(format_rule(comparison::is, code));
        filter->default_settings = false;
    } else if (!codes.refused.empty() && codes.refused.size() <= kMostFormatRules) {
        for (const std::size_t code : codes.refused)
            filter->smartClass.push_back(format_rule(comparison::is_not, code));
        filter->default_settings = false;
    }

    library.format_custom = true;
    library.format_enabled.assign(Variables::movie_formats.size(), true);
    return filter;
}

// The places of the library's watch mode as rules, for one load only.
void fill_temporary_filter(FileFilter& filter, const LibraryClass& library)
{
    auto& rules = filter.smartClass;
    const auto switched_on = [](const std::vector<bool>& switches, std::size_t i) { return i < switches.size() && switches[i]; };
    switch (library.update) {
    case library::watch_mode::here:
        filter.smartAny = library::kAnyRule;
        if (library.check_downloads)
            rules.push_back(location_rule(comparison::is, model::FileLocation(Variables::DownloadsFolder())));
        for (std::size_t i = 0; i < library.check_locations.size(); ++i) {
            if (switched_on(library.check_these, i))
                rules.push_back(location_rule(comparison::is, library.check_locations[i]));
        }
        break;
    case library::watch_mode::evry: {
        filter.smartAny = library::kAllRules;
        rules.push_back(location_rule(comparison::is_not, library::kSupportFolders));
        if (library.ignore_hidden)
            rules.push_back(location_rule(comparison::is_not, library::kHiddenFolders));
        if (library.ignore_private) {
            for (const model::FileLocation& place : Variables::settings().PrivateFolders)
                rules.push_back(location_rule(comparison::is_not, place));
        }
        if (library.ignore_libraries) {
            const auto& libraries = Variables::state().LibraryData;
            for (std::size_t i = 0; i < libraries.size(); ++i) {
                if (!libraries[i] || libraries[i].get() == &library)
                    continue;
                SmartDataClass other = rule(attribute::library, comparison::is_not);
                other.num = libraries[i]->id;
                other.num2 = static_cast<double>(i);
                rules.push_back(other);
            }
        }
        for (std::size_t i = 0; i < library.ignore_locations.size(); ++i) {
            if (switched_on(library.ignore_these, i))
                rules.push_back(location_rule(comparison::is_not, library.ignore_locations[i]));
        }
        break;
    }
    case library::watch_mode::dupe:
        filter.smartAny = library::kAllRules;
        rules.push_back(location_rule(comparison::is_not, library::kHiddenFolders));
        rules.push_back(location_rule(comparison::is_not, library::kSupportFolders));
        break;
    default:
        break;
    }
}

// The filter stored in the library's file, or nothing when there is none
// that reads whole (a leftover of an interrupted save is tried too).
std::shared_ptr<FileFilter> stored_filter(LibraryClass& library)
{
    const std::optional<fw::FolderItem> file = file_filter_file(library);
    if (!file)
        return nullptr;
    std::shared_ptr<FileFilter> read;
    fw::FileReplacement(*file).recover([&](const fw::FolderItem& item) {
        FileFilterStream stream(item, FileFilterStream::Read);
        if (!stream.stream)
            return false;
        auto filter = std::make_shared<FileFilter>();
        if (!stream.load_filter(*filter, &library))
            return false;
        read = std::move(filter);
        return true;
    });
    return read;
}

}

std::optional<fw::FolderItem> file_filter_file(const library::LibraryClass& library)
{
    return library_data_file(library, kFileFilterFileName);
}

void read_removed_files_from_file_filters(const LibraryList& list)
{
    for (const auto& library : list.removed_files_in_file_filter) {
        if (!library)
            continue;
        const std::uint32_t mode = library->update;
        library->update = library::watch_mode::rule;
        Variables::LoadFileFilter(*library, false);
        library->update = mode;
    }
}

}

namespace movarn::Variables {

void LoadFileFilter(library::LibraryClass& library, bool reset_to_defaults)
{
    try {
        if (reset_to_defaults) {
            library.file_filter = store::default_filter(library);
            return;
        }
        if (library.update != library::watch_mode::rule) {
            // In place before its rules are added: a failure keeps what was added.
            library.file_filter = std::make_shared<library::FileFilter>();
            library.file_filter->temporary = true;
            library.file_filter->enable_rules = true;
            library.file_filter->ignore_duplicates = true;
            library.file_filter->ignore_removed = true;
            store::fill_temporary_filter(*library.file_filter, library);
            return;
        }
        if (library.file_filter && !library.file_filter->temporary)
            return;
        library.file_filter = nullptr;
        std::shared_ptr<library::FileFilter> stored = store::stored_filter(library);
        library.file_filter = stored ? std::move(stored) : store::default_filter(library);
    } catch (const fw::RuntimeException& error) {
        fw::log(fw::LogLevel::Warn, store::kCategory, "file filter of \"" + library.name + "\" not loaded: " + error.what());
    }
}

void SaveFileFilter(const library::LibraryClass& library)
{
    if (application_host().crashing())
        return;
    const std::shared_ptr<library::FileFilter> filter = library.file_filter;
    if (!filter || filter->temporary)
        return;
    const std::optional<fw::FolderItem> file = store::file_filter_file(library);
    if (!file || !FolderItemExists(file->Parent()))
        return;
    const fw::Result<void> saved = core::save_chunk_file<store::FileFilterStream>(*file,
        [&](store::FileFilterStream& stream) { stream.save_filter(*filter); });
    if (!saved.ok())
        fw::log(fw::LogLevel::Warn, store::kCategory, "file filter of \"" + library.name + "\" not saved: " + saved.error().message);
}

void UpdateFileFilters(bool by_id)
{
    const std::vector<std::int32_t> id_mapping = by_id ? store::generate_ID_mapping() : std::vector<std::int32_t>();
    for (const auto& library : state().LibraryData) {
        if (!library)
            continue;
        const std::optional<fw::FolderItem> file = store::file_filter_file(*library);
        if (!FolderItemExists(file))
            continue;
        store::FileFilterStream stream(*file, store::FileFilterStream::ReadWrite);
        if (stream.stream)
            stream.update_filter(id_mapping, by_id);
    }
}

}
