#pragma once

#include <cstdint>

namespace movarn::store {

// What the library store asks of the sidebar list control besides what the
// data model asks (model/SidebarServices.h): its focus and its count of
// shared playlists. The control installs itself in the program context
// while it exists.
class SidebarServices {
public:
    virtual ~SidebarServices() = default;

    // How many rows from getNumberOfDefaultPlaylists on form the section of
    // shared playlists.
    [[nodiscard]] virtual std::int32_t num_shared_playlists() const { return 0; }
    virtual void Setnum_shared_playlists(std::int32_t /*count*/) { }
    // The sidebar takes the keyboard focus back whenever the window is activated.
    virtual void SetshouldHaveFocus(bool /*should*/) { }
};

// The implementation in the program context.
[[nodiscard]] SidebarServices& sidebar();

}
