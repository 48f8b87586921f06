#pragma once

#include "store/SidebarServices.h"

namespace movarn::test {

// The sidebar's count of shared playlists and its focus wish, as plain values.
class FakeStoreSidebar final : public store::SidebarServices {
public:
    std::int32_t num_shared_playlists() const override { return shared_playlists; }
    void Setnum_shared_playlists(std::int32_t count) override { shared_playlists = count; }
    void SetshouldHaveFocus(bool should) override { should_have_focus = should; }

    std::int32_t shared_playlists { 0 };
    bool should_have_focus { false };
};

}
