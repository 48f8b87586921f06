#include "ui/artwork/Catalogue.h"

#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Graphics.h"
#include "ui/artwork/StandInArt.h"

#include <string>

namespace movarn::artwork {

namespace {

std::string described(const PictureEntry& entry)
{
    return std::string(entry.name) + " (picture " + std::to_string(entry.id) + ")";
}

}

Catalogue::Catalogue()
    : Catalogue(stand_in_resources())
{
}

Catalogue::Catalogue(std::shared_ptr<const ResourceFile> resources)
    : m_resources(std::move(resources))
    , m_pictures(picture_entries().size())
    , m_cursors(cursor_entries().size())
{
}

void Catalogue::SetResourceFile(std::shared_ptr<const ResourceFile> resources)
{
    m_resources = std::move(resources);
}

const ResourceFile& Catalogue::resources() const
{
    if (!m_resources)
        throw fw::NilObjectException("no resource file for the artwork");
    return *m_resources;
}

fw::Picture Catalogue::picture(PictureName name)
{
    fw::Picture& slot = m_pictures[static_cast<std::size_t>(name)];
    if (slot)
        return slot;
    const PictureEntry& wanted = entry(name);
    slot = resources().GetPicture(wanted.id);
    switch (wanted.shape) {
    case Shape::Plain:
        break;
    case Shape::WhiteTransparent:
        if (!slot)
            throw fw::NilObjectException("missing " + described(wanted));
        slot.SetTransparent(true);
        break;
    case Shape::Masked: {
        const fw::Picture mask = picture(*wanted.mask);
        if (mask) {
            if (!slot)
                throw fw::NilObjectException("missing " + described(wanted));
            slot.Mask().Graphics().DrawPicture(mask, 0, 0);
        }
        break;
    }
    }
    return slot;
}

fw::MouseCursor Catalogue::cursor(CursorName name)
{
    std::optional<fw::MouseCursor>& slot = m_cursors[static_cast<std::size_t>(name)];
    if (!slot)
        slot = resources().GetCursor(entry(name).id);
    return slot.value_or(fw::MouseCursor());
}

Catalogue& catalogue()
{
    return fw::program_context().state<Catalogue>();
}

}
