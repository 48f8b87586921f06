#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The order of the "Play With" menus: the menu bar's submenu and the one in
// the contextual menu for selected videos show the same list. The chosen
// playback application stands first, above the separator, with Return as
// its shortcut; the others keep the order in which the list was built.
namespace movarn::Variables {

struct OpenWithMenuItem {
    std::uint32_t commandID { 0 };   // the command of the menu item
    std::string programName;         // empty for the separator entry
    std::string application_id;      // the desktop's application, empty for none
    std::string icon_name;           // a theme icon name, empty for none
    std::string text;                // the menu text
    // The shortcut text the menu shows: "(return)" (drawn, not bound),
    // "shift-command-1" to "shift-command-9", "shift-command-0", or empty.
    std::string keyboardShortcut;
};

// The entries themselves are helpers().OpenWithMenuItems (util/HelperState.h).

// The two menus that show the entries; they rebuild themselves from the
// list when told that it changed. The contextual menu's item k carries
// 100 + k. The menu bar installs them in the program context; until then
// nothing is told.
class OpenWithMenus {
public:
    virtual ~OpenWithMenus() = default;
    virtual void open_with_items_changed() { }
};

// Puts back the entry an earlier call moved up, moves the entry whose
// program is name (letter case not considered) to the top, gives every
// entry the shortcut of its place and tells the menus. A name that no entry
// carries leaves the list as built.
void MakeDefaultApp(std::string_view name);

// The shortcut of a place in the list (from 0).
[[nodiscard]] std::string open_with_shortcut(std::size_t place);

}
