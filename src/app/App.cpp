#include "app/App.h"

#include "app/AppState.h"
#include "app/CrashReport.h"
#include "app/MainWindowAccess.h"
#include "app/OpenDocument_LibraryClass.h"
#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/gui/Window.h"
#include "framework/launch/LaunchServices.h"
#include "framework/runtime/ExceptionGuard.h"
#include "framework/runtime/Thread.h"
#include "framework/time/Clock.h"
#include "library/LibraryClass.h"
#include "store/ImportServices.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"
#include "util/Feedback.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

#include <cstdlib>

namespace movarn::app {

namespace {

constexpr std::string_view log_category = "movarn.app";
constexpr std::int32_t kOffScreenTop = -1000000;

bool is_library_not_found(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const library::LibraryNotFoundException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Two seconds in which the program's threads go on (they may be the cause,
// and may still finish what they write); the loop handles no events.
void wait_before_reporting()
{
    const double start = fw::Microseconds();
    while ((fw::Microseconds() / 1'000'000) - (start / 1'000'000) < 2.0)
        fw::yield();
}

void report_and_start_feedback(const std::exception_ptr& error)
{
    try {
        write_crash_report(core::program_folder(), crash_report_text(error));
        const fw::FolderItem feedback = Variables::feedback_program();
        if (feedback.Exists())
            fw::launch_services().Launch(feedback);
    } catch (...) {
        // The program is on its way out; the report is all it could do.
    }
}

}

App::App(int& argc, char** argv)
    : fw::DesktopApplication(argc, argv)
{
}

bool App::crashing() const
{
    return state().crashing;
}

bool App::Event_UnhandledException(const std::exception_ptr& error)
{
    AppState& app_state = state();
    if (app_state.crashing) {
        // The first error's report is written and the program is going:
        // a second one ends it at once, before anything else can run.
        fw::log(fw::LogLevel::Error, log_category, "a second unhandled error: " + fw::describe_exception(error));
        std::_Exit(1);
    }
    if (is_library_not_found(error)) {
        WindowManager::CloseAllOpenWindows();
        Variables::AppQuit();
        return true;
    }
    if (app_state.reporting) {
        fw::log(fw::LogLevel::Error, log_category, "an unhandled error while another is reported: " + fw::describe_exception(error));
        return true;
    }
    app_state.reporting = true;
    fw::log(fw::LogLevel::Error, log_category, "unhandled error: " + fw::describe_exception(error));
    wait_before_reporting();
    app_state.crashing = true;
    // Only a main window that exists is moved away: making one now would
    // run its whole opening on a broken program.
    if (fw::Window* main_window = main_window_access().existing())
        main_window->SetTop(kOffScreenTop);
    if (Variables::helpers().PrefsWinOpen) {
        if (fw::Window* prefs = WindowManager::open_window(WindowManager::Managed::PrefsWindow))
            prefs->SetTop(kOffScreenTop);
    }
    WindowManager::CloseAllOpenWindows();
    report_and_start_feedback(error);
    Variables::AppQuit();
    return true;
}

void App::Event_OpenDocuments(const std::vector<fw::FolderItem>& items)
{
    if (store::imports().running()) {
        Variables::application_host().Beep();
        return;
    }
    opened_documents().open_from_finder(items);
}

void App::Event_Reopen()
{
    if (fw::Window* main_window = main_window_access().existing())
        main_window->Show();
}

void App::Event_TerminationRequested()
{
    Variables::AppQuit();
}

App& application()
{
    auto* app = dynamic_cast<App*>(fw::Application::current());
    if (!app)
        throw fw::NilObjectException("no application object");
    return *app;
}

}
