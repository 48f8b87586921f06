#pragma once

#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "import/scanning/FileProcessor.h"
#include "import/scanning/FolderProcessor.h"

#include <cstdint>
#include <vector>

namespace movarn::import {

// How the batch counts the request's videos (importing_as).
namespace importing_kind {
inline constexpr std::int32_t single_file = 1;
inline constexpr std::int32_t several_items = 2;
inline constexpr std::int32_t automatic_update = 3;
}

// The depth of an item: the fields of its colon path less 2, so that a
// volume's root is 0 and a file counts its folder ("Disk:Users:me:" and
// "Disk:Users:me:clip.mov" are both 2).
[[nodiscard]] std::int32_t hierarchy_depth(const fw::FolderItem& item);

// An item of a request given by reference, with its depth (-1: import
// exactly as asked, kept as 65535).
struct RequestedReference {
    fw::FileReference ref;
    std::int32_t depth { 0 };
};

// Queues the items of a request on the workers, folders on the walk and
// files on the file worker, and sets importing_as (kept at 3). Items that
// no longer exist are passed over. Answers whether anything was queued.
bool queue_request(const std::vector<fw::FolderItem>& items, const std::vector<RequestedReference>& refs, bool running,
    std::int32_t& importing_as, ImportManager_FolderProcessor& folders, ImportManager_FileProcessor& files);

}
