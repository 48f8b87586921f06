// The candidate decision: whether a wanted file is queued, recorded in the
// duplicates list, under which free name and with which known video.
#include "import/scanning/Candidate.h"

#include "framework/runtime/Thread.h"
#include "framework/text/Text.h"
#include "import/exchange/FileIdentity.h"
#include "import/exchange/JobFileLayout.h"
#include "library/LibraryClass.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/DatabaseStream.h"
#include "store/library_store/LibraryFolders.h"

#include <algorithm>

namespace movarn::import {

namespace {

constexpr std::uint8_t kTrashBit = 128;

// Gives read_mutex back once, however the decision ends.
class ReadMutexRelease final {
public:
    explicit ReadMutexRelease(ImportBatch& batch) : m_batch(batch) { }
    ~ReadMutexRelease()
    {
        m_batch.give_back_by_worker();
    }
    ReadMutexRelease(const ReadMutexRelease&) = delete;
    ReadMutexRelease& operator=(const ReadMutexRelease&) = delete;

private:
    ImportBatch& m_batch;
};

bool same_item(const fw::FileReference& a, const fw::FileReference& b)
{
    return a && b && a.device == b.device && a.inode == b.inode;
}

fw::FileReference parent_of(const fw::FileReference& item)
{
    const std::optional<fw::FolderItem> parent = item.item().Parent();
    return parent ? fw::FileReference::of(*parent) : fw::FileReference {};
}

const fw::FileReference* entry(const std::vector<fw::FileReference>& refs, std::size_t index)
{
    return index < refs.size() ? &refs[index] : nullptr;
}

// The library's known files with their positions, loaded on first need.
core::SortedHashList* library_files(ImportBatch& batch, std::int32_t library)
{
    if (library < 0)
        return nullptr;
    auto& lists = batch.filter.library_files;
    const auto index = static_cast<std::size_t>(library);
    if (lists.size() <= index)
        lists.resize(index + 1);
    if (!lists[index] || lists[index]->library_lut.size() != lists[index]->hashes.size()) {
        bool answered = false;
        lists[index] = store::DatabaseStream::load_files_list(library, true, answered);
    }
    return lists[index].get();
}

struct KnownVideo {
    std::int32_t position;   // in the library's combined list
    bool in_trash;
};

std::optional<KnownVideo> known_video(ImportBatch& batch, std::int32_t library, std::uint64_t file_hash)
{
    core::SortedHashList* list = library_files(batch, library);
    std::int32_t position = 0;
    if (!list || !list->hash_exists(file_hash, position))
        return std::nullopt;
    const auto at = static_cast<std::size_t>(position);
    if (at >= list->library_lut.size())
        return std::nullopt;
    const std::int32_t combined = list->library_lut[at];
    return KnownVideo { combined, combined > list->library_main_ubound };
}

// Whether the current library lists the file at this very place.
bool listed_here(ImportBatch& batch, std::uint64_t file_hash, const std::string& colon_path)
{
    const std::int32_t current = Variables::state().LibraryIndex;
    core::SortedHashList* list = library_files(batch, current);
    std::int32_t position = 0;
    if (!list || !list->hash_exists(file_hash, position) || static_cast<std::size_t>(position) >= list->library_lut.size())
        return false;
    const std::int32_t n = list->library_lut[static_cast<std::size_t>(position)];
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return false;
    const bool trash = n > list->library_main_ubound;
    const auto& row = trash ? rows.back() : rows.front();
    const std::int32_t index = trash ? n - list->library_main_ubound - 1 : n;
    if (!row || index < 0 || static_cast<std::size_t>(index) >= row->itemMovs.size() || !row->itemMovs[static_cast<std::size_t>(index)])
        return false;
    for (model::FileLocation& location : row->itemMovs[static_cast<std::size_t>(index)]->locations) {
        (void)location.folderItem(false, 0);
        if (fw::text::compare_with_options(location.path, colon_path, fw::text::CompareCaseInsensitive) == 0)
            return true;
        fw::yield();
    }
    return false;
}

void record_duplicate(ImportBatch& batch, std::uint64_t file_hash, const std::string& colon_path)
{
    if (!batch.duplicates_file) {
        const std::optional<fw::FolderItem> data = Variables::LibraryDataFolder();
        if (!data)
            return;
        batch.duplicates_file = DuplicatesList::open(*data);
        if (!batch.duplicates_file)
            return;
    }
    if (!batch.duplicates_file->is_open())
        return;
    const model::FileLocation location(colon_path);
    batch.duplicates_file->add_record(file_hash, location.path, location.alias);
    if (batch.import_source == import_source::missing_files)
        ++batch.num_found;
}

// The name cut, before its extension, to the system's 255 bytes.
std::string fit_name(std::string name, std::int32_t extension_length)
{
    if (name.size() <= job::kMaxFreeNameBytes)
        return name;
    std::size_t extension_bytes = 0;
    if (extension_length > 0) {
        const auto dot = name.rfind('.');
        if (dot != std::string::npos)
            extension_bytes = name.size() - dot;
    }
    if (extension_bytes >= job::kMaxFreeNameBytes)
        return std::string(fw::text::left_bytes(name, job::kMaxFreeNameBytes));
    const std::string extension = name.substr(name.size() - extension_bytes);
    const std::string_view base = std::string_view(name).substr(0, name.size() - extension_bytes);
    return std::string(fw::text::left_bytes(base, job::kMaxFreeNameBytes - extension_bytes)) + extension;
}

}

void finish_FSRef(ImportBatch& batch, const FoundFile& file, std::uint64_t file_hash, std::string name,
    std::int32_t extension_length, const std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive>& library_folders,
    std::int32_t depth, bool is_alias)
{
    const ReadMutexRelease release(batch);
    const auto& library = Variables::state().LibraryCurrent;
    const std::int32_t current = Variables::state().LibraryIndex;
    const ImportFilter& filter = batch.filter;
    const bool paste = batch.import_source == import_source::paste;
    std::uint8_t source_library = 0;
    std::int32_t source_entry = 0;
    bool in_trash = false;

    if (paste) {
        const fw::FileReference parent = parent_of(file.fs_ref);
        for (std::size_t i = 0; i < filter.library_main_fs_refs.size(); ++i) {
            const fw::FileReference* trash = entry(filter.library_trash_fs_refs, i);
            if (same_item(filter.library_main_fs_refs[i], parent)) {
                source_library = static_cast<std::uint8_t>(i + 1);
                break;
            }
            if (trash && same_item(*trash, parent)) {
                source_library = static_cast<std::uint8_t>(i + 1);
                in_trash = true;
                break;
            }
            fw::yield();
        }
    } else {
        bool in_own_folder = false;
        const bool checks_folders = library
            && (library->type == library::library_type::move_to_library || library->update == library::watch_mode::dupe);
        if (library_folders && depth >= 2 && depth < kExactDepth && checks_folders) {
            const fw::FileReference parent = parent_of(file.fs_ref);
            const fw::FileReference* own_main = entry(filter.library_main_fs_refs, static_cast<std::size_t>(current));
            const fw::FileReference* own_trash = entry(filter.library_trash_fs_refs, static_cast<std::size_t>(current));
            in_own_folder = (own_main && same_item(*own_main, parent)) || (own_trash && same_item(*own_trash, parent));
            const fw::FileReference grandparent = parent_of(parent);
            const auto at = static_cast<std::size_t>(depth - 2);
            if (at < library_folders->depths.size() && library_folders->depths[at]) {
                for (const fw::FileReference& folder : library_folders->depths[at]->fs_refs) {
                    if (same_item(folder, grandparent))
                        return;
                    fw::yield();
                }
            }
        }
        if (batch.import_source == import_source::library_update && library) {
            std::int32_t position = 0;
            if (library->removed_files.hash_exists(file_hash, position))
                return;
        }
        std::int32_t queued_position = 0;
        const bool queued = batch.files_list && batch.files_list->hash_exists(file_hash, queued_position);

        const std::string colon_path = file.fs_ref.item().AbsolutePath();
        if (!colon_path.empty() && !listed_here(batch, file_hash, colon_path))
            record_duplicate(batch, file_hash, colon_path);

        if (batch.import_source == import_source::missing_files || queued)
            return;
        if (batch.import_source == import_source::library_update && library && library->update == library::watch_mode::dupe
            && !in_own_folder)
            return;
        if (batch.files_list)
            batch.files_list->insert_hash(file_hash, queued_position);
    }

    if (source_library == 0 && !is_alias) {
        const auto take = [&](std::int32_t l) {
            const std::optional<KnownVideo> known = known_video(batch, l, file_hash);
            if (!known)
                return false;
            source_library = static_cast<std::uint8_t>(l + 1);
            source_entry = known->position + 1;
            in_trash = known->in_trash;
            return true;
        };
        const std::int32_t copied_from = batch.cp_library_index;
        bool found = false;
        if (paste && batch.importing_copy_is_owner && copied_from >= 0) {
            found = take(copied_from);
            if (!found && current != copied_from)
                found = take(current);
        }
        const auto libraries = static_cast<std::int32_t>(Variables::state().LibraryData.size());
        for (std::int32_t l = 0; !found && l < libraries; ++l) {
            if (paste && (l == copied_from || l == current))
                continue;
            found = take(l);
            fw::yield();
        }
    }

    batch.file_size_progress_total += file.size;
    if (paste && in_trash)
        source_library |= kTrashBit;

    // Cut to the system's length first, then made free: a name made free and
    // cut afterwards could lose what set it apart.
    name = fit_name(std::move(name), extension_length);
    std::int16_t name_number = 0;
    std::int8_t name_cut = 0;
    if (batch.file_names_list)
        batch.file_names_list->add_file_name_and_get_info(name, extension_length, name_number, name_cut);

    pending_node node;
    node.slot.identity = FileIdentity::of(file.fs_ref.path).value_or(FileIdentity {});
    node.slot.file_hash = file_hash;
    node.slot.name_number = name_number;
    node.slot.type_and_extension = static_cast<std::uint8_t>(batch.file_filter_format_type * 16 + extension_length);
    node.slot.name_cut = name_cut;
    node.slot.source_library = source_library;
    node.slot.source_entry = source_entry;
    node.slot.path = file.fs_ref.path;
    node.slot.free_name = std::move(name);
    node.file_size = file.size;
    batch.pending.push_back(std::move(node));
    ++batch.num_files;
    batch.max_updaters = std::max(0, std::min(batch.num_files / 3, batch.absolute_max_updaters));
}

}
