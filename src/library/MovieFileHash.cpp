#include "library/MovieFileHash.h"

#include "core/Core_Carbon.h"
#include "library/LibraryState.h"

#include <sys/stat.h>

namespace movarn::Variables {

namespace {

std::optional<library::FileIdentity> identity_of(const fw::FolderItem& file)
{
    struct stat info {};
    if (::stat(file.NativePath().c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return library::FileIdentity { static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec };
}

}

std::uint64_t MovieFileHash(const std::optional<fw::FolderItem>& file)
{
    if (!file)
        return 0;
    const std::optional<library::FileIdentity> identity = identity_of(*file);
    if (!identity)
        return 0;
    library::LibraryState& memory = library::library_state();
    if (memory.MovieFileHash_last_file == identity)
        return memory.MovieFileHash_last_value;
    if (identity->size <= Core_Carbon::kHashBlockSize)
        return 0;

    const fw::FileReference reference { file->NativePath(), identity->device, identity->inode };
    const std::uint64_t fingerprint = Core_Carbon::FSRef_file_hash(reference, identity->size);
    // A file changed while it was read has no fingerprint of one content.
    if (fingerprint == 0 || identity_of(*file) != identity)
        return 0;
    memory.MovieFileHash_last_file = identity;
    memory.MovieFileHash_last_value = fingerprint;
    return fingerprint;
}

}
