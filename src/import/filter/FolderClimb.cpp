#include "import/filter/FolderClimb.h"

#include "framework/files/Volume.h"

namespace movarn::import {

FolderClimb::FolderClimb(const fw::FileReference& start)
    : m_path(start.path)
{
    const std::optional<fw::VolumeEntry> volume = fw::volume_holding(m_path);
    m_volume_root = volume ? volume->mount_point : "/";
}

std::string FolderClimb::name() const
{
    if (at_volume_root()) {
        if (const std::optional<std::string> volume = fw::volume_name_at(m_path))
            return *volume;
    }
    return fw::FolderItem(m_path).Name();
}

bool FolderClimb::at_volume_root() const
{
    return m_path == m_volume_root || m_path == "/" || m_path.empty();
}

bool FolderClimb::is(const fw::FileReference& folder) const
{
    if (!folder)
        return false;
    const fw::FileReference here = fw::FileReference::of(fw::FolderItem(m_path));
    return here && here.device == folder.device && here.inode == folder.inode;
}

bool FolderClimb::up()
{
    if (at_volume_root())
        return false;
    const std::size_t slash = m_path.rfind('/');
    m_path = slash == 0 || slash == std::string::npos ? "/" : m_path.substr(0, slash);
    return true;
}

}
