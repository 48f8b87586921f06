#include "ui/main/MainWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/MessageServices.h"
#include "store/Settings.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/OpenCloseServices.h"
#include "util/OpenWithOrder.h"
#include "util/SystemChecks.h"

#include <string_view>

namespace movarn::ui {

// The window's opening: built off screen in one pass, then brought into
// view by OpenTimer a few passes of the loop later.

namespace {

constexpr int kParkedTop = -1000000;
constexpr double kSharingMinimumVersion = 6.0;

bool holds_no_video(const std::shared_ptr<model::MovieDatabase>& row)
{
    return !row || row->itemNums.empty();
}

// A first run: no preferences were read, one library, nothing in it or in
// its Trash.
bool is_first_run(bool prefs_exist)
{
    const Variables::State& globals = Variables::state();
    return !prefs_exist && !globals.MovieData.empty() && holds_no_video(globals.MovieData.front())
        && holds_no_video(globals.MovieData.back()) && globals.LibraryData.size() == 1;
}

}

OpenCloseServices& open_close_services()
{
    return fw::program_context().service<OpenCloseServices>();
}

void MainWindow::Event_Open()
{
    if (m_role == Role::examined)
        return;
    auto& browser = state.browser;
    browser.MainCanvas_can_update = 1;
    SetTop(kParkedTop);
    auto& drop_area = control_as<fw::Control>("AcceptDropCanvas");
    drop_area.SetBounds(-10, -10, Width() + 20, Height() + 20);
    Variables::state().SharingMinimumVersion = kSharingMinimumVersion;
    if (Variables::IsYosemiteOrNewer(true))
        control_as<fw::Control>("WindowFullScreen").SetVisible(false);
    state.activity.WindowActivated = true;
    Variables::state().MainWindow_launching = true;

    Variables::CreateDirectories(true);
    BeginProgram();
    LoadLibraryData();
    open_close_services().LoadSearchBar(*this);
    LoadPreferences();
    open_close_services().CreateOpenWithMenu();
    LoadPart1();

    auto& sidebar = control_as<MainSidebar>("ListBox1");
    sidebar.SetFocus();
    sidebar.transitioning = -1;
    SetMinimumSize(620, MinHeight());
    apply_help_tag_rule();
    LoadPart2();
    open_window_services();
    if (!state.activity.PrefsExist)
        SavePreferences();
    take_file_drops();
    if (Variables::state().ViewType != 1)
        UpdateBigSmallCanvas();
    Variables::state().MainWindow_launched = true;
    release_browser_redraw();
    open_close_services().TestCheckForNewSW();
    open_close_services().UpdateSharingConnection();
    open_close_services().CopyPastaManager_Constructor();
    SetResizable(false);
    if (!state.full_screen.FullScreenMode)
        SetResizable(true);
    open_close_services().HIDRemote_start();
}

// The services the loaded window takes: export settings, contextual menus,
// the player chosen for playback first in Open With, dragging.
void MainWindow::open_window_services()
{
    OpenCloseServices& services = open_close_services();
    services.LoadExportSettings();
    services.LoadContextualMenus2(*this);
    Variables::MakeDefaultApp(Variables::settings().SelectedProgramForPlayback);
    services.attach_drag_tracker(*this);
    services.attach_drag_receiver(*this);
}

void MainWindow::OpenTimer_Action()
{
    if (m_role == Role::examined)
        return;
    auto& timer = member_as<fw::Timer>("OpenTimer");
    auto& activity = state.activity;
    activity.open_time += 1;
    if (activity.open_time == 3) {
        SetTop(activity.open_saved_top);
        timer.SetMode(fw::TimerMode::Off);
        if (state.full_screen.FullScreenMode) {
            SetOpacity(1.0);
            state.full_screen.FullScreenMode = false;
            MenuFullScreen();
            state.full_screen.ZoomStartTime = fw::Microseconds() / 1'000'000 - 1000;
        }
        if (open_close_services().documents_waiting()) {
            timer.SetMode(fw::TimerMode::Multiple);
        } else if (is_first_run(activity.PrefsExist)) {
            control_as<fw::Control>("MainCanvas").SetFocus();
            activity.open_time = 4;
            timer.SetMode(fw::TimerMode::Multiple);
        }
    } else if (activity.open_time == 4) {
        if (member_as<fw::Timer>("ZoomTimer").Mode() != fw::TimerMode::Off) {
            activity.open_time -= 1;
            return;
        }
        timer.SetMode(fw::TimerMode::Off);
        if (open_close_services().documents_waiting())
            open_close_services().hand_over_documents();
    } else if (activity.open_time == 5) {
        timer.SetMode(fw::TimerMode::Off);
        store::messages().ShowMessage("welcome", "");
    }
}

}
