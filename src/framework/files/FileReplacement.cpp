#include "framework/files/FileReplacement.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fw {

namespace {

constexpr const char* kCategory = "fw.files";

bool present(const FolderItem& item)
{
    return item.Exists() || item.IsSymbolicLink();
}

Error error_from(int code, const std::string& what)
{
    return Error { code, what + ": " + std::strerror(code) };
}

}

Result<void> sync_to_disk(const FolderItem& item)
{
    const int fd = ::open(item.NativePath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return error_from(errno, "cannot open " + item.NativePath() + " to flush it");
    const int synced = ::fsync(fd);
    const int sync_error = errno;
    ::close(fd);
    if (synced != 0)
        return error_from(sync_error, "cannot flush " + item.NativePath());
    return {};
}

FileReplacement::FileReplacement(FolderItem file)
    : m_file(std::move(file))
{
}

FolderItem FileReplacement::sibling(const char* suffix) const
{
    return FolderItem(m_file.NativePath() + suffix);
}

FolderItem FileReplacement::new_file() const
{
    return sibling(" (new)");
}

FolderItem FileReplacement::old_file() const
{
    return sibling(" (old)");
}

void FileReplacement::discard(FolderItem item) const
{
    if (present(item) && !item.Delete())
        log(LogLevel::Warn, kCategory, "cannot delete " + item.NativePath() + ": " + std::strerror(item.LastErrorCode()));
}

// The new content is already in place when this runs; a folder that
// cannot be flushed only leaves the rename less certain to survive a power
// cut, so it is logged and not reported as a failure.
void FileReplacement::sync_folder() const
{
    if (const auto parent = m_file.Parent()) {
        if (const Result<void> synced = sync_to_disk(*parent); !synced.ok())
            log(LogLevel::Warn, kCategory, synced.error().message);
    }
}

Result<void> FileReplacement::replace(const std::function<Result<void>(const FolderItem& new_file)>& write)
{
    const FolderItem fresh = new_file();
    discard(fresh);
    Result<void> written;
    try {
        written = write(fresh);
    } catch (const std::exception&) {
        discard(fresh);
        throw;
    }
    if (written.ok())
        written = sync_to_disk(fresh);
    if (!written.ok()) {
        discard(fresh);
        return written;
    }
    FolderItem moving = fresh;
    if (!moving.SetName(m_file.Name())) {
        const Error failed = error_from(moving.LastErrorCode(), "cannot rename " + fresh.NativePath());
        discard(fresh);
        return failed;
    }
    discard(old_file());
    sync_folder();
    return {};
}

std::optional<FileReplacement::Source> FileReplacement::recover(const std::function<bool(const FolderItem&)>& load)
{
    if (m_file.Exists() && load(m_file))
        return Source::File;
    const std::pair<FolderItem, Source> leftovers[] = {
        { new_file(), Source::NewLeftover },
        { old_file(), Source::OldLeftover },
    };
    for (const auto& [leftover, source] : leftovers) {
        if (!leftover.Exists() || !load(leftover))
            continue;
        log(LogLevel::Warn, kCategory, "recovered " + m_file.NativePath() + " from " + leftover.Name());
        FolderItem moving = leftover;
        if (!moving.SetName(m_file.Name())) {
            log(LogLevel::Warn, kCategory, "cannot rename " + leftover.NativePath() + ": " + std::strerror(moving.LastErrorCode()));
            return source;
        }
        sync_folder();
        return source;
    }
    return std::nullopt;
}

}
