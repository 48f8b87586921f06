#include "import/scanning/FolderProcessor.h"

#include "core/Core_Carbon.h"
#include "framework/runtime/BlockingCall.h"
#include "import/filter/ImportSource.h"
#include "import/filter/SupportFolders.h"
#include "import/scanning/Candidate.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"

#include <algorithm>
#include <deque>
#include <map>

namespace movarn::import {

namespace {

constexpr std::int64_t kWaitForFileWorker = 100;
constexpr std::int64_t kWaitForReadMutex = 50;

bool same_item(const fw::FileReference& a, const fw::FileReference& b)
{
    return a.device == b.device && a.inode == b.inode;
}

// A queued folder that still stands where it was queued.
bool still_there(const ImportManager_QueueNode& node)
{
    if (!node.fs_ref)
        return false;
    const fw::FolderItem folder = node.fs_ref.item();
    const fw::FileReference now = fw::FileReference::of(folder);
    return now && same_item(now, node.fs_ref) && folder.Directory() && !folder.IsSymbolicLink();
}

bool rules_in_force(std::int32_t source)
{
    const auto& library = Variables::state().LibraryCurrent;
    return library && library->file_filter && library->file_filter->enable_rules && import_source::judged_by_rules(source);
}

// What a read of a folder needs to know, copied for the worker pool.
struct ReadSettings {
    std::shared_ptr<const core::SortedCFStringList> extensions;
    bool paste { false };
    bool any_extension { false };   // a paste from one of the program's own libraries
    bool hidden_files_wanted { false };
};

// Whether the intake takes files of an extension, asked of the list once
// per extension in a read: the list compares with the system's text
// options, which costs more than the rest of a file's reading.
class AcceptedExtensions final {
public:
    explicit AcceptedExtensions(const ReadSettings& settings)
        : m_settings(settings)
    {
    }

    [[nodiscard]] bool accepts(std::string_view extension)
    {
        if (m_settings.any_extension)
            return true;
        if (!m_settings.extensions)
            return false;
        const auto known = m_answers.find(extension);
        if (known != m_answers.end())
            return known->second;
        const bool accepted = m_settings.extensions->string_exists(extension);
        m_answers.emplace(std::string(extension), accepted);
        return accepted;
    }

private:
    const ReadSettings& m_settings;
    std::map<std::string, bool, std::less<>> m_answers;
};

// The entries of a folder, with the details and fingerprints of the files
// that the intake may take (none in a hidden folder unless hidden files
// are wanted). Runs on the worker pool: it gets copies of what it needs
// and touches no program state.
std::optional<std::vector<WalkEntry>> read_entries(const std::string& path, const ReadSettings& settings, bool hidden,
    AcceptedExtensions& accepted)
{
    const bool files_wanted = settings.hidden_files_wanted || !hidden;
    const auto wanted = [&](std::string_view name, fw::EntryType type) {
        if (!files_wanted || (type != fw::EntryType::file && type != fw::EntryType::symbolic_link))
            return false;
        if (!settings.hidden_files_wanted && is_hidden_name(name))
            return false;
        const std::string_view extension = name_extension(name, settings.paste ? 7 : 6);
        return !extension.empty() && accepted.accepts(extension);
    };
    std::optional<std::vector<fw::FolderEntry>> entries = fw::read_folder_entries(path, wanted);
    if (!entries)
        return std::nullopt;
    std::vector<WalkEntry> walked;
    walked.reserve(entries->size());
    for (fw::FolderEntry& entry : *entries) {
        WalkEntry item { std::move(entry), std::nullopt };
        const auto& details = item.entry.details;
        if (details && item.entry.type == fw::EntryType::file && (settings.paste || details->size >= kSmallestVideo)) {
            const fw::FileReference file { path + "/" + item.entry.name, details->device, details->inode };
            item.file_hash = Core_Carbon::FSRef_file_hash(file, details->size);
        }
        walked.push_back(std::move(item));
    }
    std::sort(walked.begin(), walked.end(), [](const WalkEntry& a, const WalkEntry& b) { return a.entry.name < b.entry.name; });
    return walked;
}

std::string child_path(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Folders read in one call to the worker pool at most.
constexpr std::size_t kReadAheadFolders = 64;
constexpr std::size_t kReadAheadEntries = 4'096;

// A folder to read, and whether it is hidden or lies in a hidden folder.
struct FolderToRead {
    std::string path;
    bool hidden { false };
};

// Whether the walk leaves the folder at that path out: a pseudo file system
// or a volume mounted there.
bool mount_left_out(const std::optional<fw::MountPoints>& mounts, const std::string& path)
{
    const fw::MountPointKind mount = mounts ? mounts->kind_of(path) : fw::MountPointKind::none;
    return mount == fw::MountPointKind::pseudo_file_system || mount == fw::MountPointKind::volume;
}

// Reads the folders in order and, while the budget lasts, the plain folders
// below them breadth first (no links, no other file system that the walk
// would not enter), so that the walk of a tree of small folders does not
// wait for the pool once per folder. Runs on the worker pool.
std::map<std::string, std::optional<std::vector<WalkEntry>>> read_ahead(std::vector<FolderToRead> folders,
    const ReadSettings& settings, const std::optional<fw::MountPoints>& mounts, bool below_too)
{
    std::map<std::string, std::optional<std::vector<WalkEntry>>> read;
    std::deque<FolderToRead> waiting(std::make_move_iterator(folders.begin()), std::make_move_iterator(folders.end()));
    AcceptedExtensions accepted(settings);
    std::size_t entries = 0;
    while (!waiting.empty() && read.size() < kReadAheadFolders && entries < kReadAheadEntries) {
        FolderToRead folder = std::move(waiting.front());
        waiting.pop_front();
        if (read.contains(folder.path))
            continue;
        auto& listing = read[folder.path] = read_entries(folder.path, settings, folder.hidden, accepted);
        if (!listing || !below_too)
            continue;
        entries += listing->size();
        for (const WalkEntry& item : *listing) {
            if (item.entry.type != fw::EntryType::folder)
                continue;
            std::string sub = child_path(folder.path, item.entry.name);
            if (!mount_left_out(mounts, sub))
                waiting.push_back({ std::move(sub), folder.hidden || is_hidden_name(item.entry.name) });
        }
    }
    return read;
}

// The folders the walk enters next after the one at the top of the levels,
// in its order: the folders left in each open level, the innermost level
// first, those read already left out; at most limit of them.
std::vector<FolderToRead> folders_walked_next(const std::vector<ImportManager_Folder>& levels,
    const std::optional<fw::MountPoints>& mounts, const std::map<std::string, std::optional<std::vector<WalkEntry>>>& read,
    std::size_t limit)
{
    std::vector<FolderToRead> next;
    for (auto level = levels.rbegin(); level != levels.rend() && next.size() < limit; ++level) {
        for (std::size_t i = level->item_index; i < level->entries.size() && next.size() < limit; ++i) {
            const fw::FolderEntry& entry = level->entries[i].entry;
            if (entry.type != fw::EntryType::folder)
                continue;
            std::string path = child_path(level->path, entry.name);
            if (!read.contains(path) && !mount_left_out(mounts, path))
                next.push_back({ std::move(path), level->is_hidden || is_hidden_name(entry.name) });
        }
    }
    return next;
}

}

ImportManager_FolderProcessor::ImportManager_FolderProcessor(ImportWorkerOwner& manager, ImportBatch& batch)
    : ImportManager_ProcessingThread(manager)
    , m_batch(batch)
{
}

ImportManager_FolderProcessor::~ImportManager_FolderProcessor()
{
    Kill();
}

void ImportManager_FolderProcessor::Event_Run()
{
    while (file_processor && file_processor->processing && !canceling)
        pause(kWaitForFileWorker);
    m_mount_points = fw::MountPoints::of_system();
    for (;;) {
        item_mutex.Enter();
        const bool cancel = canceling;
        std::optional<ImportManager_QueueNode> node;
        while ((node = take_first())) {
            if (!cancel && still_there(*node))
                break;
            node.reset();
            fw::yield();
        }
        if (cancel || !node) {
            item_mutex.Leave();
            break;
        }
        item_mutex.Leave();
        walk(*node);
        m_read_ahead.clear();
        fw::yield();
    }

    m_hierarchy.clear();   // a canceled walk left its levels open
    m_read_ahead.clear();
    m_mount_points.reset();
    processing = false;
}

std::optional<ImportManager_Folder> ImportManager_FolderProcessor::read_level(const std::string& path, bool hidden)
{
    auto cached = m_read_ahead.find(path);
    if (cached == m_read_ahead.end()) {
        ReadSettings settings;
        settings.extensions = m_batch.filter.file_filter_accepted_extensions;
        settings.paste = m_batch.import_source == import_source::paste;
        settings.any_extension = settings.paste && m_batch.importing_copy_is_owner;
        settings.hidden_files_wanted = finder_show_all_files;
        // Where the filter may keep the walk out of folders, reading ahead
        // would read (and fingerprint) what is never walked.
        const bool below_too = !rules_in_force(m_batch.import_source);
        std::vector<FolderToRead> folders { { path, hidden } };
        if (below_too) {
            // The walk's next folders too: in a tree of small folders they
            // are its next reads, one call for many.
            for (FolderToRead& next : folders_walked_next(m_hierarchy, m_mount_points, m_read_ahead, kReadAheadFolders - 1))
                folders.push_back(std::move(next));
        }
        const std::optional<fw::MountPoints> mounts = m_mount_points;
        auto read = fw::BlockingCall([folders = std::move(folders), settings, mounts, below_too]() mutable {
            return read_ahead(std::move(folders), settings, mounts, below_too);
        });
        m_read_ahead.merge(read);
        cached = m_read_ahead.find(path);
        if (cached == m_read_ahead.end())
            return std::nullopt;
    }
    std::optional<std::vector<WalkEntry>> entries = std::move(cached->second);
    m_read_ahead.erase(cached);
    if (!entries)
        return std::nullopt;
    return ImportManager_Folder { path, std::move(*entries), 0, hidden, false };
}

void ImportManager_FolderProcessor::walk(const ImportManager_QueueNode& node)
{
    const std::string& root_path = node.fs_ref.path;
    const fw::FolderItem root(root_path);
    const VolumeRefNum volume = volume_ref_of(root);
    const auto& system_volumes = m_batch.filter.is_system_volume;
    m_system_volume = false;
    if (system_volumes) {
        const auto found = system_volumes->find(volume);
        m_system_volume = found != system_volumes->end() && found->second;
    }
    m_volume_root = volume;

    walk_filter.file_filter_root_is_hidden = -1;
    walk_filter.file_filter_root_is_support = -1;
    walk_filter.file_filter_fs_ref = node.fs_ref;
    walk_filter.file_filter_current_depth = node.depth;
    walk_filter.file_filter_is_system_volume = m_system_volume;
    if (!walk_filter.RootFolderGoodForFileFilter(m_batch.filter, m_batch.import_source))
        return;
    m_named_folders = get_potential_rejections_volume(walk_filter.potentially_rejected_on_drives, volume, true);
    m_library_folders = get_potential_rejections_volume(m_batch.filter.library_folders_on_drives, volume, false);

    std::optional<ImportManager_Folder> first = read_level(root_path, walk_filter.file_filter_root_is_hidden == 1);
    if (!first)
        return;
    first->is_support = walk_filter.file_filter_root_is_support == 1;
    m_hierarchy.push_back(std::move(*first));

    const PauseFunction wait = [this] { pause(kWaitForReadMutex); };
    while (!m_hierarchy.empty()) {
        if (canceling)
            return;   // the levels are closed at the next dequeue
        ImportManager_Folder& level = m_hierarchy.back();
        if (level.item_index >= level.entries.size()) {
            m_hierarchy.pop_back();
            fw::yield();
            continue;
        }
        const WalkEntry& item = level.entries[level.item_index++];
        const fw::FolderEntry& entry = item.entry;
        const auto depth = static_cast<std::int32_t>(node.depth + m_hierarchy.size());
        const bool hidden = level.is_hidden || is_hidden_name(entry.name);
        const std::string path = child_path(level.path, entry.name);
        if (entry.type == fw::EntryType::folder) {
            if (mount_left_out(m_mount_points, path))
                continue;
            const bool parent_hidden = level.is_hidden;
            const bool parent_support = level.is_support;
            std::optional<ImportManager_Folder> sub = read_level(path, hidden);
            if (!sub || sub->entries.empty())
                continue;
            bool support = false;
            if (!enters(path, entry.name, depth, hidden, support))
                continue;
            sub->is_hidden = hidden || parent_hidden;
            sub->is_support = support || parent_support;
            m_hierarchy.push_back(std::move(*sub));   // level is no longer valid from here
        } else if (entry.type == fw::EntryType::file || entry.type == fw::EntryType::symbolic_link) {
            if ((hidden && !finder_show_all_files) || !entry.details)
                continue;
            FoundFile file;
            file.fs_ref = fw::FileReference { path, entry.details->device, entry.details->inode };
            file.name = entry.name;
            file.size = entry.details->size;
            file.creation_date = entry.details->creation_date;
            file.is_alias = entry.type == fw::EntryType::symbolic_link;
            file.file_hash = item.file_hash;
            const FolderStates states { level.is_hidden, level.is_support };
            handle_FSRef(m_batch, file, wait, &states, depth, false, m_library_folders);
        }
        fw::yield();
    }
}

bool ImportManager_FolderProcessor::is_support_folder(const std::string& name, std::int32_t depth)
{
    if (ends_in_app(name))
        return true;
    if (!m_system_volume)
        return false;
    if (depth == 1)
        return top_level_support_folder(name, m_volume_root);
    if (depth == 3)
        return is_library_folder(name) && !has_linux_layout(fw::FolderItem(m_volume_root));
    return false;
}

bool ImportManager_FolderProcessor::enters(const std::string& path, const std::string& name, std::int32_t depth, bool hidden,
    bool& is_support)
{
    is_support = false;
    if (!rules_in_force(m_batch.import_source))
        return true;
    const FolderWalkFilter& flags = walk_filter;
    const bool classified = flags.potentially_reject_support || flags.potentially_reject_non_support;
    if (classified)
        is_support = is_support_folder(name, depth);
    const fw::FileReference folder = fw::FileReference::of(fw::FolderItem(path));
    bool submit = (classified && (is_support ? flags.potentially_reject_support : flags.potentially_reject_non_support))
        || flags.potentially_reject_all
        || (hidden ? flags.potentially_reject_hidden : flags.potentially_reject_non_hidden);
    if (!submit && m_named_folders && depth >= 0 && depth <= m_named_folders->depths_ubound
        && static_cast<std::size_t>(depth) < m_named_folders->depths.size() && m_named_folders->depths[static_cast<std::size_t>(depth)]) {
        auto& named = m_named_folders->depths[static_cast<std::size_t>(depth)]->fs_refs;
        for (auto it = named.begin(); it != named.end(); ++it) {
            if (same_item(*it, folder)) {
                named.erase(it);
                submit = true;
                break;
            }
            fw::yield();
        }
    }
    if (!submit)
        return true;
    walk_filter.file_filter_fs_ref = folder;
    walk_filter.file_filter_is_hidden = hidden;
    walk_filter.file_filter_is_support = is_support;
    walk_filter.file_filter_current_depth = depth;
    return walk_filter.FolderGoodForFileFilter(m_batch.filter);
}

}
