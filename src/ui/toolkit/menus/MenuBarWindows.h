#pragma once

#include <memory>
#include <vector>

namespace movarn::ui {

class CarbonMenuItem;

// What the menu bar asks of the windows built above it. Every call does
// nothing until the main window installs itself in the program context.
class MenuBarWindows {
public:
    virtual ~MenuBarWindows() = default;

    // The main window's items of the Library submenu, one per library, in
    // menu order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<CarbonMenuItem>> library_items() { return {}; }
    // An entry of the Switch To submenu was chosen (position from 1).
    virtual void SwitchToMovieMenu_Action(int /*position*/) { }
    // An entry of the Export submenu was chosen (position from 1,
    // separators counted).
    virtual void MenuConvert(int /*position*/) { }
    // A menu closed while the main window is open: starts the main window's
    // redraw timer, which redraws the window once.
    virtual void redraw_main_window() { }
};

}
