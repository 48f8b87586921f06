#include "util/DownloadsFolder.h"

#include "framework/files/SpecialFolder.h"

namespace movarn::Variables {

fw::FolderItem DownloadsFolder()
{
    if (!DownloadsFolder_cached)
        DownloadsFolder_cached = fw::SpecialFolder::Downloads();
    return *DownloadsFolder_cached;
}

}
