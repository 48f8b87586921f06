#include "import/exchange/HelperCleanUp.h"

#include <sys/stat.h>

namespace movarn::import {

std::string make_write_semaphore_anew(std::optional<fw::NamedSemaphore>& semaphore, const std::string& name)
{
    semaphore.reset();
    (void)fw::NamedSemaphore::unlink(name);
    auto made = fw::NamedSemaphore::open(name, 1);
    if (!made)
        return made.error().message;
    semaphore = std::move(made.value());
    return {};
}

void remove_partial_file(const std::optional<fw::FolderItem>& folder, const std::string& name, double since)
{
    if (!folder || name.empty())
        return;
    std::optional<fw::FolderItem> item = folder->TrueChild(name);
    struct stat info {};
    if (!item || ::lstat(item->NativePath().c_str(), &info) != 0)
        return;
    const double changed = static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
    // A second's slack: file systems keep coarser times than the clock.
    if (changed + 1 >= since)
        (void)item->Delete();
}

}
