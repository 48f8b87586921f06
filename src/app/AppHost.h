#pragma once

#include "util/ApplicationHost.h"

namespace movarn::app {

class App;

// What the shared helpers and the layers above them ask of the application:
// the crash flag and quitting are the application object's, beeps the
// desktop's, and the window questions go to the main window.
class AppHost final : public Variables::ApplicationHost {
public:
    explicit AppHost(App& app) : m_app(app) { }

    bool noDialogsOpen() override;
    void close_preview_controls() override;
    void close_preview() override;
    void show_menu_bar() override;
    bool player_showing() override;
    void GoToList() override;
    bool crashing() override;
    // Asks every window to close, newest first; the loop ends once all have.
    void Quit(int code) override;
    void Beep() override;

private:
    App& m_app;
};

}
