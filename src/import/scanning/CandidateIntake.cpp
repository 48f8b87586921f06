// The candidate intake: from a found file to a described candidate that the
// library's file filter wants.
#include "import/scanning/Candidate.h"

#include "core/Core_Carbon.h"
#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

#include <algorithm>
#include "framework/runtime/BlockingCall.h"
#include "framework/runtime/Thread.h"

namespace movarn::import {

namespace {

// Characters of a name searched for its extension's dot.
constexpr std::size_t kExtensionSearch = 6;
constexpr std::size_t kPasteExtensionSearch = 7;

bool is_continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}

std::string_view name_extension(std::string_view name, std::size_t max_characters)
{
    std::size_t end = name.size();
    std::size_t characters = 0;
    while (end > 0 && characters < max_characters) {
        std::size_t start = end - 1;
        while (start > 0 && is_continuation(name[start]))
            --start;
        if (name[start] == '.') {
            if (characters < 2)
                return {};
            return name.substr(end);
        }
        end = start;
        ++characters;
    }
    return {};
}

static std::uint64_t file_fingerprint(const fw::FileReference& file, std::uint64_t size)
{
    return fw::BlockingCall([file, size] { return Core_Carbon::FSRef_file_hash(file, size); });
}

static bool take_read_mutex(ImportBatch& batch, const PauseFunction& pause)
{
    if (!batch.read_mutex)
        return false;
    while (!batch.take_by_worker()) {
        if (pause)
            pause();
        fw::yield();
        if (!batch.read_mutex)
            return false;
    }
    return true;
}

void handle_FSRef(ImportBatch& batch, const FoundFile& file, const PauseFunction& pause, const FolderStates* folder,
    std::int32_t depth, bool system_volume, const std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive>& library_folders)
{
    const bool paste = batch.import_source == import_source::paste;
    if ((file.is_alias || file.size < kSmallestVideo) && !paste)
        return;
    const std::string_view extension = name_extension(file.name, paste ? kPasteExtensionSearch : kExtensionSearch);
    if (extension.empty())
        return;
    const bool accepted = batch.filter.file_filter_accepted_extensions
        && batch.filter.file_filter_accepted_extensions->string_exists(extension);
    if (!accepted && !(paste && batch.importing_copy_is_owner))
        return;

    if (!take_read_mutex(batch, pause))
        return;
    if (batch.canceling) {
        batch.give_back_by_worker();
        return;
    }
    std::uint64_t file_hash = 0;
    if (!(file.is_alias && paste))
        file_hash = file.file_hash ? *file.file_hash : file_fingerprint(file.fs_ref, file.size);

    FileFilterFacts facts;
    facts.file_filter_format_type = batch.filter.get_type_for_extension(extension);
    if (!paste && depth < kExactDepth) {
        facts.file_filter_file_size = static_cast<double>(file.size) / 1024 / 1024;
        facts.file_filter_file_date = file.creation_date.TotalSeconds();
        facts.file_filter_file_name = file.name;
        facts.file_filter_is_hidden = folder ? static_cast<std::int32_t>(folder->is_hidden) : -1;
        facts.file_filter_is_support = folder ? static_cast<std::int32_t>(folder->is_support) : -1;
        facts.file_filter_check_paths = folder == nullptr;
        facts.file_filter_hierarchy_depth = depth;
        facts.file_filter_fs_ref = file.fs_ref;
        facts.file_filter_is_system_volume = system_volume;
        facts.file_filter_file_hash = file_hash;
        if (!batch.filter.FileGoodForFileFilter(facts, batch.import_source)) {
            batch.give_back_by_worker();
            return;
        }
    }
    batch.file_filter_format_type = facts.file_filter_format_type;
    finish_FSRef(batch, file, file_hash, file.name, static_cast<std::int32_t>(fw::text::character_count(extension)),
        library_folders, depth, file.is_alias);
}

void handle_path(ImportBatch& batch, const std::string& path, const std::string& name, std::int32_t format_type,
    const PauseFunction& pause)
{
    if (!take_read_mutex(batch, pause))
        return;
    if (batch.canceling) {
        batch.give_back_by_worker();
        return;
    }
    const fw::FileReference reference = fw::FileReference::of(fw::FolderItem(path));
    const fw::FolderItem item(path);
    if (!reference || item.Directory()) {
        batch.give_back_by_worker();
        return;
    }
    const bool paste_from_library = batch.import_source == import_source::paste && batch.importing_copy_is_owner;
    const auto slash = path.rfind('/');
    const std::string_view file_name = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    const auto dot = file_name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view {} : file_name.substr(dot + 1);
    if (!extension.empty() && !paste_from_library
        && !(batch.filter.file_filter_accepted_extensions && batch.filter.file_filter_accepted_extensions->string_exists(extension))) {
        batch.give_back_by_worker();
        return;
    }
    FoundFile file;
    file.fs_ref = reference;
    file.name = name;
    file.size = static_cast<std::uint64_t>(std::max<std::int64_t>(0, item.Length()));
    file.creation_date = item.CreationDate();
    const std::uint64_t file_hash = file_fingerprint(reference, file.size);

    FileFilterFacts facts;
    facts.file_filter_format_type = format_type;
    facts.file_filter_file_size = static_cast<double>(file.size) / 1024 / 1024;
    facts.file_filter_file_date = file.creation_date.TotalSeconds();
    facts.file_filter_file_name = name;
    facts.file_filter_fs_ref = reference;
    facts.file_filter_file_hash = file_hash;
    if (const auto& volumes = batch.filter.is_system_volume) {
        const auto found = volumes->find(volume_ref_of(item));
        facts.file_filter_is_system_volume = found != volumes->end() && found->second;
    }
    if (!batch.filter.FileGoodForFileFilter(facts, batch.import_source)) {
        batch.give_back_by_worker();
        return;
    }
    batch.file_filter_format_type = format_type;
    finish_FSRef(batch, file, file_hash, name, static_cast<std::int32_t>(fw::text::character_count(extension)), nullptr, 0, false);
}

}
