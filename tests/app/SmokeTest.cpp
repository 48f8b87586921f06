// The program from its start to its quit, with its own services: in this
// process as its entry runs it, and the built program as a process of its
// own, in a temporary home.
#include "SyntheticLibrary.h"
#include "app/AppFixture.h"
#include "app/LaunchWindow.h"
#include "app/ProgramProcess.h"
#include "app/ServiceRegistry.h"
#include "core/ProgramFolder.h"
#include "framework/runtime/Timer.h"
#include "library/LibraryClass.h"
#include "library/MovieFormats.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/LibraryListFile.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "store/library_store/LibrarySwitch.h"
#include "support/EventLoop.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/MainState.h"
#include "ui/main/MainWindow.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/StartupLibrary.h"
#include "util/SystemChecks.h"
#include "util/UserName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kParkedTop = -1000000;

struct Frame {
    int left { 0 };
    int top { 0 };
    int width { 0 };
    int height { 0 };
    bool operator==(const Frame&) const = default;
};

// The rows and videos of the current library, to compare two loads.
std::vector<std::string> library_digest()
{
    std::vector<std::string> digest;
    for (const auto& row : Variables::state().MovieData) {
        std::string line = row->name + ":";
        for (const std::int32_t video : row->itemNums)
            line += " " + std::to_string(video);
        digest.push_back(line);
    }
    for (const auto& video : Variables::state().MovieData.front()->itemMovs)
        digest.push_back(video->name);
    return digest;
}

// Every name below the folder, at any depth.
std::vector<fs::path> everything_below(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found.push_back(entry.path());
    return found;
}

// What a run leaves: the settings, the list of libraries, the version
// marker, one library database, an empty Temp, no half-written file, and
// the library's media folders.
void expect_saved_run(const std::string& library)
{
    const fs::path programs = core::program_folder().NativePath();
    for (const char* name : { "Movarn Settings", "Movarn Libraries", "Movarn Preferences" })
        EXPECT_TRUE(fs::is_regular_file(programs / name)) << name;
    ASSERT_TRUE(fs::is_directory(programs / "Temp"));
    EXPECT_TRUE(fs::is_empty(programs / "Temp"));
    int databases = 0;
    for (const fs::path& item : everything_below(programs)) {
        EXPECT_EQ(item.filename().string().find(" (new)"), std::string::npos) << item;
        databases += item.filename() == "Movarn Library" ? 1 : 0;
    }
    EXPECT_EQ(databases, 1);
    const fs::path media = fs::path(Variables::MoviesFolder()->NativePath()) / "Movarn Libraries" / library;
    EXPECT_TRUE(fs::is_directory(media / "All Videos"));
    EXPECT_TRUE(fs::is_directory(media / "Trash"));
}

class Smoke : public AppFixture {
protected:
    Smoke() { (void)program_folder(); }

    // One run of the program in this process as its entry runs it: a
    // program context of its own with the program's services, the start-up
    // window, the loop until the main window is in view; then while_open,
    // and Quit, which ends the loop with the status answered.
    int run_program(const std::function<void(ui::MainWindow&)>& while_open)
    {
        settle_pending_quit();
        const fw::ScopedProgramContext run_context;
        app::register_services(app());
        fw::program_context().install<store::MessageServices>(messages);
        (void)app::launch_window();
        const bool shown = run_loop_until([] {
            const auto window = ui::main_state().registered.lock();
            return window && !window->is_closed() && window->Top() != kParkedTop;
        });
        EXPECT_TRUE(shown) << "the main window comes into view";
        if (!shown)
            return -1;
        auto window = ui::main_state().registered.lock();
        while_open(*window);
        fw::Timer quit;
        quit.SetPeriod(0);
        quit.Action = [] { Variables::AppQuit(); };
        quit.SetMode(fw::TimerMode::Single);
        return app().run();
    }

    static Frame frame_of(const fw::Window& window)
    {
        return { window.Left(), window.Top(), window.Width(), window.Height() };
    }
};

TEST_F(Smoke, AFirstRunOpensTheNewLibraryAndTheNextComesBackAsLeft)
{
    std::string library;
    Frame frame;
    const int status = run_program([&](ui::MainWindow& window) {
        library = Variables::state().LibraryCurrent->name;
        frame = frame_of(window);
        EXPECT_EQ(window.DesktopTitle(), library);
        (void)save_screenshot(window.capture(), "smoke_main_window");
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(library.empty());
    expect_saved_run(library);

    messages->shown.clear();
    const int second = run_program([&](ui::MainWindow& window) {
        EXPECT_EQ(Variables::state().LibraryCurrent->name, library);
        EXPECT_EQ(frame_of(window), frame);
        EXPECT_TRUE(window.state.activity.PrefsExist);
    });
    EXPECT_EQ(second, 0);
    for (const std::string& shown : messages->shown)
        EXPECT_NE(shown, "welcome|") << "no welcome after the first run";
}

TEST_F(Smoke, ALibraryOfAThousandVideosLoadsShowsItsRowsAndSavesBackEqual)
{
    {
        const fw::ScopedProgramContext setup;
        ui::load_library_data("Anna");
        Variables::CreateDirectories(true);
        tools::make_synthetic_library(1000, 10, 7);
        ASSERT_TRUE(Variables::SaveDatabase());
        Variables::SaveLibraryData();
    }
    std::vector<std::string> loaded;
    const int status = run_program([&](ui::MainWindow& window) {
        EXPECT_EQ(Variables::state().MovieData.front()->itemMovs.size(), 1000u);
        const auto& sidebar = window.control_as<ui::MainSidebar>("ListBox1");
        EXPECT_GE(sidebar.visibleListCount(), 12) << "the fixed rows and the library's playlists";
        loaded = library_digest();
        (void)save_screenshot(window.capture(), "smoke_library_1000");
    });
    EXPECT_EQ(status, 0);

    std::vector<std::string> loaded_again;
    EXPECT_EQ(run_program([&](ui::MainWindow&) { loaded_again = library_digest(); }), 0);
    EXPECT_EQ(loaded_again, loaded) << "the quit saved the library as it was loaded";
}

// Every start in one process loads the movie formats again; the list of
// libraries that each run switches and saves must still be written.
TEST_F(Smoke, TenRunsInOneProcessEachSwitchLibrariesAndSaveTheList)
{
    {
        const fw::ScopedProgramContext setup;
        ui::load_library_data("Anna");
        Variables::State& state = Variables::state();
        state.LibraryData.push_back(std::make_shared<library::LibraryClass>("Films", 1, std::nullopt, std::nullopt, 1));
        for (const std::int32_t index : { 1, 0 }) {
            state.LibraryCurrent = state.LibraryData[static_cast<std::size_t>(index)];
            state.LibraryIndex = index;
            Variables::CreateDirectories(true);
            ASSERT_TRUE(Variables::SaveDatabase());
        }
        Variables::SaveLibraryData();
    }
    for (int run = 0; run < 10; ++run) {
        std::string switched_to;
        const int status = run_program([&](ui::MainWindow&) {
            const std::int32_t other = 1 - Variables::state().LibraryIndex;
            Variables::SwitchToLibraryNow(other, false);
            switched_to = Variables::state().LibraryCurrent->name;
        });
        ASSERT_EQ(status, 0) << "run " << run;
        store::LibraryList saved;
        ASSERT_TRUE(store::load_library_list(core::program_folder(), saved, Variables::movie_formats.size())) << "run " << run;
        ASSERT_EQ(saved.LibraryData.size(), 2u);
        const auto current = std::find_if(saved.LibraryData.begin(), saved.LibraryData.end(),
            [](const auto& library) { return library->default_; });
        ASSERT_NE(current, saved.LibraryData.end()) << "run " << run;
        EXPECT_EQ((*current)->name, switched_to) << "the list saved at run " << run << "'s quit";
        EXPECT_EQ(Variables::movie_formats.size(), 19u);
    }
}

TEST_F(Smoke, TheBuiltProgramSavesEverythingOnATerminationSignal)
{
    Program program(home.dir().path() + "/work", {});
    const fs::path settings = fs::path(core::program_folder().NativePath()) / "Movarn Settings";
    ASSERT_TRUE(run_loop_until([&] { return fs::exists(settings) || !program.running(); }, 60s)) << program.output();
    ASSERT_TRUE(program.running()) << program.output();
    fs::remove(settings);
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    ASSERT_TRUE(run_loop_until([&] { return !program.running(); }, 60s));
    EXPECT_EQ(program.exit_code(), 0) << program.output();
    EXPECT_TRUE(fs::exists(settings)) << "saved again on the way out";
    ui::load_library_data(ui::first_name_of(Variables::GetCurrentUserName()));
    expect_saved_run(Variables::state().LibraryCurrent->name);
}

}
}
