#include "app/ProgramMainWindow.h"

#include "app/LaunchWindow.h"
#include "app/OpenDocument_LibraryClass.h"
#include "ui/main/MainState.h"
#include "ui/main/MainWindow.h"

#include <utility>
#include <vector>

namespace movarn::app {

void ProgramMainWindow::open_and_show()
{
    movarn::MainWindow().Show();
}

fw::Window* ProgramMainWindow::existing()
{
    const auto window = ui::main_state().registered.lock();
    return window && !window->is_closed() ? window.get() : nullptr;
}

bool ProgramMainWindow::noDialogsOpen()
{
    const auto window = ui::main_state().registered.lock();
    return !window || window->is_closed() || window->noDialogsOpen();
}

void StartupOpenCloseServices::process_update_files()
{
    launch_window().process_update_files(false);
}

bool StartupOpenCloseServices::documents_waiting()
{
    return !opened_documents().items.empty();
}

void StartupOpenCloseServices::hand_over_documents()
{
    OpenDocument_LibraryClass& documents = opened_documents();
    const std::vector<fw::FolderItem> taken = std::exchange(documents.items, {});
    documents.open_from_finder(taken);
}

}
