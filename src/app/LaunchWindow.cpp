#include "app/LaunchWindow.h"

#include "app/AppState.h"
#include "app/LegacyFolders.h"
#include "app/MainWindowAccess.h"
#include "app/VersionGate.h"
#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/locale/Locale.h"
#include "framework/runtime/CriticalSection.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "store/MessageServices.h"
#include "store/library_store/LibraryFolders.h"
#include "util/LocaleDateFormat.h"
#include "util/SystemChecks.h"

#include <algorithm>
#include <memory>

namespace movarn::app {

namespace {

constexpr std::int32_t kOffScreenTop = -1000000;

}

LaunchWindow::LaunchWindow()
{
    SetTitle("Movarn Helper");
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetBounds(Left(), Top(), 100, 100);
    SetResizable(false);
    SetBackColor({ 255, 255, 255 });
    LoadTimer.SetPeriod(0);
    LoadTimer.Action = [this] { LoadTimer_Action(); };
    LoadTimer.SetMode(fw::TimerMode::Multiple);
}

void LaunchWindow::Event_Open()
{
    SetTop(kOffScreenTop);
    Hide();
}

void LaunchWindow::LoadTimer_Action()
{
    if (++launch != 2)
        return;
    LoadTimer.SetMode(fw::TimerMode::Off);
    fit_to_the_largest_screen();
    launch = 0;
    if (!run_start_up_checks())
        return;
    library::LoadMovieFormats();
    main_window_access().open_and_show();
}

void LaunchWindow::fit_to_the_largest_screen()
{
    int width = 0;
    int height = 0;
    for (int i = fw::ScreenCount() - 1; i >= 0; --i) {
        const fw::ScreenInfo screen = fw::Screen(i);
        width = std::max(width, screen.Width);
        height = std::max(height, screen.Height);
    }
    SetBounds(Left(), Top(), width, height);
}

bool LaunchWindow::run_start_up_checks()
{
    if (Variables::CheckQuickTimeObsoleted()) {
        store::messages().ShowMessage("need quicktime 7", "");
        return false;
    }
    Variables::read_locale_date_format(fw::Locale::system());
    Variables::state().VersionNumber = 0;
    state().MovieDatabase_mutex = std::make_shared<fw::CriticalSection>();
    rename_legacy_folders(core::program_folder(), Variables::MoviesFolder());
    const SettingsVersion found = settings_version(core::program_folder());
    if (settings_too_new(found)) {
        store::messages().ShowMessage("minimum version", found.text);
        return false;
    }
    return true;
}

LaunchWindow& launch_window()
{
    const auto* application = fw::DesktopApplication::current();
    if (!application)
        throw fw::NilObjectException("no application object to keep the start-up window");
    for (const auto& window : application->windows()) {
        if (auto* found = dynamic_cast<LaunchWindow*>(window.get()))
            return *found;
    }
    return *fw::make_window<LaunchWindow>();
}

}
