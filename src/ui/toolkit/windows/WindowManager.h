#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace fw {
class Window;
}

// Keeps track of the program's secondary windows and acts on all open ones
// at once: hides them before a crash report, shows or hides their menu bar
// with the main window's, finds the screen that holds a window and prepares
// a secondary window as it opens.
//
// Each window keeps its open flag here (set in its Open, cleared in its
// Close; the main window's, the preferences window's and the private
// locations popout's are kept elsewhere) and registers, at its place in the
// visiting orders, how to reach its open instance and its menu bar. The
// routines reach only open instances: none is ever made on their way.
namespace movarn::WindowManager {

// The windows the routines visit; their visiting orders are fixed in
// WindowManager.cpp.
enum class Managed : std::size_t {
    MainWindow,
    AboutWindow,
    ErrorWindow,
    BadRuleWindow,
    SmartWindow,
    SoftwareUpdateWindow,
    FileErrorWindow,
    SwitchToLibraryWindow,
    ChooseLibraryWindow,
    CurrentlySharingMoviesWindow,
    CopyLibraryWindow,
    ImportWindow,
    AddWebMovieWindow,
    PasswordWindow,
    DeleteLibraryWindow,
    ExportWindow,
    PrivatePopout,
    PrefsWindow,
    DragWindow,
    Count
};

// How the routines reach one kind of window.
struct Registration {
    // The open instance, or nullptr; must never make one.
    std::function<fw::Window*()> instance {};
    // Shows or hides the window's menu bar; empty for a window without one.
    std::function<void(bool shown)> set_menu_bar_shown {};
    // The window's open flag, for a window that keeps it elsewhere; empty
    // to read the flag kept here (or the main window's and preferences
    // window's flags of the program state).
    std::function<bool()> is_open {};
};

// The module's globals, one instance in the program context.
struct State {
    // The menu bar is shown on the program's windows.
    bool MenuBarShown { true };

    bool AboutWindow_open { false };
    bool AddWebMovieWindow_open { false };
    bool BadRuleWindow_open { false };
    bool ChooseLibraryWindow_open { false };
    bool CopyLibraryWindow_open { false };
    bool CurrentlySharingMoviesWindow_open { false };
    // What the currently-sharing warning does when the user goes on: 0 quit,
    // 1 switch to the library and open the documents, 2 switch to it.
    int CurrentlySharingMoviesWindow_type { 0 };
    int CurrentlySharingMoviesWindow_library_index { 0 };
    bool DeleteLibraryWindow_open { false };
    bool DragWindow_open { false };
    bool ErrorWindow_open { false };
    bool ExportWindow_open { false };
    bool FileErrorWindow_open { false };
    bool FullScreenWindow_open { false };
    bool ImportWindow_open { false };
    bool PasswordWindow_open { false };
    bool RenameWindow_open { false };
    bool RequirePasswordWindow_open { false };
    bool SmartWindow_open { false };
    bool SoftwareUpdateWindow_open { false };
    bool SwitchToLibraryWindow_open { false };

    std::array<Registration, static_cast<std::size_t>(Managed::Count)> windows;
};

[[nodiscard]] State& state();

// A window's way in; a later registration of the same kind replaces it.
void register_window(Managed kind, Registration registration);
// The open instance of a registered window, or nullptr.
[[nodiscard]] fw::Window* open_window(Managed kind);

// Gives the menu bar its start-up state: the default view, arrangement,
// shown names, times and ratings, size, speed and library checked, the
// other Show items hidden, and the plain keys of Play shown in parentheses.
// The preferences loaded afterwards set them again.
void set_initial_menu_state();

// Hides every open window (not closing it), the main window whenever it
// exists, then the preferences window. Used before the crash report.
void CloseAllOpenWindows();

// Shows (hides) the menu bar of every open window and records it in
// MenuBarShown.
void ShowMenuBar();
void HideMenuBar();

// The index of the first screen whose whole area overlaps the window
// (touching edges count), or -1 when none does.
[[nodiscard]] int screen_for_window(const fw::Window& window);

// The Window menu's Float on Top command: it does nothing.
void FloatOnTop();

// The first step of every secondary window's Open: without a parent, the
// main window is the parent while it is open; the window takes the menu bar
// visibility of its parent and belongs to it on the desktop.
void OpenSecondaryWindow(fw::Window& window, fw::Window* parent = nullptr);

}
