#include "updater/Placement.h"

#include "core/Core_Carbon.h"
#include "core/FileManagement.h"
#include "framework/files/FileReference.h"
#include "library/LibraryClass.h"
#include "updater/FileCopy.h"
#include "util/Files.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movarn::updater {

namespace {

namespace library_type = library::library_type;

// Tries with another free name when one appears on disk meanwhile.
constexpr int kNameTries = 8;

std::optional<std::uint64_t> device_of(const fw::FolderItem& item)
{
    struct stat status {};
    if (::stat(item.NativePath().c_str(), &status) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_dev);
}

bool item_stands_at(const fw::FolderItem& item)
{
    struct stat status {};
    return ::lstat(item.NativePath().c_str(), &status) == 0;
}

}

Placement::Placement(std::int32_t library_type, fw::FolderItem source, fw::FolderItem folder, std::string name,
    std::optional<fw::FolderItem> moving_folder, QueuedContent queued)
    : m_type(library_type)
    , m_source(std::move(source))
    , m_folder(std::move(folder))
    , m_name(std::move(name))
    , m_moving_folder(std::move(moving_folder))
    , m_queued(queued)
    , m_video_file(m_source)
{
}

bool Placement::fail()
{
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    return false;
}

bool Placement::choose_name()
{
    const auto wanted = m_folder.TrueChild(m_name);
    if (!wanted) {
        errno = EINVAL;
        return fail();
    }
    if (item_stands_at(*wanted))
        m_name = FileManagement::make_file_name_unique(m_folder, m_name, nullptr);
    return true;
}

bool Placement::copy_matches_queued(const std::string& copy) const
{
    struct stat status {};
    if (::stat(copy.c_str(), &status) != 0 || static_cast<std::uint64_t>(status.st_size) != m_queued.size)
        return false;
    return Core_Carbon::FSRef_file_hash(fw::FileReference::of(fw::FolderItem(copy)), m_queued.size) == m_queued.fingerprint;
}

bool Placement::write()
{
    const std::string target = m_folder.NativePath() + "/" + m_name;
    if (m_type == library_type::copy_to_library || m_type == library_type::move_to_library) {
        const auto source_device = device_of(m_source);
        const auto folder_device = device_of(m_folder);
        if (!source_device || !folder_device)
            return fail();
        if (m_type == library_type::move_to_library && *source_device == *folder_device) {
            m_rename_in_place = true;
            return true;
        }
        // A move to another file system copies into the moving folder first,
        // so that the library's folder never holds a part of the file.
        const bool through_moving_folder = m_type == library_type::move_to_library && m_moving_folder;
        const fw::FolderItem& copy_folder = through_moving_folder ? *m_moving_folder : m_folder;
        const std::string copy_name = through_moving_folder
            ? FileManagement::make_file_name_unique(copy_folder, m_name, nullptr) : m_name;
        const std::string copy_path = copy_folder.NativePath() + "/" + copy_name;
        if (!copy_file_synced(m_source.NativePath(), copy_path))
            return fail();
        // The file may have been cut or rewritten while it was read.
        if (!copy_matches_queued(copy_path)) {
            ::unlink(copy_path.c_str());
            m_source_changed = true;
            errno = ESTALE;
            return fail();
        }
        if (through_moving_folder) {
            m_copy = fw::FolderItem(copy_path);
        } else {
            m_video_file = fw::FolderItem(target);
            m_placed = true;
        }
        return true;
    }
    // Keep in place: a link to the file.
    if (!Variables::CreateAlias(&m_folder, &m_source, m_name))
        return fail();
    m_placed = true;
    return true;
}

bool Placement::rename_into_folder(const fw::FolderItem& from)
{
    for (int tries = 0; tries < kNameTries; ++tries) {
        const std::string target = m_folder.NativePath() + "/" + m_name;
        if (::renameat2(AT_FDCWD, from.NativePath().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            m_video_file = fw::FolderItem(target);
            m_placed = true;
            return true;
        }
        if (errno != EEXIST)
            return false;
        m_name = FileManagement::make_file_name_unique(m_folder, m_name, nullptr);
    }
    errno = EEXIST;
    return false;
}

bool Placement::finish()
{
    if (m_type != library_type::move_to_library)
        return true;
    if (m_rename_in_place) {
        // Another mount of the same file system refuses the rename: the
        // file stays where it is.
        if (!rename_into_folder(m_source))
            return fail();
        m_moved = true;
        return true;
    }
    if (m_copy) {
        if (!rename_into_folder(*m_copy)) {
            const int saved = errno;
            ::unlink(m_copy->NativePath().c_str());
            m_copy.reset();
            errno = saved;
            return fail();
        }
        m_copy.reset();
    }
    // The original goes only once the record is written (commit).
    m_moved = true;
    return true;
}

void Placement::commit()
{
    if (m_type == library_type::move_to_library && !m_rename_in_place && m_moved
        && ::unlink(m_source.NativePath().c_str()) != 0)
        std::perror(("movarn-updater: the original stays at " + m_source.NativePath()).c_str());
}

bool Placement::undo()
{
    if (m_copy) {
        ::unlink(m_copy->NativePath().c_str());
        m_copy.reset();
    }
    if (!m_placed)
        return true;
    if (m_rename_in_place) {
        // The user's own file: back where it was, never over another one.
        if (::renameat2(AT_FDCWD, m_video_file.NativePath().c_str(), AT_FDCWD, m_source.NativePath().c_str(),
                RENAME_NOREPLACE) != 0)
            return false;
        m_video_file = m_source;
    } else if (const auto placed = m_folder.TrueChild(m_name)) {
        ::unlink(placed->NativePath().c_str());
    }
    m_video_file = m_source;
    m_placed = false;
    m_moved = false;
    return true;
}

}
