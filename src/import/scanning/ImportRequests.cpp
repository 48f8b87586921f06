#include "import/scanning/ImportRequests.h"

#include <algorithm>

namespace movarn::import {

std::int32_t hierarchy_depth(const fw::FolderItem& item)
{
    const std::string path = item.AbsolutePath();
    return static_cast<std::int32_t>(std::count(path.begin(), path.end(), ':')) + 1 - 2;
}

bool queue_request(const std::vector<fw::FolderItem>& items, const std::vector<RequestedReference>& refs, bool running,
    std::int32_t& importing_as, ImportManager_FolderProcessor& folders, ImportManager_FileProcessor& files)
{
    const bool by_items = !items.empty();
    const std::size_t count = by_items ? items.size() : refs.size();
    if (count == 0)
        return false;
    if (importing_as != importing_kind::automatic_update)
        importing_as = running || count > 1 ? importing_kind::several_items : importing_kind::single_file;
    bool queued = false;
    for (std::size_t i = 0; i < count; ++i) {
        fw::FileReference ref;
        std::int32_t depth = 0;
        if (by_items) {
            ref = fw::FileReference::of(items[i]);
            depth = ref ? hierarchy_depth(items[i]) : 0;
        } else {
            ref = refs[i].ref;
            depth = refs[i].depth;
        }
        if (ref) {
            const fw::FolderItem item = ref.item();
            const bool folder = item.Directory() && !item.IsSymbolicLink();
            if (folder && importing_as == importing_kind::single_file)
                importing_as = importing_kind::several_items;
            ImportManager_ProcessingThread& worker = folder ? static_cast<ImportManager_ProcessingThread&>(folders) : files;
            worker.append({ std::move(ref), static_cast<std::uint16_t>(depth) });
            queued = true;
        }
        fw::yield();
    }
    return queued;
}

}
