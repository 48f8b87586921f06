#include "app/App.h"
#include "app/AppFixture.h"
#include "app/AppState.h"
#include "app/CrashReport.h"
#include "app/OpenDocument_LibraryClass.h"
#include "app/ServiceRegistry.h"
#include "app/SteppingClock.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Log.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "framework/runtime/ExceptionGuard.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "library/LibraryClass.h"
#include "model/SidebarArtwork.h"
#include "support/gui/FakeDesktop.h"
#include "store/MessageServices.h"
#include "store/PictureServices.h"
#include "ui/artwork/Catalogue.h"
#include "ui/dialogs/ErrorWindow.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"
#include "ui/toolkit/windows/OpenWindows.h"
#include "util/Feedback.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace movarn;
using movarn::test::AppFixture;

namespace {

std::vector<std::string> report_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

template <class Error>
std::exception_ptr thrown(Error error)
{
    return std::make_exception_ptr(std::move(error));
}

// Everything in the program folder, by name.
std::set<std::string> program_folder_contents()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(AppFixture::program_folder().NativePath()))
        names.insert(entry.path().filename().string());
    return names;
}

std::string crash_report()
{
    return movarn::test::read_file(AppFixture::program_folder().NativePath() + "/.crash_report.txt");
}

}

namespace crash_test {

__attribute__((noinline)) void fails_out_of_bounds()
{
    throw fw::OutOfBoundsException("row 12");
}

}

TEST(CrashReport, NamesTheKindTheMessageOnOneLineTheVersionAndTheStack)
{
    class NumberSeven final : public fw::RuntimeException {
    public:
        NumberSeven() : RuntimeException(7, "seven") { }
    };
    const struct {
        const char* why;
        std::exception_ptr error;
        std::vector<std::string> first_lines;
    } cases[] = {
        { "out of bounds", thrown(fw::OutOfBoundsException("index\r\nwrong")), { "OutOfBounds", "index  wrong", "Version: 7.02" } },
        { "nil object", thrown(fw::NilObjectException("no window")), { "NilObject", "no window", "Version: 7.02" } },
        { "another error", thrown(NumberSeven()), { "Unknown Error (7)", "seven", "Version: 7.02" } },
        { "not the framework's", thrown(std::logic_error("bad\nstate")), { "Unknown Error (0)", "bad state", "Version: 7.02" } },
    };
    for (const auto& c : cases) {
        const auto lines = report_lines(app::crash_report_text(c.error));
        ASSERT_GE(lines.size(), 3U) << c.why;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), c.first_lines) << c.why;
    }
    EXPECT_EQ(report_lines(app::crash_report_text(cases[3].error)).size(), 3U) << "no stack, three lines";
}

TEST(CrashReport, TheStackNamesTheFunctionThatFailed)
{
    std::exception_ptr error;
    try {
        crash_test::fails_out_of_bounds();
    } catch (...) {
        error = std::current_exception();
    }
    const auto lines = report_lines(app::crash_report_text(error));
    ASSERT_GT(lines.size(), 3U);
    EXPECT_TRUE(lines[3].starts_with("crash_test::fails_out_of_bounds(")) << lines[3];
}

class UnhandledError : public AppFixture {
protected:
    movarn::test::SteppingClock clock;
    fw::ScopedOverride<const fw::Clock> scoped_clock { fw::clock_in_use, clock };
};

TEST_F(UnhandledError, AnEarlyErrorLeavesAReportAndQuitsWithoutMakingTheMainWindowOrSaving)
{
    auto helper = fw::make_window<fw::Window>();
    EXPECT_FALSE(fw::guarded([] { throw fw::NilObjectException("too early"); }));
    EXPECT_TRUE(app().crashing());
    EXPECT_EQ(main_window->opened, 0);
    EXPECT_FALSE(main_window->window) << "no main window is made to be moved away";
    EXPECT_EQ(program_folder_contents(), (std::set<std::string> { ".crash_report.txt" }));
    EXPECT_TRUE(crash_report().starts_with("NilObject\ntoo early\nVersion: 7.02\n"));
    EXPECT_TRUE(Variables::helpers().IsAppQuitting);
    EXPECT_TRUE(helper->is_closed());
}

TEST_F(UnhandledError, AnOpenMainWindowIsMovedOutOfSightAndTheFeedbackProgramStarts)
{
    main_window->open_and_show();
    const std::string feedback = Variables::feedback_program().NativePath();
    movarn::test::write_file(feedback, "#!/bin/sh\n");
    int top_when_closed = 0;
    main_window->window->CloseEvent = [&] { top_when_closed = main_window->window->Top(); };
    fw::guarded([] { throw fw::OutOfBoundsException("late"); });
    std::filesystem::remove(feedback);
    EXPECT_EQ(top_when_closed, -1000000);
    EXPECT_EQ(launch_services.launched, std::vector<std::string> { feedback });
    EXPECT_TRUE(crash_report().starts_with("OutOfBounds\nlate\n"));
}

TEST_F(UnhandledError, TheOpenWindowsAreHiddenAndThePreferencesMovedAwayBeforeTheReport)
{
    namespace wm = WindowManager;
    auto import_window = fw::make_window<fw::Window>();
    auto prefs = fw::make_window<fw::Window>();
    import_window->Show();
    prefs->Show();
    wm::register_window(wm::Managed::ImportWindow, { .instance = [&] { return import_window.get(); } });
    wm::register_window(wm::Managed::PrefsWindow, { .instance = [&] { return prefs.get(); } });
    wm::state().ImportWindow_open = true;
    Variables::helpers().PrefsWinOpen = true;
    bool import_seen_at_close = true;
    bool prefs_seen_at_close = true;
    int prefs_top_at_close = 0;
    import_window->CloseEvent = [&] { import_seen_at_close = import_window->Visible(); };
    prefs->CloseEvent = [&] {
        prefs_seen_at_close = prefs->Visible();
        prefs_top_at_close = prefs->Top();
    };
    fw::guarded([] { throw fw::NilObjectException("late"); });
    EXPECT_FALSE(import_seen_at_close);
    EXPECT_FALSE(prefs_seen_at_close);
    EXPECT_EQ(prefs_top_at_close, -1000000);
    EXPECT_TRUE(crash_report().starts_with("NilObject\nlate\n"));
}

TEST_F(UnhandledError, ALibraryThatCannotBeFoundEndsTheProgramQuietly)
{
    auto import_window = fw::make_window<fw::Window>();
    import_window->Show();
    WindowManager::register_window(WindowManager::Managed::ImportWindow, { .instance = [&] { return import_window.get(); } });
    WindowManager::state().ImportWindow_open = true;
    bool seen_at_close = true;
    import_window->CloseEvent = [&] { seen_at_close = import_window->Visible(); };
    fw::guarded([] { throw library::LibraryNotFoundException(); });
    EXPECT_FALSE(seen_at_close) << "hidden before the quit";
    EXPECT_FALSE(app().crashing());
    EXPECT_TRUE(Variables::helpers().IsAppQuitting);
    EXPECT_FALSE(std::filesystem::exists(program_folder().NativePath() + "/.crash_report.txt"));
}

TEST_F(UnhandledError, AnErrorWhileTheFirstWaitsIsOnlyLogged)
{
    std::vector<std::string> reported;
    const auto previous = fw::set_log_sink([&](fw::LogLevel level, std::string_view, std::string_view message) {
        if (level == fw::LogLevel::Error)
            reported.emplace_back(message);
    });
    fw::Thread failing;
    failing.RunEvent = [] { throw fw::RuntimeException(9, "second"); };
    failing.Run();
    fw::guarded([] { throw fw::RuntimeException(8, "first"); });
    fw::set_log_sink(previous);
    EXPECT_TRUE(crash_report().starts_with("Unknown Error (8)\nfirst\n"));
    EXPECT_EQ(reported, (std::vector<std::string> { "unhandled error: first (error 8)",
                            "an unhandled error while another is reported: second (error 9)" }));
}

TEST_F(UnhandledError, ASecondErrorWhileCrashingEndsTheProcessAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    app::state().crashing = true;
    EXPECT_EXIT(fw::guarded([] { throw fw::RuntimeException(3, "again"); }), testing::ExitedWithCode(1), "a second unhandled error");
}

TEST_F(AppFixture, OpenedDocumentsAreKeptForTheMainWindowUnlessAnImportRuns)
{
    auto& desktop = movarn::test::gui_test_desktop();
    const int beeps = desktop.beeps;
    const std::vector<fw::FolderItem> files { fw::FolderItem("/videos/a.mov"), fw::FolderItem("/videos/b.mkv") };
    imports->is_running = true;
    app().open_documents(files);
    EXPECT_TRUE(app::opened_documents().items.empty()) << "dropped during an import";
    EXPECT_EQ(desktop.beeps, beeps + 1);
    imports->is_running = false;
    app().open_documents(files);
    EXPECT_EQ(app::opened_documents().items, files);
}

TEST_F(AppFixture, AStartWithoutDocumentsShowsTheMainWindow)
{
    app().reopen();
    EXPECT_EQ(main_window->opened, 0) << "not made by it";
    main_window->open_and_show();
    main_window->window->Minimize();
    app().reopen();
    EXPECT_FALSE(main_window->window->IsMinimized());
}

TEST_F(AppFixture, ATerminationSignalQuitsAfterTheWindowsClosed)
{
    settle_pending_quit();
    auto window = fw::make_window<fw::Window>();
    bool closed_before_the_end = false;
    window->CloseEvent = [&] { closed_before_the_end = true; };
    fw::Timer signal;
    signal.SetPeriod(0);
    signal.Action = [] { std::raise(SIGTERM); };
    signal.SetMode(fw::TimerMode::Single);
    EXPECT_EQ(app().run(), 0);
    EXPECT_TRUE(closed_before_the_end);
    EXPECT_TRUE(Variables::helpers().IsAppQuitting);
    window->CloseEvent.clear();
}

TEST_F(AppFixture, SidebarPicturesAreTheCataloguesOneObjectPerName)
{
    model::SidebarArtwork& pictures = model::sidebar_artwork();
    const auto trash = pictures.TrashIcon();
    ASSERT_TRUE(trash);
    EXPECT_EQ(pictures.TrashIcon(), trash) << "the same object at every call";
    EXPECT_EQ(*trash, artwork::catalogue().picture(artwork::PictureName::TrashIcon));
    EXPECT_NE(pictures.FullTrashIcon(), trash);
}

TEST_F(AppFixture, ThePngThumbnailsOfOlderRecordsDecode)
{
    fw::Picture thumbnail = fw::NewPicture(16, 12);
    const auto png = thumbnail.GetData(fw::PictureFormat::PNG);
    ASSERT_TRUE(png.ok());
    const auto decoded
        = store::pictures().StringtoPicture(std::string(png.value().begin(), png.value().end()), "image/png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 16);
}

TEST_F(AppFixture, TheStoresMessagesReachTheMessageWindowAndTheDialogsReachTheDesktop)
{
    movarn::test::FakeDesktop desktop;
    desktop.screen_list = { { 0, 0, 1440, 900, 0, 22, 1440, 878 } };
    desktop.frontmost = false;
    const fw::ScopedOverride scoped(fw::desktop_in_use, desktop);
    app::register_services(app());   // over the fixture's fakes
    ui::carbon_declares().NotifyStart("");
    ui::carbon_declares().NotifyStart("");
    EXPECT_EQ(desktop.attention_requests, 1);
    EXPECT_FALSE(ui::carbon_declares().GetIsAppFrontmost());
    store::messages().ShowMessage("library not found", "Archive");
    const auto shown = ui::open_window_of<dialogs::ErrorWindow>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->InfoText1->Text(), "Library not found");
}
