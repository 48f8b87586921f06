#pragma once

namespace movarn::ui {

class MainWindow;

// What the main window's start-up asks of later parts of the program: the
// window's and the application's desktop event listeners, and the sidebar's
// contextual menus. Until they are installed these do nothing.
class StartServices {
public:
    virtual ~StartServices() = default;

    // Starts listening to the window's collapse, expand, bounds and mouse
    // events for the window's lifetime.
    virtual void listen_window_events(MainWindow& /*window*/) {}
    // Reads the desktop's appearance settings and starts listening to the
    // application's volume, dock menu, command and activation events.
    virtual void listen_application_events(MainWindow& /*window*/) {}
    // Builds the sidebar's contextual menu and the sharing popup's items.
    virtual void LoadContextualMenus(MainWindow& /*window*/) {}
};

// The installed start services.
[[nodiscard]] StartServices& start_services();

}
