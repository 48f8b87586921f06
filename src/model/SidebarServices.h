#pragma once

#include <cstdint>

namespace movarn::model {

// What the data model asks of the sidebar list control ("ListBox1"): its
// selected and previous rows and its cached counts. The control installs
// itself in the program context while it exists; until then no row is
// selected and nothing is cached.
class SidebarServices {
public:
    virtual ~SidebarServices() = default;

    // Position in MovieData of the selected row, -1 for none.
    [[nodiscard]] virtual std::int32_t listIndex() const { return -1; }
    // Selects the row, raising the control's Change when it is another row.
    virtual void setListIndex(std::int32_t /*row*/) { }
    [[nodiscard]] virtual std::int32_t PrevIndex() const { return -1; }
    virtual void SetPrevIndex(std::int32_t /*row*/) { }
    [[nodiscard]] virtual std::int32_t curIndex() const { return -1; }
    virtual void SetcurIndex(std::int32_t /*row*/) { }
    // Forgets every row's cached indentation and child count.
    virtual void reload() { }
    // How many of the rows that descend from the row are shown.
    [[nodiscard]] virtual std::int32_t numberOfVisibleChildren(std::int32_t /*row*/) { return 0; }
};

// The implementation in the program context.
[[nodiscard]] SidebarServices& sidebar();

}
