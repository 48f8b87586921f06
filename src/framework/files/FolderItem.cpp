#include "framework/files/FolderItem.h"

#include "framework/base/Saturate.h"
#include "framework/files/Volume.h"
#include "framework/text/Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {

std::string join(const std::string& folder, std::string_view name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + std::string(name);
    return folder + "/" + std::string(name);
}

bool valid_name(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

std::string resolve_link(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

Date date_from_timespec(const struct timespec& time)
{
    return Date::from_unix_time(static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9);
}

}

FolderItem::FolderItem(std::string native_path)
    : m_path(std::move(native_path))
{
    while (m_path.size() > 1 && m_path.back() == '/')
        m_path.pop_back();
}

std::string FolderItem::Name() const
{
    const auto slash = m_path.rfind('/');
    if (slash == std::string::npos)
        return m_path;
    if (slash == 0 && m_path.size() == 1)
        return volume_name_at("/").value_or("/");
    return m_path.substr(slash + 1);
}

bool FolderItem::SetName(std::string_view name)
{
    return rename_to(name, 0);
}

bool FolderItem::SetNameIfFree(std::string_view name)
{
    return rename_to(name, RENAME_NOREPLACE);
}

bool FolderItem::rename_to(std::string_view name, unsigned int flags)
{
    if (!valid_name(name)) {
        m_last_error = EINVAL;
        return false;
    }
    const auto parent = Parent();
    if (!parent) {
        m_last_error = EINVAL;
        return false;
    }
    std::string target = join(parent->NativePath(), name);
    if (!remember(::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, target.c_str(), flags) == 0))
        return false;
    m_path = std::move(target);
    return true;
}

std::optional<FolderItem> FolderItem::Child(std::string_view name) const
{
    if (!valid_name(name))
        return std::nullopt;
    const std::string path = join(m_path, name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return FolderItem(resolve_link(path));
    return FolderItem(path);
}

std::optional<FolderItem> FolderItem::TrueChild(std::string_view name) const
{
    if (!valid_name(name))
        return std::nullopt;
    return FolderItem(join(m_path, name));
}

std::optional<FolderItem> FolderItem::Parent() const
{
    const auto slash = m_path.rfind('/');
    if (slash == std::string::npos || m_path == "/")
        return std::nullopt;
    return FolderItem(slash == 0 ? "/" : m_path.substr(0, slash));
}

bool FolderItem::Exists() const
{
    struct stat info {};
    return ::stat(m_path.c_str(), &info) == 0;
}

bool FolderItem::Directory() const
{
    struct stat info {};
    return ::stat(m_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FolderItem::IsSymbolicLink() const
{
    struct stat info {};
    return ::lstat(m_path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool FolderItem::Visible() const
{
    const std::string name = Name();
    return name.empty() || name[0] != '.';
}

bool FolderItem::IsReadable() const
{
    return ::access(m_path.c_str(), R_OK) == 0;
}

bool FolderItem::IsWriteable() const
{
    return ::access(m_path.c_str(), W_OK) == 0;
}

std::int64_t FolderItem::Length() const
{
    struct stat info {};
    if (::stat(m_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return info.st_size;
}

Date FolderItem::CreationDate() const
{
    struct statx info {};
    if (::statx(AT_FDCWD, m_path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0)
        return Date::from_total_seconds(0);
    const auto& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    return date_from_timespec({ static_cast<time_t>(stamp.tv_sec), static_cast<long>(stamp.tv_nsec) });
}

Date FolderItem::ModificationDate() const
{
    struct stat info {};
    if (::stat(m_path.c_str(), &info) != 0)
        return Date::from_total_seconds(0);
    return date_from_timespec(info.st_mtim);
}

bool FolderItem::SetModificationDate(const Date& date)
{
    // Whole seconds rounded down and a fraction from 0: a moment before 1970
    // has a negative second and a positive fraction, as the system wants.
    const double seconds = date.unix_time();
    const double whole = std::floor(seconds);
    struct timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[0].tv_sec = 0;
    times[1].tv_sec = saturating_cast<time_t>(whole);
    times[1].tv_nsec = std::clamp(saturating_cast<long>((seconds - whole) * 1e9), 0L, 999'999'999L);
    return remember(::utimensat(AT_FDCWD, m_path.c_str(), times, 0) == 0);
}

const std::vector<std::string>& FolderItem::listing() const
{
    if (m_listing)
        return *m_listing;
    auto names = std::make_shared<std::vector<std::string>>();
    if (DIR* dir = ::opendir(m_path.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names->emplace_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names->begin(), names->end(), [](const std::string& a, const std::string& b) {
        const int order = text::compare_ci(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    m_listing = std::move(names);
    return *m_listing;
}

int FolderItem::Count() const
{
    m_listing.reset();
    return static_cast<int>(listing().size());
}

std::optional<FolderItem> FolderItem::Item(int index) const
{
    const auto& names = listing();
    if (index < 1 || static_cast<std::size_t>(index) > names.size())
        return std::nullopt;
    return Child(names[static_cast<std::size_t>(index - 1)]);
}

std::optional<FolderItem> FolderItem::TrueItem(int index) const
{
    const auto& names = listing();
    if (index < 1 || static_cast<std::size_t>(index) > names.size())
        return std::nullopt;
    return TrueChild(names[static_cast<std::size_t>(index - 1)]);
}

bool FolderItem::CreateAsFolder()
{
    return remember(::mkdir(m_path.c_str(), 0755) == 0);
}

std::unique_ptr<BinaryStream> FolderItem::CreateBinaryFile(std::string_view)
{
    auto stream = BinaryStream::create_file(m_path);
    remember(stream != nullptr);
    return stream;
}

std::unique_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(bool writable)
{
    auto stream = BinaryStream::open_file(m_path, writable ? BinaryStream::Access::ReadWrite : BinaryStream::Access::ReadOnly);
    remember(stream != nullptr);
    return stream;
}

bool FolderItem::Delete()
{
    struct stat info {};
    if (::lstat(m_path.c_str(), &info) != 0)
        return remember(false);
    if (S_ISDIR(info.st_mode))
        return remember(::rmdir(m_path.c_str()) == 0);
    return remember(::unlink(m_path.c_str()) == 0);
}

bool FolderItem::remember(bool succeeded)
{
    m_last_error = succeeded ? 0 : errno;
    return succeeded;
}

}
