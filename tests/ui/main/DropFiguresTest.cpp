// Figures of a drop of 200 generated videos on the window, through the
// real coordinator and helper processes: how long until the progress sheet
// shows, how long until the videos show in the browser, and the longest
// time the event loop stood still meanwhile. Printed, not asserted: speed
// is judged from benchmarks, this only reports what a user would wait.
#include "AddingFixture.h"
#include "BrowserLibrary.h"

#include "framework/files/Volume.h"
#include "framework/gui/FileDialog.h"
#include "framework/runtime/Timer.h"
#include "import/coordinator/ImportEventHandlers.h"
#include "import/coordinator/ImportHost.h"
#include "import/coordinator/ImportManager.h"
#include "import/results/ImportProgress.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsState.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "support/gui/FileDialogDriver.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/adding/ImportWindow.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using Moment = std::chrono::steady_clock::time_point;

double milliseconds_between(Moment from, Moment to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the start-up window does with the coordinator's events, over the
// test's main window: the sheet, the progress lines and the run at the end.
class WindowImportHost final : public import::ImportHost, public ui::ImportEngine {
public:
    WindowImportHost(import::ImportManager& manager, ui::MainWindow& main)
        : m_manager(manager)
        , m_main(main)
        , m_handlers(manager, *this)
    {
    }

    void process_update_files(bool from_import) override
    {
        import::results_state().import_source = m_handlers.snapshot.import_source;
        const Moment start = std::chrono::steady_clock::now();
        import::process_update_files(from_import);
        videos_shown = std::chrono::steady_clock::now();
        applying_milliseconds = milliseconds_between(start, *videos_shown);
    }
    void update_progress() override
    {
        const Moment start = std::chrono::steady_clock::now();
        const import::ImportSnapshot& batch = m_handlers.snapshot;
        import::update_progress(batch.import_num_imported, batch.import_num_files, batch.import_num_found);
        longest_sheet_update = std::max(longest_sheet_update, milliseconds_between(start, std::chrono::steady_clock::now()));
    }
    void handle_file_error(const fw::FileReference& /*file*/, std::int32_t code, std::int32_t /*format*/) override
    {
        failures.push_back(code);
    }
    [[nodiscard]] bool import_window_open() const override { return WindowManager::state().ImportWindow_open; }
    void show_import_window() override
    {
        m_main.show_sheet("ImportWindow");
        sheet_shown = std::chrono::steady_clock::now();
    }
    void close_import_window() override
    {
        if (auto sheet = ui::ImportWindow::open_instance())
            sheet->Close();
    }
    void update_import_window_file_name() override
    {
        const Moment start = std::chrono::steady_clock::now();
        if (auto sheet = ui::ImportWindow::open_instance())
            sheet->update_file_name();
        longest_sheet_update = std::max(longest_sheet_update, milliseconds_between(start, std::chrono::steady_clock::now()));
    }

    [[nodiscard]] bool running() const override { return m_manager.running(); }
    void import_items(const std::vector<fw::FolderItem>& items, std::int32_t source) override
    {
        m_manager.import_items(items, source);
    }
    void import_item(const fw::FolderItem& item, std::int32_t source) override { m_manager.import_item(item, source); }
    void run() override { m_manager.run(); }
    [[nodiscard]] const import::ImportSnapshot& snapshot() const override { return m_handlers.snapshot; }

    std::vector<std::int32_t> failures;
    std::optional<Moment> sheet_shown;
    std::optional<Moment> videos_shown;
    double applying_milliseconds { 0 };
    double longest_sheet_update { 0 };

private:
    import::ImportManager& m_manager;
    ui::MainWindow& m_main;
    import::ImportEventHandlers m_handlers;
};

// Short videos that differ in their header, so no two share a
// fingerprint, each large enough to be taken for a video.
bool make_videos(const std::string& folder, int count)
{
    std::filesystem::create_directories(folder);
    const std::string base = folder + "/../base.mp4";
    const std::string script = "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=640x360:rate=25 -t 3 -b:v 800k -pix_fmt yuv420p '"
        + base + "' && for i in $(seq 1 " + std::to_string(count) + "); do ffmpeg -loglevel error -y -i '" + base
        + "' -c copy -metadata title=clip$i '" + folder + "/Clip '$i'.mp4' || exit 1; done";
    return std::system(script.c_str()) == 0;
}

// The program's own clock: the coordinator and its helpers run in real time.
class RealClock final : public fw::Clock {
public:
    [[nodiscard]] std::int64_t monotonic_microseconds() const override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    [[nodiscard]] double unix_time() const override
    {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

class DropFiguresTest : public BrowserLibraryTest {
protected:
    DropFiguresTest()
    {
        const fw::FolderItem media = make_media_folder("Media/Browser");
        Variables::state().LibraryCurrent->location.setFolderItem(media.TrueChild("All Videos"));
        Variables::state().LibraryCurrent->trash_location.setFolderItem(media.TrueChild("Trash"));
        std::filesystem::create_directories(Variables::LibraryDataFolder()->NativePath());
        // The table of video formats, as the start-up makes it.
        library::LoadMovieFormats();
    }

    ~DropFiguresTest() override
    {
        if (auto sheet = ui::ImportWindow::open_instance())
            sheet->Close();
    }

    // The window shown over the library, its drop area over all of it as
    // the start-up leaves it, and the manager's events reaching it through
    // a host of its own.
    std::shared_ptr<WindowImportHost> open_importing_window(import::ImportManager& manager)
    {
        manager.updater_program = MOVARN_UPDATER;
        open_window();
        auto host = std::make_shared<WindowImportHost>(manager, *main);
        fw::program_context().install<ui::ImportEngine>(host);
        auto& drop_area = main->control_as<fw::Control>("AcceptDropCanvas");
        drop_area.SetBounds(-10, -10, main->Width() + 20, main->Height() + 20);
        main->take_file_drops();
        main->Show();
        return host;
    }

    RealClock real_clock;
    fw::ScopedOverride<const fw::Clock> use_real_clock { fw::clock_in_use, real_clock };
};

TEST_F(DropFiguresTest, TwoHundredDroppedVideos)
{
    constexpr int kVideos = 200;
    // The videos lie on a disk of their own, as a user's videos often do.
    const std::string disk = home_item("Drops").NativePath();
    const std::string folder = disk + "/Generated";
    ASSERT_TRUE(make_videos(folder, kVideos));
    fw::FixedVolumeTable volumes { { { "Computer", "/" }, { "Drops", disk } } };
    const fw::ScopedOverride<const fw::VolumeTable> use_volumes { fw::volume_table_in_use, volumes };

    import::ImportManager manager;
    const std::shared_ptr<WindowImportHost> host = open_importing_window(manager);

    // A timer due at every pass measures how long the loop stands still.
    double longest_stall = 0;
    Moment last_pass = std::chrono::steady_clock::now();
    fw::Timer watch;
    watch.SetPeriod(0);
    watch.Action = [&] {
        const Moment now = std::chrono::steady_clock::now();
        longest_stall = std::max(longest_stall, milliseconds_between(last_pass, now));
        last_pass = now;
    };

    GuiDriver driver;
    const Moment dropped = std::chrono::steady_clock::now();
    last_pass = dropped;
    watch.SetMode(fw::TimerMode::Multiple);
    ASSERT_TRUE(driver.drop(*main, 400, 300, { { "text/uri-list", "file://" + folder + "\r\n" } }));
    const Moment handled = std::chrono::steady_clock::now();
    ASSERT_TRUE(run_loop_until([&] { return host->videos_shown.has_value(); }, std::chrono::minutes(10)));
    watch.SetMode(fw::TimerMode::Off);
    // The pass that applied the results ended the wait.
    longest_stall = std::max(longest_stall, milliseconds_between(last_pass, *host->videos_shown));
    longest_stall = std::max(longest_stall, milliseconds_between(dropped, handled));

    ASSERT_TRUE(host->sheet_shown);
    const std::size_t shown = Variables::state().MovieData.front()->itemMovs.size();
    std::printf("drop of %d videos: sheet after %.1f ms, videos shown after %.1f ms (%zu in the library), "
                "longest event-loop stall %.1f ms; the drop's handler took %.1f ms, applying the results %.1f ms, "
                "the longest update of the sheet %.1f ms\n",
        kVideos, milliseconds_between(dropped, *host->sheet_shown), milliseconds_between(dropped, *host->videos_shown),
        shown, longest_stall, milliseconds_between(dropped, handled), host->applying_milliseconds,
        host->longest_sheet_update);
    EXPECT_EQ(shown, static_cast<std::size_t>(kVideos)) << host->failures.size() << " failed, the first with "
                                                        << (host->failures.empty() ? 0 : host->failures.front()) << "; files "
                                                        << host->snapshot().import_num_files << ", imported "
                                                        << host->snapshot().import_num_imported << ", source "
                                                        << host->snapshot().import_source;
}


// Videos added as a user adds them: a generated folder chosen in the Add
// Files panel, then a second folder dropped on the window that holds two
// copies of videos added before and four new ones. The window shows the
// dropped folder's playlist in each view.
TEST_F(DropFiguresTest, AFolderAddedThroughThePanelAndADroppedFolderInEachView)
{
    const std::string generated = Variables::MoviesFolder()->NativePath() + "/Generated";
    ASSERT_TRUE(make_videos(generated, 12));
    const std::string dropped = home_item("Holiday Clips").NativePath();
    const std::string fresh = home_item("Fresh").NativePath();
    ASSERT_TRUE(make_videos(fresh, 4));
    std::filesystem::create_directories(dropped);
    for (const char* name : { "Clip 1.mp4", "Clip 2.mp4" })
        std::filesystem::copy_file(generated + "/" + name, dropped + "/Copy of " + name);
    for (int i = 1; i <= 4; ++i) {
        const std::string command = "ffmpeg -loglevel error -y -i '" + fresh + "/Clip " + std::to_string(i)
            + ".mp4' -c copy -metadata title=holiday" + std::to_string(i) + " '" + dropped + "/Holiday "
            + std::to_string(i) + ".mp4'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    import::ImportManager manager;
    const std::shared_ptr<WindowImportHost> host = open_importing_window(manager);

    on_next_file_dialog([&](fw::FileDialog& dialog) {
        EXPECT_TRUE(dialog.Select({ fw::FolderItem(generated) }));
        dialog.Accept();
    });
    main->ImportNewMovie();
    ASSERT_TRUE(run_loop_until([&] { return host->videos_shown.has_value(); }, std::chrono::minutes(5)));
    ASSERT_EQ(Variables::state().MovieData.front()->itemMovs.size(), 12u);

    host->videos_shown.reset();
    // A drop is refused while the first import's panel still shows: its
    // fade-in may have begun as the import ended.
    ASSERT_TRUE(run_loop_until([&] {
        return main->state.overlay.OverlayOpacity == 0
            && main->member_as<fw::Timer>("SheetCloseTimer").Mode() == fw::TimerMode::Off;
    }, std::chrono::seconds(10)));
    GuiDriver driver;
    ASSERT_TRUE(driver.drop(*main, 500, 300, { { "text/uri-list", "file://" + dropped + "\r\n" } }));
    ASSERT_TRUE(run_loop_until([&] { return host->videos_shown.has_value(); }, std::chrono::minutes(5)));
    GuiDriver::run_pending();
    EXPECT_EQ(Variables::state().MovieData.front()->itemMovs.size(), 16u) << "the two copies are not added again";
    // The progress sheet's panel fades out before the window is looked at.
    ASSERT_TRUE(run_loop_until([&] { return main->state.overlay.OverlayOpacity == 0; }, std::chrono::seconds(10)));

    const char* const names[] = { "added_grid", "added_list", "added_gallery" };
    for (std::int32_t view = 0; view < 3; ++view) {
        show_view(view);
        save_screenshot(content(), names[view]);
    }
}

}
}
