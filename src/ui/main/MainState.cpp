#include "ui/main/MainState.h"

#include "framework/base/ProgramContext.h"
#include "ui/main/MainWindow.h"

namespace movarn::ui {

MainState& main_state()
{
    return fw::program_context().state<MainState>();
}

}

namespace movarn {

ui::MainWindow& MainWindow()
{
    std::weak_ptr<ui::MainWindow>& registered = ui::main_state().registered;
    if (auto open = registered.lock(); open && !open->is_closed())
        return *open;
    // Registered only once made and opened: a window whose creation failed
    // is never the main window.
    auto made = fw::make_window<ui::MainWindow>(ui::MainWindow::Role::program);
    registered = made;
    return *made;
}

}
