#include "util/DownloadsFolder.h"

#include "framework/files/SpecialFolder.h"
#include "util/HelperState.h"

namespace movarn::Variables {

fw::FolderItem DownloadsFolder()
{
    std::optional<fw::FolderItem>& cached = helpers().DownloadsFolder_cached;
    if (!cached)
        cached = fw::SpecialFolder::Downloads();
    return *cached;
}

}
