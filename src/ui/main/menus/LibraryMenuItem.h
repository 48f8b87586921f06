#pragma once

#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace movarn::ui {

// One library's item of the Library submenu: the library's position in
// Variables::state().LibraryData and whether its folders were found when
// the submenu was built (kept for the switch; it changes nothing shown).
class LibraryMenuItem final : public CarbonMenuItem {
public:
    LibraryMenuItem(std::shared_ptr<fw::Menu> parent_menu, std::string_view command, bool found, bool marked,
        std::int32_t library_index);

    // Switches to the library at index as a choice from the menu does:
    // refused with a beep while an import runs.
    static void test_switch_to_library(std::int32_t index);

    bool found;
    std::int32_t library_index;
};

}
