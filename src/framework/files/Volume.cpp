#include "framework/files/Volume.h"

#include "framework/files/backend/PathNames.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fw {

namespace {

constexpr std::array kPseudoFileSystems = {
    "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs", "efivarfs",
    "fusectl", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore", "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",
    "tracefs",
};

constexpr std::array kVolumeFolders = { "/media", "/run/media", "/mnt" };

bool is_pseudo(std::string_view type)
{
    return std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type) != kPseudoFileSystems.end();
}

bool holds_volumes(std::string_view mount_point)
{
    return std::any_of(kVolumeFolders.begin(), kVolumeFolders.end(),
        [mount_point](std::string_view folder) { return backend::path_is_within(mount_point, folder); });
}

// Undoes the octal escapes of the mount table ("\040" for a blank).
std::string unescape(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const auto digit = [](char c) { return c >= '0' && c <= '7'; };
            if (digit(field[i + 1]) && digit(field[i + 2]) && digit(field[i + 3])) {
                out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<std::string_view> split_fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// The system's mount table, read again when the kernel reports a change.
class SystemVolumeTable final : public VolumeTable {
public:
    ~SystemVolumeTable() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    [[nodiscard]] std::vector<VolumeEntry> volumes() const override
    {
        const std::lock_guard lock(m_mutex);
        if (!m_read || changed())
            reread();
        return m_volumes;
    }

private:
    [[nodiscard]] bool changed() const
    {
        if (m_fd < 0)
            return true;
        pollfd watch { m_fd, POLLPRI, 0 };
        return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLERR | POLLPRI));
    }

    void reread() const
    {
        if (m_fd < 0)
            m_fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        std::string text;
        if (m_fd >= 0 && ::lseek(m_fd, 0, SEEK_SET) == 0) {
            char buffer[16384];
            ssize_t got;
            while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0)
                text.append(buffer, static_cast<std::size_t>(got));
        }
        m_volumes = volumes_from_mountinfo(text);
        m_read = true;
    }

    mutable std::mutex m_mutex;
    mutable int m_fd { -1 };
    mutable bool m_read { false };
    mutable std::vector<VolumeEntry> m_volumes;
};

const VolumeTable& system_table()
{
    static const SystemVolumeTable instance;
    return instance;
}

}

constinit Replaceable<const VolumeTable> volume_table_in_use { system_table };

std::vector<VolumeEntry> volumes_from_mountinfo(std::string_view mountinfo)
{
    std::vector<VolumeEntry> volumes { { std::string(kStartupVolumeName), "/" } };
    std::size_t start = 0;
    while (start < mountinfo.size()) {
        const std::size_t end = std::min(mountinfo.find('\n', start), mountinfo.size());
        const auto fields = split_fields(mountinfo.substr(start, end - start));
        start = end + 1;
        const auto separator = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 5 || separator == fields.end() || separator + 1 == fields.end())
            continue;
        const std::string mount_point = unescape(fields[4]);
        if (is_pseudo(*(separator + 1)) || mount_point == "/" || !holds_volumes(mount_point))
            continue;
        // A later mount on the same folder hides the earlier one.
        std::erase_if(volumes, [&mount_point](const VolumeEntry& v) { return v.mount_point == mount_point; });
        volumes.push_back({ backend::last_component(mount_point), mount_point });
    }
    return volumes;
}

int VolumeCount()
{
    return static_cast<int>(volume_table().volumes().size());
}

std::optional<FolderItem> Volume(int index)
{
    const auto volumes = volume_table().volumes();
    if (index < 0 || static_cast<std::size_t>(index) >= volumes.size())
        return std::nullopt;
    return FolderItem(volumes[static_cast<std::size_t>(index)].mount_point);
}

std::optional<VolumeEntry> volume_of(const FolderItem& item)
{
    return volume_holding(backend::canonical_location(item.NativePath()));
}

std::optional<VolumeEntry> volume_holding(std::string_view path)
{
    std::optional<VolumeEntry> best;
    for (auto& volume : volume_table().volumes()) {
        if (backend::path_is_within(path, volume.mount_point)
            && (!best || volume.mount_point.size() > best->mount_point.size()))
            best = std::move(volume);
    }
    return best;
}

std::optional<std::string> volume_name_at(std::string_view mount_point)
{
    for (auto& volume : volume_table().volumes()) {
        if (volume.mount_point == mount_point)
            return std::move(volume.name);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> VolumeFreeSize(const FolderItem& item)
{
    struct statvfs info {};
    if (::statvfs(item.NativePath().c_str(), &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::uint64_t PhysicalFileTotalLength(const FolderItem& item)
{
    const auto allocated = [](const std::string& path) -> std::uint64_t {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_blocks) * 512 : 0;
    };
    std::uint64_t total = allocated(item.NativePath());
    struct stat info {};
    if (::lstat(item.NativePath().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return total;
    std::error_code error;
    namespace fs = std::filesystem;
    for (fs::recursive_directory_iterator it(item.NativePath(), fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
        total += allocated(it->path().string());
    return total;
}

}
