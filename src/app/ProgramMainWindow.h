#pragma once

#include "app/MainWindowAccess.h"
#include "ui/main/startup/OpenCloseServices.h"

namespace movarn::app {

// The program's main window as the start-up and the application object
// reach it: made, once, by the main window's accessor, which runs its
// whole opening sequence.
class ProgramMainWindow final : public MainWindowAccess {
public:
    void open_and_show() override;
    [[nodiscard]] fw::Window* existing() override;
    [[nodiscard]] bool noDialogsOpen() override;
};

// What the main window's opening and closing ask of the start-up: the
// results waiting for the loaded library (the start-up window's import
// coordinator) and the files given to the program before the window was
// ready (OpenDocument_LibraryClass).
class StartupOpenCloseServices final : public ui::OpenCloseServices {
public:
    void process_update_files() override;
    [[nodiscard]] bool documents_waiting() override;
    void hand_over_documents() override;
};

}
