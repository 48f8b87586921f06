#pragma once

#include <cstdint>
#include <string_view>

namespace fw {
class Window;
}

// The program's thin calls into the desktop for windows, the program's place
// in front, the menu bar's height, the system version and attention
// requests. What the original system did with creator codes and process
// serial numbers has no counterpart here and is not offered.
namespace movarn::CarbonDeclares {

// Minimises the window (true) or restores it (false).
void SetWindowCollapsed(fw::Window& window, bool collapse);
[[nodiscard]] bool GetWindowCollapsed(const fw::Window& window);
// Shows or hides the window's minimise button in its title bar.
void SetWindowCollapseWidget(fw::Window& window, bool show);

// Gives the window its new content size at once, keeping the anchor where
// it is: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right corner; 4
// the top edge, 5 the left edge, 6 the bottom edge, 7 the right edge, each
// centred along the edge; any other anchor keeps the top-left corner. A
// centred edge moves by half the change, rounded to a whole pixel; then
// the window is redrawn.
void SmoothResize(fw::Window& window, std::int32_t width, std::int32_t height, std::int32_t anchor);

// Whether one of the program's windows is the active one.
[[nodiscard]] bool GetIsAppFrontmost();
// Raises the program's visible windows, oldest first; hidden and minimised
// ones stay as they are.
void BringAllWindowsToFront();

// The band that the desktop's panels take at the top of the main screen;
// the program's menu bar lives in its windows.
[[nodiscard]] std::int32_t GetMenuBarHeight();

// The system is far newer than the one this asks about.
[[nodiscard]] constexpr bool IsTiger_or_older() { return false; }

// Asks the desktop to draw the user's attention to the program; while a
// request stands a new one does nothing (the message is not shown: the
// desktop marks the program only). NotifyStop lets the next request through.
void NotifyStart(std::string_view message);
void NotifyStop();

}
