#include "ui/main/MainWindow.h"

#include "framework/gui/Desktop.h"
#include "sharing/MovarnMessenger.h"
#include "sharing/MovieDownloader.h"
#include "store/ImportServices.h"
#include "store/Settings.h"
#include "ui/main/adding/ImportWindow.h"
#include "ui/main/startup/OpenCloseServices.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

#include <array>

namespace movarn::ui {

// Closing the main window quits the program and quitting closes it: every
// way there (the window's own close button, the desktop's, Window > Close,
// Quit, a termination signal, the end of the session) asks the close
// request first, and the close runs the quit sequence once.

namespace {

void close_prefs_window()
{
    if (!Variables::helpers().PrefsWinOpen)
        return;
    if (fw::Window* prefs = WindowManager::open_window(WindowManager::Managed::PrefsWindow))
        prefs->Close();
}

}

bool MainWindow::MainWindow_cancel_close()
{
    if (Variables::application_host().crashing())
        return false;
    if (state.activity.running_do_events || state.overlay.OverlayOpacity > 0)
        return true;
    if (control_as<fw::Control>("CoverWindowCanvas").Visible() || store::imports().running())
        return true;
    if (!state.activity.quit_sharing_override && member_as<sharing::MovarnMessenger>("MessageHandler1").num_clients() > 0) {
        const bool warn = !Variables::settings().never_warn_of_sharing_again || fw::desktop().modifier_keys().option;
        if (warn) {
            WindowManager::State& windows = WindowManager::state();
            windows.CurrentlySharingMoviesWindow_type = 0;
            windows.CurrentlySharingMoviesWindow_library_index = -1;
            open_close_services().show_sharing_warning();
            return true;
        }
    }
    close_prefs_window();
    return false;
}

bool MainWindow::Event_CancelClose(bool /*app_quitting*/)
{
    // The quit sequence is under way: the quit it asks for closes the rest.
    if (m_role == Role::examined || state.activity.MainWindow_closing)
        return false;
    if (MainWindow_cancel_close()) {
        Variables::helpers().IsAppQuitting = false;
        return true;
    }
    hide_for_closing();
    return false;
}

void MainWindow::request_close()
{
    if (!Event_CancelClose(false))
        Close();
}

void MainWindow::Event_Close()
{
    if (m_role == Role::program)
        quit_sequence();
    stop_members();
    leave_services();
    UnifiedWindow::Event_Close();
}

void MainWindow::quit_sequence()
{
    if (MainWindow_cancel_close()) {
        Variables::helpers().IsAppQuitting = false;
        return;
    }
    auto& activity = state.activity;
    if (activity.MainWindow_closing)
        return;
    activity.MainWindow_closing = true;
    if (Variables::application_host().crashing())
        return;
    close_prefs_window();
    hide_for_closing();
    open_close_services().CopyPastaManager_Destructor();
    // The player is shown: the window goes out of sight before the saves
    // (the player keeps no video of its own yet to take out).
    if (!control_as<fw::Control>("WatchCanvas").Visible()) {
        SetVisible(false);
        state.player.hasSoundTrack = false;
    }
    QuitPart1();
    if (auto& messenger = member_as<sharing::MovarnMessenger>("MessageHandler1"); messenger.connected)
        messenger.disconnect();
    if (auto& downloader = member_as<sharing::MovieDownloader>("MovieDownloader1"); downloader.connected)
        downloader.cancel_download();
    open_close_services().SaveExportSettings();
    // ScrollTimer, MovieTimer and InfoSwitchTimer stop with the others
    // as the window closes.
    Variables::AppQuit();
}

void MainWindow::hide_for_closing()
{
    if (ShouldUseNativeFullScreen() && state.full_screen.FullScreenMode)
        return;
    Hide();
}

// The window's own close button is always there, so a sheet may open once
// the overlay panel has faded out completely.
bool MainWindow::noDialogsOpen() const
{
    return state.overlay.OverlayOpacity == 0;
}

void MainWindow::show_sheet(std::string_view name, bool force)
{
    if (!noDialogsOpen() && !force)
        return;
    if (name != "ImportWindow" && store::imports().running()) {
        Variables::application_host().Beep();
        return;
    }
    constexpr std::array<std::string_view, 4> sheets { "AddWebMovieWindow", "ImportWindow", "ExportWindow", "PasswordWindow" };
    for (const std::string_view sheet : sheets) {
        if (name != sheet)
            continue;
        if (sheet == "ImportWindow")
            (void)ImportWindow::instance(*this);
        else
            open_close_services().open_sheet_window(sheet);
    }
    open_close_services().close_quick_look();
}

}
