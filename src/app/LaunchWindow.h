#pragma once

#include "app/ImportBridge.h"
#include "framework/gui/Window.h"
#include "framework/runtime/Timer.h"
#include "import/coordinator/ImportManager.h"
#include "import/coordinator/RunningImports.h"

#include <cstdint>
#include <memory>

namespace movarn::app {

// The hidden start-up window, alive for the whole run and never seen (it
// is moved far above the screens and hidden as it opens). Its load timer
// fires at every pass of the loop; the second action runs the start-up
// checks and opens the main window, or shows why it cannot, and switches
// the timer off. It keeps the import coordinator for the run.
class LaunchWindow final : public fw::Window {
public:
    LaunchWindow();
    ~LaunchWindow() override;

    import::ImportManager ImportManager1;

    // Applies the import and update results that wait for the current
    // library (false: results of an earlier run, applied as it loads).
    void process_update_files(bool from_import);

protected:
    // Out of sight; the menu bar made and its items tagged.
    void Event_Open() override;
    void Event_Activate() override;

private:
    void LoadTimer_Action();
    // The checks of the second action; false when the program stops on a
    // message.
    bool run_start_up_checks();
    void fit_to_the_largest_screen();

    // Load-timer actions seen; back to 0 once the checks have run.
    std::int32_t launch { 0 };
    fw::Timer LoadTimer;
    std::shared_ptr<ImportBridge> import_bridge;
    std::shared_ptr<import::RunningImports> running_imports;
};

// The start-up window: the open one, or a new one (whose opening runs now).
// Needs the DesktopApplication, which keeps the window.
LaunchWindow& launch_window();

}
