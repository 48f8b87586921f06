#include "import/scanning/FileProcessor.h"

#include "framework/files/FolderEntries.h"
#include "framework/runtime/BlockingCall.h"
#include "import/scanning/Candidate.h"
#include "import/scanning/LocationRefresh.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace movarn::import {

namespace {

constexpr std::int64_t kWaitForReadMutex = 50;

// A queued file's details, read without following a link; nil when they
// cannot be read (the file is then skipped).
std::optional<FoundFile> read_found_file(const std::string& path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_INO | STATX_BTIME | STATX_MTIME, &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.stx_mode) && !S_ISLNK(info.stx_mode))
        return std::nullopt;
    const auto& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    FoundFile file;
    file.fs_ref = fw::FileReference { path, static_cast<std::uint64_t>(makedev(info.stx_dev_major, info.stx_dev_minor)), info.stx_ino };
    const auto slash = path.rfind('/');
    file.name = slash == std::string::npos ? path : path.substr(slash + 1);
    file.size = info.stx_size;
    file.creation_date = fw::Date::from_unix_time(static_cast<double>(stamp.tv_sec) + static_cast<double>(stamp.tv_nsec) / 1e9);
    file.is_alias = S_ISLNK(info.stx_mode);
    return file;
}

}

ImportManager_FileProcessor::ImportManager_FileProcessor(ImportWorkerOwner& manager, ImportBatch& batch)
    : ImportManager_ProcessingThread(manager)
    , search_index(std::make_shared<SearchIndex>())
    , m_batch(batch)
{
}

ImportManager_FileProcessor::~ImportManager_FileProcessor()
{
    Kill();
}

void ImportManager_FileProcessor::Event_Run()
{
    location_list = std::make_unique<core::SortedCFStringList>();
    const bool refreshed = !update_locations || refresh_locations(*location_list, [this] { return canceling; });
    if (refreshed && spotlight_search && folder_processor && !folder_processor->queue_empty())
        search_stage();
    file_stage();
    location_list.reset();
    processing = false;
}

void ImportManager_FileProcessor::search_stage()
{
    std::vector<std::string> scopes;
    folder_processor->item_mutex.Enter();
    for (ImportManager_QueueNode& node : folder_processor->queue) {
        if (folder_processor->canceling)
            break;
        if (node.fs_ref && search_index->covers(node.fs_ref.path)) {
            scopes.push_back(node.fs_ref.path);
            node.fs_ref = {};   // the walk passes it over
        }
        fw::yield();
    }
    folder_processor->item_mutex.Leave();
    if (scopes.empty())
        return;
    const PauseFunction wait = [this] { pause(kWaitForReadMutex); };
    search_index->search(
        scopes,
        [&](const SearchResult& result) {
            if (result.size < static_cast<std::int64_t>(kSmallestVideo) || result.format_type == 0)
                return;
            std::int32_t position = 0;
            if (location_list->string_exists(result.path, position))
                return;
            location_list->add_string(result.path);
            handle_path(m_batch, result.path, result.name, result.format_type, wait);
        },
        [this] { return canceling; });
}

void ImportManager_FileProcessor::file_stage()
{
    const PauseFunction wait = [this] { pause(kWaitForReadMutex); };
    for (;;) {
        item_mutex.Enter();
        const bool cancel = canceling;
        std::optional<ImportManager_QueueNode> node = take_first();
        if (!node) {
            item_mutex.Leave();
            return;
        }
        if (cancel) {
            while (take_first())
                fw::yield();
            item_mutex.Leave();
            return;
        }
        item_mutex.Leave();
        const std::string path = node->fs_ref.path;
        const std::optional<FoundFile> file = fw::BlockingCall([path] { return read_found_file(path); });
        if (file) {
            const VolumeRefNum volume = volume_ref_of(file->fs_ref.item());
            bool system_volume = false;
            if (const auto& volumes = m_batch.filter.is_system_volume) {
                const auto found = volumes->find(volume);
                system_volume = found != volumes->end() && found->second;
            }
            const auto library_folders = get_potential_rejections_volume(m_batch.filter.library_folders_on_drives, volume, false);
            handle_FSRef(m_batch, *file, wait, nullptr, node->depth, system_volume, library_folders);
        }
        fw::yield();
    }
}

}
