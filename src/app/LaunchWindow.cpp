#include "app/LaunchWindow.h"

#include "app/AppState.h"
#include "app/LegacyFolders.h"
#include "app/MainWindowAccess.h"
#include "app/VersionGate.h"
#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/locale/Locale.h"
#include "import/results/ResultsCoordinator.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "store/ImportServices.h"
#include "store/MessageServices.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/LocaleDateFormat.h"
#include "util/SystemChecks.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace movarn::app {

namespace {

constexpr std::int32_t kOffScreenTop = -1000000;

// The Arrange items carry their sort type, the rating items their rating.
void tag_menu_items()
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    const std::pair<const ui::Item&, std::int32_t> tags[] = {
        { bar.ArrangeMoviesbyAlbum, 10 },
        { bar.ArrangeMoviesByAuthor, 9 },
        { bar.ArrangeMoviesbyDateCreated, 14 },
        { bar.ArrangeMoviesbyDimensions, 1 },
        { bar.ArrangeMoviesbyFileName, 2 },
        { bar.ArrangeMoviesbyFileSize, 3 },
        { bar.ArrangeMoviesbyFilePath, 16 },
        { bar.ArrangeMoviesbyFormat, 13 },
        { bar.ArrangeMoviesbyGenre, 11 },
        { bar.ArrangeMoviesbyImportDate, 7 },
        { bar.ArrangeMoviesbyNotes, 8 },
        { bar.ArrangeMoviesbyPlayCount, 12 },
        { bar.ArrangeMoviesByLastPlayed, 20 },
        { bar.ArrangeMoviesbyPlayTime, 4 },
        { bar.ArrangeMoviesbyRating, 5 },
        { bar.ArrangeMoviesByKeywords, 18 },
        { bar.RatingNoRating, 0 },
        { bar.Rating1Star, 1 },
        { bar.Rating2Stars, 2 },
        { bar.Rating3Stars, 3 },
        { bar.Rating4Stars, 4 },
        { bar.Rating5Stars, 5 },
    };
    for (const auto& [item, tag] : tags)
        item->tag = tag;
}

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

    import_bridge = std::make_shared<ImportBridge>(ImportManager1);
    running_imports = std::make_shared<import::RunningImports>(ImportManager1);
    fw::ProgramContext& context = fw::program_context();
    context.install<import::ResultsCoordinator>(import_bridge);
    context.install<store::ImportServices>(running_imports);
    context.install<ui::ImportEngine>(import_bridge);
    context.install<ui::OverlayTasks>(import_bridge);
}

LaunchWindow::~LaunchWindow()
{
    fw::ProgramContext& context = fw::program_context();
    context.uninstall<import::ResultsCoordinator>(import_bridge.get());
    context.uninstall<store::ImportServices>(running_imports.get());
    context.uninstall<ui::ImportEngine>(import_bridge.get());
    context.uninstall<ui::OverlayTasks>(import_bridge.get());
}

void LaunchWindow::Event_Open()
{
    SetTop(kOffScreenTop);
    Hide();
    ui::carbon_menu_bar().initialize();
    tag_menu_items();
    WindowManager::set_initial_menu_state();
}

void LaunchWindow::Event_Activate()
{
    // While this window is the active one, no window's menu delegate is
    // asked about the menus.
    ui::carbon_menu_bar().setDelegate(nullptr);
}

void LaunchWindow::process_update_files(bool from_import)
{
    import_bridge->process_update_files(from_import);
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
        WindowManager::set_initial_menu_state();
        store::messages().ShowMessage("need quicktime 7", "");
        return false;
    }
    Variables::read_locale_date_format(fw::Locale::system());
    Variables::state().VersionNumber = 0;
    rename_legacy_folders(core::program_folder(), Variables::MoviesFolder());
    const SettingsVersion found = settings_version(core::program_folder());
    if (settings_too_new(found)) {
        WindowManager::set_initial_menu_state();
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
