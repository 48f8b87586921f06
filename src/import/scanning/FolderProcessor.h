#pragma once

#include "framework/files/FolderEntries.h"
#include "framework/files/Volume.h"
#include "import/filter/FolderWalkFilter.h"
#include "import/scanning/ImportBatch.h"
#include "import/scanning/ProcessingThread.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::import {

// One entry of a folder level, as the walk's read of the folder gave it.
struct WalkEntry {
    fw::FolderEntry entry;
    std::optional<std::uint64_t> file_hash;   // files that may be videos
};

// One level of the walk: a folder read whole, and the entry visited next.
struct ImportManager_Folder {
    std::string path;
    std::vector<WalkEntry> entries;
    std::size_t item_index { 0 };
    bool is_hidden { false };
    bool is_support { false };
};

// The folder walk: takes the queued folders one by one, once the file
// worker has finished with them, and walks each depth-first, handing every
// file that may be a video to the candidate intake.
//
// Each folder is read in one blocking call (names, entry types, the
// details and fingerprints of the files with an accepted extension), so a
// slow disk never stalls the loop. The walk follows no symbolic link (a
// link is handed on as an alias file), enters neither a pseudo file
// system nor another volume mounted inside (that is walked from its own
// entry), and passes hidden files ("." names, everything in a hidden
// folder) over.
class ImportManager_FolderProcessor final : public ImportManager_ProcessingThread {
public:
    ImportManager_FolderProcessor(ImportWorkerOwner& manager, ImportBatch& batch);
    ~ImportManager_FolderProcessor() override;

    // The worker whose run goes first (the file worker); the walk waits for it.
    ImportManager_ProcessingThread* file_processor { nullptr };
    // Set by the batch's filter preparation.
    FolderWalkFilter walk_filter;
    bool finder_show_all_files { false };

    // Levels open in the walk of the current queued folder (0 between runs).
    [[nodiscard]] std::size_t open_levels() const { return m_hierarchy.size(); }

protected:
    void Event_Run() override;

private:
    void walk(const ImportManager_QueueNode& node);
    [[nodiscard]] std::optional<ImportManager_Folder> read_level(const std::string& path, bool hidden);
    // Whether the walk enters a non-empty subfolder (the filter's folder
    // test, where its rules might reject it); is_support receives whether it
    // is a support folder.
    [[nodiscard]] bool enters(const std::string& path, const std::string& name, std::int32_t depth, bool hidden, bool& is_support);
    [[nodiscard]] bool is_support_folder(const std::string& name, std::int32_t depth);

    ImportBatch& m_batch;
    std::vector<ImportManager_Folder> m_hierarchy;
    // Folders read ahead of the walk, by path (none: could not be read).
    std::map<std::string, std::optional<std::vector<WalkEntry>>> m_read_ahead;
    std::optional<fw::MountPoints> m_mount_points;
    // Per queued folder.
    bool m_system_volume { false };
    std::string m_volume_root;   // its mount point
    std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive> m_named_folders;
    std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive> m_library_folders;
};

}
