#include "model/fakes/FakeSidebarArtwork.h"

namespace movarn::test {

std::shared_ptr<fw::Picture> FakeSidebarArtwork::icon(const std::string& name)
{
    // A pointer that owns nothing: the fake has no pictures to give.
    return std::shared_ptr<fw::Picture>(std::shared_ptr<void>(), reinterpret_cast<fw::Picture*>(&m_icons[name]));
}

std::string FakeSidebarArtwork::name_of(const std::shared_ptr<fw::Picture>& picture) const
{
    for (const auto& [name, stand_in] : m_icons) {
        if (picture.get() == reinterpret_cast<const fw::Picture*>(&stand_in))
            return name;
    }
    return {};
}

}
