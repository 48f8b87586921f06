#pragma once

#include "model/SidebarServices.h"
#include "store/SidebarServices.h"

namespace movarn::ui {

class MainSidebar;

// What the data model and the library store ask of the sidebar, answered
// by the sidebar list it belongs to.
class MainSidebarServices final : public model::SidebarServices, public store::SidebarServices {
public:
    explicit MainSidebarServices(MainSidebar& sidebar)
        : m_sidebar(sidebar)
    {
    }

    [[nodiscard]] std::int32_t listIndex() const override;
    void setListIndex(std::int32_t row) override;
    [[nodiscard]] std::int32_t PrevIndex() const override;
    void SetPrevIndex(std::int32_t row) override;
    [[nodiscard]] std::int32_t curIndex() const override;
    void SetcurIndex(std::int32_t row) override;
    void reload() override;
    [[nodiscard]] std::int32_t numberOfVisibleChildren(std::int32_t row) override;

    [[nodiscard]] std::int32_t num_shared_playlists() const override;
    void Setnum_shared_playlists(std::int32_t count) override;
    void SetshouldHaveFocus(bool should) override;

private:
    MainSidebar& m_sidebar;
};

}
