#pragma once

#include "framework/files/FileReference.h"
#include "framework/time/Date.h"
#include "import/filter/VolumeFolderLists.h"
#include "import/scanning/ImportBatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace movarn::import {

// A file a worker found, with the details it read of it.
struct FoundFile {
    fw::FileReference fs_ref;
    std::string name;
    std::uint64_t size { 0 };
    fw::Date creation_date;
    bool is_alias { false };   // a symbolic link: an alias file here
    // The fingerprint when the finder worked it out already (the folder
    // walk does, in its read of the folder); otherwise the intake does.
    std::optional<std::uint64_t> file_hash;
};

// The hidden and support states of the walk's folder level that holds a file.
struct FolderStates {
    bool is_hidden { false };
    bool is_support { false };
};

// The extension of a name: what follows the last "." among the name's last
// max_characters characters, when that is at least two characters; empty
// for none.
[[nodiscard]] std::string_view name_extension(std::string_view name, std::size_t max_characters);

// Gives way while the job file's lock is busy (50 ms in a worker).
using PauseFunction = std::function<void()>;

// The candidate intake: drops what cannot be a video of an accepted kind,
// takes read_mutex (pausing between tries), describes the file for the
// library's file filter and, for a wanted file, goes on to finish_FSRef,
// which gives the lock back. folder is the walk's level (none from the
// file worker); depth at or above kExactDepth skips the filter test.
void handle_FSRef(ImportBatch& batch, const FoundFile& file, const PauseFunction& pause, const FolderStates* folder,
    std::int32_t depth, bool system_volume, const std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive>& library_folders);

// The intake of a search result: the file at path, named name, of the
// format the index gave it. A path without an extension goes on.
void handle_path(ImportBatch& batch, const std::string& path, const std::string& name, std::int32_t format_type,
    const PauseFunction& pause);

// The candidate decision: called holding read_mutex, which it posts once on
// every way out. Drops the file, or records it in the duplicates list and
// appends it to the pending list under a free name.
void finish_FSRef(ImportBatch& batch, const FoundFile& file, std::uint64_t file_hash, std::string name,
    std::int32_t extension_length, const std::shared_ptr<ImportManager_PotentiallyRejectedOnDrive>& library_folders,
    std::int32_t depth, bool is_alias);

}
