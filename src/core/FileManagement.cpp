#include "core/FileManagement.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/files/Volume.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::FileManagement {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLogCategory = "movarn.core.files";

std::optional<struct stat> status_of(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

template<typename Item>
Item& checked(Item* item)
{
    if (!item)
        throw fw::NilObjectException("FileManagement: nil item");
    return *item;
}

std::string join(const fw::FolderItem& folder, std::string_view name)
{
    const std::string& path = folder.NativePath();
    return (path == "/" ? path : path + "/") + std::string(name);
}

// Whether path is the folder or lies inside it, symbolic links of both resolved.
bool is_same_or_inside(const std::string& path, const std::string& folder)
{
    std::error_code inner_error;
    std::error_code outer_error;
    const fs::path inner = fs::weakly_canonical(path, inner_error);
    const fs::path outer = fs::weakly_canonical(folder, outer_error);
    if (inner_error || outer_error)
        return false;
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

// A hidden name in the folder for work in progress, not yet taken.
std::string temporary_path(const fw::FolderItem& folder)
{
    while (true) {
        char name[40];
        std::snprintf(name, sizeof name, ".movarn-%08x.partial", static_cast<unsigned>(std::random_device {}()));
        std::string path = join(folder, name);
        if (!status_of(path))
            return path;
    }
}

bool keep_dates(const std::string& path, const struct stat& from)
{
    const struct timespec times[2] = { from.st_atim, from.st_mtim };
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool copy_entry(const std::string& source, const std::string& target);

// Copies every entry of the source folder into the target folder; answers
// whether all of them were copied.
bool copy_contents(const std::string& source, const std::string& target)
{
    bool complete = true;
    std::error_code error;
    for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error))
        complete = copy_entry(it->path().string(), target + "/" + it->path().filename().string()) && complete;
    return complete && !error;
}

bool copy_folder(const std::string& source, const std::string& target, const struct stat& info)
{
    if (::mkdir(target.c_str(), (info.st_mode & 07777) | S_IRWXU) != 0) {
        const auto existing = status_of(target);
        if (errno != EEXIST || !existing || !S_ISDIR(existing->st_mode))
            return false;
    }
    return copy_contents(source, target) && ::chmod(target.c_str(), info.st_mode & 07777) == 0
        && keep_dates(target, info);
}

// Copies one entry as it is: a folder with its contents, a link as a link,
// a file with its permissions and dates. Special files are not copied.
bool copy_entry(const std::string& source, const std::string& target)
{
    const auto info = status_of(source);
    if (!info)
        return false;
    if (S_ISDIR(info->st_mode))
        return copy_folder(source, target, *info);
    std::error_code error;
    if (S_ISLNK(info->st_mode)) {
        fs::copy_symlink(source, target, error);
        return !error && keep_dates(target, *info);
    }
    if (!S_ISREG(info->st_mode))
        return false;
    fs::copy_file(source, target, fs::copy_options::none, error);
    return !error && keep_dates(target, *info);
}

// Puts the finished item at from in the place of target. A file replaces a
// file in one step; otherwise the old item is moved aside first and
// restored when the new one cannot take its place.
bool put_in_place(const std::string& from, const std::string& target, const fw::FolderItem& folder)
{
    const auto existing = status_of(target);
    const auto incoming = status_of(from);
    if (!existing || (!S_ISDIR(existing->st_mode) && incoming && !S_ISDIR(incoming->st_mode)))
        return ::rename(from.c_str(), target.c_str()) == 0;
    const std::string aside = temporary_path(folder);
    if (::rename(target.c_str(), aside.c_str()) != 0)
        return false;
    if (::rename(from.c_str(), target.c_str()) != 0) {
        ::rename(aside.c_str(), target.c_str());
        return false;
    }
    std::error_code error;
    fs::remove_all(aside, error);
    return true;
}

// Gives the finished item at from a free name in the folder (wanted, or a
// numbered variant); answers its new path, or empty on failure.
std::string put_under_free_name(const std::string& from, const fw::FolderItem& folder, std::string_view wanted)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string target = join(folder, make_file_name_unique(folder, wanted, nullptr));
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EINVAL) {   // a file system without renames that refuse to replace
            if (status_of(target))
                continue;
            return ::rename(from.c_str(), target.c_str()) == 0 ? target : std::string();
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Whether moving or copying item to target would put it onto itself or
// inside itself.
bool onto_itself(const fw::FolderItem& item, const fw::FolderItem& destination, const std::string& target)
{
    const auto source = status_of(item.NativePath());
    const auto existing = status_of(target);
    if (source && existing && source->st_dev == existing->st_dev && source->st_ino == existing->st_ino)
        return true;
    return source && S_ISDIR(source->st_mode) && is_same_or_inside(destination.NativePath(), item.NativePath());
}

// The paths of the folder's entries; nothing when it cannot be listed.
std::optional<std::vector<std::string>> entries_of(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        paths.push_back(it->path().string());
    if (error)
        return std::nullopt;
    return paths;
}

// Deletes the item: a link or a file itself, a folder with every entry in
// it that can be deleted, going on past those that cannot, which stay with
// the folders that hold them. Each item that stays is logged. Answers
// whether the item is gone.
bool delete_entry(const std::string& path)
{
    const auto info = status_of(path);
    if (!info)
        return errno == ENOENT;
    if (S_ISDIR(info->st_mode)) {
        const auto entries = entries_of(path);
        if (!entries) {
            fw::log(fw::LogLevel::Warn, kLogCategory, "cannot list " + path + " to delete it");
            return false;
        }
        bool emptied = true;
        for (const std::string& entry : *entries)
            emptied = delete_entry(entry) && emptied;
        if (!emptied)
            return false;
        if (::rmdir(path.c_str()) == 0)
            return true;
    } else if (::unlink(path.c_str()) == 0) {
        return true;
    }
    fw::log(fw::LogLevel::Warn, kLogCategory, "cannot delete " + path + ": " + std::strerror(errno));
    return false;
}

// Copies the item into the folder and answers the copy's path, empty when
// nothing was copied. See copy_to.
std::string copy_into(const fw::FolderItem& item, const fw::FolderItem& destination, std::int32_t mode,
    const std::string& wanted, bool delete_source)
{
    const std::string target = join(destination, wanted);
    if (!status_of(item.NativePath()) || onto_itself(item, destination, target))
        return {};
    const auto free_bytes = fw::VolumeFreeSize(destination);
    if (free_bytes && *free_bytes < fw::PhysicalFileTotalLength(item))
        return {};
    const std::string partial = temporary_path(destination);
    std::string copied;
    if (copy_entry(item.NativePath(), partial)) {
        if (mode == kReplace)
            copied = put_in_place(partial, target, destination) ? target : std::string();
        else
            copied = put_under_free_name(partial, destination, wanted);
    }
    if (copied.empty()) {
        fw::log(fw::LogLevel::Debug, kLogCategory, "copy failed: " + std::string(std::strerror(errno)));
        std::error_code error;
        fs::remove_all(partial, error);
        return {};
    }
    if (delete_source)
        remove(&item);
    return copied;
}

}

bool copy_to(const fw::FolderItem* item, const fw::FolderItem* destination, std::int32_t mode, std::string_view name,
    bool delete_source)
{
    if (!destination)
        return false;
    const fw::FolderItem& source = checked(item);
    const std::string wanted = name.empty() ? source.Name() : std::string(name);
    return !copy_into(source, *destination, mode, wanted, delete_source).empty();
}

bool move_to(fw::FolderItem* item, const fw::FolderItem* destination, std::int32_t mode, std::string_view name)
{
    if (!destination)
        return false;
    fw::FolderItem& source = checked(item);
    const std::string wanted = name.empty() ? source.Name() : std::string(name);
    const auto source_status = status_of(source.NativePath());
    struct stat folder_status {};
    if (!source_status || ::stat(destination->NativePath().c_str(), &folder_status) != 0
        || !S_ISDIR(folder_status.st_mode))
        return false;
    const std::string target = join(*destination, wanted);
    if (onto_itself(source, *destination, target))
        return false;
    std::string moved_to;
    if (source_status->st_dev != folder_status.st_dev)
        moved_to = copy_into(source, *destination, mode, wanted, true);
    else if (mode == kReplace)
        moved_to = put_in_place(source.NativePath(), target, *destination) ? target : std::string();
    else
        moved_to = put_under_free_name(source.NativePath(), *destination, wanted);
    if (moved_to.empty())
        return false;
    source = fw::FolderItem(moved_to);
    return true;
}

bool copy_folder_contents(const fw::FolderItem* source, const fw::FolderItem* destination)
{
    if (!source || !destination)
        return false;
    return copy_contents(source->NativePath(), destination->NativePath());
}

bool delete_folder(const fw::FolderItem* folder)
{
    return delete_entry(checked(folder).NativePath());
}

void remove(const fw::FolderItem* item)
{
    (void)delete_folder(item);
}

std::optional<fw::FolderItem> volume(const fw::FolderItem* item)
{
    if (!item)
        return std::nullopt;
    const auto holder = fw::volume_of(*item);
    if (!holder)
        return std::nullopt;
    return fw::FolderItem(holder->mount_point);
}

}
