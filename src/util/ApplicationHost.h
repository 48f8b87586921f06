#pragma once

#include "framework/gui/Color.h"
#include "framework/gui/Picture.h"

// What the shared helpers ask of the application and its windows, which
// are built on top of them. The start-up installs the real host; until then
// a host that does nothing answers (no window open, nothing to close).
namespace movarn::Variables {

class ApplicationHost {
public:
    virtual ~ApplicationHost() = default;

    // The main window is free for a new sheet: its close box is available
    // and its overlay panel fully transparent.
    [[nodiscard]] virtual bool noDialogsOpen() = 0;

    // The separate player window and its floating controls.
    virtual void close_preview_controls() = 0;
    virtual void close_preview() = 0;
    virtual void show_menu_bar() = 0;

    // The main window shows its built-in player (its back button is
    // visible); GoToList stops playback and returns it to the browser.
    [[nodiscard]] virtual bool player_showing() = 0;
    virtual void GoToList() = 0;

    // The player's background colour, and the artwork whose shape the
    // missing cover takes (nil until the artwork exists).
    [[nodiscard]] virtual fw::Color PLAYBACK_COLOR() = 0;
    [[nodiscard]] virtual fw::Picture FrontRowMissingCoverMask() = 0;

    virtual void Quit(int code) = 0;
    virtual void Beep() = 0;
};

// The installed host, or the one that does nothing.
[[nodiscard]] ApplicationHost& application_host();
// Installs a host (not owned; it must outlive its use) and answers the one
// it replaces; nullptr puts back the host that does nothing.
ApplicationHost* set_application_host(ApplicationHost* host);

}
