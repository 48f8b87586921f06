#include "framework/files/backend/AliasSearch.h"

#include "framework/files/backend/PathNames.h"
#include "framework/text/Text.h"

#include <deque>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace fw::backend {

namespace {

std::string join(const std::string& folder, std::string_view name)
{
    return folder == "/" ? "/" + std::string(name) : folder + "/" + std::string(name);
}

std::string parent_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

bool is_folder(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

class IdentitySearch {
public:
    explicit IdentitySearch(const AliasRecord& record) : m_record(record) { }

    // Walks folder breadth first, leaving out the subtree at skip.
    std::optional<FileReference> walk(const std::string& folder, const std::string& skip)
    {
        std::deque<std::string> queue { folder };
        while (!queue.empty() && m_budget > 0) {
            const std::string current = std::move(queue.front());
            queue.pop_front();
            DIR* dir = ::opendir(current.c_str());
            if (!dir)
                continue;
            std::optional<FileReference> found;
            while (const dirent* entry = ::readdir(dir)) {
                const std::string_view name = entry->d_name;
                if (name == "." || name == "..")
                    continue;
                if (--m_budget < 0)
                    break;
                std::string path = join(current, name);
                struct stat info {};
                if (::lstat(path.c_str(), &info) != 0 || static_cast<std::uint64_t>(info.st_dev) != m_record.device)
                    continue;
                if (matches(info) && same_birth(path)) {
                    found = FileReference { std::move(path), m_record.device, m_record.inode };
                    break;
                }
                if (S_ISDIR(info.st_mode) && path != skip)
                    queue.push_back(std::move(path));
            }
            ::closedir(dir);
            if (found)
                return found;
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] bool matches(const struct stat& info) const
    {
        return static_cast<std::uint64_t>(info.st_ino) == m_record.inode && S_ISDIR(info.st_mode) == m_record.is_folder
            && (m_record.is_folder || static_cast<std::uint64_t>(info.st_size) == m_record.size);
    }

    // A freed inode is given to the next new item: only the birth time tells
    // that item from the one the record was made of.
    [[nodiscard]] bool same_birth(const std::string& path) const
    {
        if (m_record.birth_time_ns == 0)
            return true;
        const std::uint64_t born = birth_time_ns(path);
        return born == 0 || born == m_record.birth_time_ns;
    }

    const AliasRecord& m_record;
    int m_budget { kAliasSearchEntries };
};

}

std::uint64_t birth_time_ns(const std::string& path)
{
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) != 0 || !(info.stx_mask & STATX_BTIME))
        return 0;
    return static_cast<std::uint64_t>(info.stx_btime.tv_sec) * 1'000'000'000u + info.stx_btime.tv_nsec;
}

namespace {

std::optional<std::uint64_t> device_of(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_dev);
}

}

std::optional<FileReference> find_by_identity(const AliasRecord& record, const std::vector<VolumeEntry>& volumes)
{
    // The volumes of the record's name; when none is mounted, those with its
    // device (the disk came back under another name).
    std::vector<VolumeEntry> candidates;
    for (const auto& volume : volumes) {
        if (text::equals_ci(volume.name, record.volume_name))
            candidates.push_back(volume);
    }
    if (candidates.empty()) {
        for (const auto& volume : volumes) {
            if (device_of(volume.mount_point) == record.device)
                candidates.push_back(volume);
        }
    }
    IdentitySearch search(record);
    for (const auto& volume : candidates) {
        std::string start = join(volume.mount_point, record.path_below_volume);
        do
            start = parent_of(start);
        while (start != volume.mount_point && path_is_within(start, volume.mount_point) && !is_folder(start));
        if (!path_is_within(start, volume.mount_point))
            start = volume.mount_point;
        std::string walked;
        for (int level = 0; level <= kAliasSearchLevelsUp; ++level) {
            if (auto found = search.walk(start, walked))
                return found;
            if (start == volume.mount_point)
                break;
            walked = start;
            start = parent_of(start);
        }
    }
    return std::nullopt;
}

}
