#include "framework/files/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fw {

namespace {

EntryType type_of_mode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryType::file;
    if (S_ISDIR(mode))
        return EntryType::folder;
    if (S_ISLNK(mode))
        return EntryType::symbolic_link;
    return EntryType::other;
}

std::optional<EntryType> type_of_dirent(unsigned char type)
{
    switch (type) {
    case DT_REG: return EntryType::file;
    case DT_DIR: return EntryType::folder;
    case DT_LNK: return EntryType::symbolic_link;
    case DT_UNKNOWN: return std::nullopt;
    default: return EntryType::other;
    }
}

struct StatxResult {
    EntryType type;
    EntryDetails details;
};

std::optional<StatxResult> read_details(int folder_fd, const char* name)
{
    struct statx info {};
    if (::statx(folder_fd, name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_INO | STATX_BTIME | STATX_MTIME, &info) != 0)
        return std::nullopt;
    const auto& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    EntryDetails details;
    details.size = info.stx_size;
    details.creation_date = Date::from_unix_time(static_cast<double>(stamp.tv_sec) + static_cast<double>(stamp.tv_nsec) / 1e9);
    details.device = static_cast<std::uint64_t>(makedev(info.stx_dev_major, info.stx_dev_minor));   // as st_dev
    details.inode = info.stx_ino;
    return StatxResult { type_of_mode(info.stx_mode), details };
}

}

std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& folder,
    const std::function<bool(std::string_view name, EntryType type)>& wants_details)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return std::nullopt;
    const int fd = ::dirfd(dir);
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry read { std::string(name), EntryType::other, std::nullopt };
        std::optional<EntryType> type = type_of_dirent(entry->d_type);
        std::optional<StatxResult> stat;
        if (!type) {   // a file system that does not fill d_type
            stat = read_details(fd, entry->d_name);
            type = stat ? stat->type : EntryType::other;
        }
        read.type = *type;
        if (wants_details && wants_details(name, read.type)) {
            if (!stat)
                stat = read_details(fd, entry->d_name);
            if (stat)
                read.details = stat->details;
        }
        entries.push_back(std::move(read));
    }
    ::closedir(dir);
    return entries;
}

}
