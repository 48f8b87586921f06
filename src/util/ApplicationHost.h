#pragma once

// What the shared helpers and the layers above them ask of the application
// and its windows, which are built on top of them. The start-up installs
// the application's implementation in the program context; until then the
// answers below hold (no window open, nothing to close, nothing failing).
namespace movarn::Variables {

class ApplicationHost {
public:
    virtual ~ApplicationHost() = default;

    // The main window is free for a new sheet: its close box is available
    // and its overlay panel fully transparent.
    [[nodiscard]] virtual bool noDialogsOpen() { return true; }

    // The separate player window and its floating controls.
    virtual void close_preview_controls() { }
    virtual void close_preview() { }
    virtual void show_menu_bar() { }

    // The main window shows its built-in player (its back button is
    // visible); GoToList stops playback and returns it to the browser.
    [[nodiscard]] virtual bool player_showing() { return false; }
    virtual void GoToList() { }

    // The program is reporting an unhandled failure: nothing is saved then.
    [[nodiscard]] virtual bool crashing() { return false; }

    virtual void Quit(int /*code*/) { }
    virtual void Beep() { }
};

// The implementation in the program context.
[[nodiscard]] ApplicationHost& application_host();

}
