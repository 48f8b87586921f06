#pragma once

#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <span>
#include <string_view>

namespace movarn::ui {

namespace catalogue_flag {
inline constexpr unsigned checkable = 1;     // takes a check mark
inline constexpr unsigned radio = 2;         // one of a family of which one is marked
inline constexpr unsigned hidden = 4;        // bound but not shown
inline constexpr unsigned display_only = 8;  // shows its key; a window handles the key
inline constexpr unsigned own = 16;          // this system's own, not an item global
}

// One line of the menu bar: an item (or a separator, text "-") in the menu
// named by its path of titles ("File", "File/New"). An item with a
// submenu path holds that submenu, whose lines name it as their menu.
struct CatalogueRow {
    std::string_view menu;
    Item CarbonMenuBar::*global;   // nullptr for separators
    std::string_view name;         // the global's name
    std::string_view code;         // four characters, case matters
    std::string_view text;
    std::string_view shortcut;     // in the shortcut grammar
    std::string_view linux_key;    // replaces the shortcut's key on this system
    unsigned flags;
    std::string_view submenu;
};

// Every line of the menu bar, menu by menu, in the order shown.
[[nodiscard]] std::span<const CatalogueRow> menu_catalogue();

}
