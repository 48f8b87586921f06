#include "ui/artwork/ResourceFile.h"

namespace movarn::artwork {

void ResourceFile::add_picture(int id, PictureMaker make)
{
    m_pictures[id] = std::move(make);
}

void ResourceFile::add_cursor(int id, CursorMaker make)
{
    m_cursors[id] = std::move(make);
}

fw::Picture ResourceFile::GetPicture(int id) const
{
    const auto found = m_pictures.find(id);
    return found == m_pictures.end() ? fw::Picture() : found->second();
}

std::optional<fw::MouseCursor> ResourceFile::GetCursor(int id) const
{
    const auto found = m_cursors.find(id);
    if (found == m_cursors.end())
        return std::nullopt;
    return found->second();
}

bool ResourceFile::contains(ResourceType type, int id) const
{
    return type == ResourceType::Picture ? m_pictures.contains(id) : m_cursors.contains(id);
}

}
