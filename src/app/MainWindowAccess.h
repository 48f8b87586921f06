#pragma once

namespace fw {
class Window;
}

namespace movarn::app {

// The main window as the start-up and the application object reach it,
// and the questions of the shared helpers that it answers (see
// util/ApplicationHost.h). The main window's code installs its own in the
// program context; until then there is no main window.
class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    // Gets the main window's single instance, which makes it when there is
    // none yet (its whole opening sequence runs), and shows it.
    virtual void open_and_show() { }
    // The main window when it has been made; never makes it.
    [[nodiscard]] virtual fw::Window* existing() { return nullptr; }

    [[nodiscard]] virtual bool noDialogsOpen() { return true; }
    virtual void close_preview_controls() { }
    virtual void close_preview() { }
    virtual void show_menu_bar() { }
    [[nodiscard]] virtual bool player_showing() { return false; }
    virtual void GoToList() { }
};

// The implementation in the program context.
[[nodiscard]] MainWindowAccess& main_window_access();

}
