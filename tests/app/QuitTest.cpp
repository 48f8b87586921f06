#include "app/AppFixture.h"
#include "app/ProgramWindowFixture.h"

#include "app/AppState.h"
#include "core/ProgramFolder.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "support/gui/FakeDesktop.h"
#include "ui/main/MainWindow.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"
#include "store/FakePreferencesHost.h"
#include "store/library_store/LibraryFolders.h"
#include "ui/main/startup/PreferencesSave.h"
#include "ui/main/startup/StartupLibrary.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <stdexcept>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class QuitTest : public AppFixture {
protected:
    QuitTest()
    {
        (void)program_folder();
        Variables::CreateDirectories(true);
        ui::load_library_data("Anna");
    }

    static fs::path programs() { return core::program_folder().NativePath(); }

    // Every file of the program folder (not below it) with its bytes.
    static std::map<std::string, std::string> files()
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(programs())) {
            if (entry.is_regular_file())
                found[entry.path().filename().string()] = read_file(entry.path().string());
        }
        return found;
    }

    FakePreferencesHost host;
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "the last line ends with a line feed";
    return lines;
}

TEST_F(QuitTest, ASaveReplacesTheSettingsAndWritesTheMarkerAndTheList)
{
    write_file((programs() / "Sharing Settings").string(), "peers");

    ASSERT_TRUE(ui::save_preferences(host));

    EXPECT_TRUE(fs::exists(programs() / "Movarn Settings"));
    EXPECT_FALSE(fs::exists(programs() / "Movarn Settings (new)"));
    EXPECT_FALSE(fs::exists(programs() / "Sharing Settings"));
    EXPECT_TRUE(fs::exists(programs() / "Movarn Libraries"));
    const std::vector<std::string> lines = lines_of(read_file((programs() / "Movarn Preferences").string()));
    ASSERT_EQ(lines.size(), 119u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool version_line = i + 1 == 28 || i + 1 == 119;
        EXPECT_EQ(lines[i], version_line ? "7.02" : "") << "line " << i + 1;
    }
}

TEST_F(QuitTest, AnExistingMarkerIsNeverRewritten)
{
    write_file((programs() / "Movarn Preferences").string(), "6.5\r\n");

    ASSERT_TRUE(ui::save_preferences(host));
    ASSERT_TRUE(ui::save_preferences(host));

    EXPECT_EQ(read_file((programs() / "Movarn Preferences").string()), "6.5\r\n");
}

TEST_F(QuitTest, WhileCrashingNoFileChanges)
{
    ASSERT_TRUE(ui::save_preferences(host));
    write_file((programs() / "Sharing Settings").string(), "peers");
    const auto before = files();
    app::state().crashing = true;
    Variables::state().LibraryData.front()->name = "Renamed";

    EXPECT_TRUE(ui::save_preferences(host));

    app::state().crashing = false;
    EXPECT_EQ(files(), before);
}

TEST_F(QuitTest, AFailingWriterKeepsTheOldFileAndStillWritesTheList)
{
    ASSERT_TRUE(ui::save_preferences(host));
    const std::string old_settings = read_file((programs() / "Movarn Settings").string());
    fs::remove(programs() / "Movarn Libraries");
    // A folder with contents where the new file must be made.
    fs::create_directories(programs() / "Movarn Settings (new)" / "blocked");
    host.window.Width = 1234;

    EXPECT_FALSE(ui::save_preferences(host));

    EXPECT_EQ(read_file((programs() / "Movarn Settings").string()), old_settings);
    EXPECT_TRUE(fs::exists(programs() / "Movarn Libraries"));
}

TEST_F(QuitTest, EverySaveRunsAndTheFirstFailurePassesOn)
{
    struct Case {
        std::vector<bool> fails;
        std::string raised;   // empty: nothing raised
    };
    const std::vector<Case> cases {
        { { false, false, false }, "" },
        { { true, false, false }, "save 0" },
        { { false, true, true }, "save 1" },
        { { true, true, true }, "save 0" },
        { { false, false, true }, "save 2" },
    };
    for (const Case& c : cases) {
        std::vector<int> ran;
        bool finished = false;
        const auto save = [&](int n) {
            return [&ran, &c, n] {
                ran.push_back(n);
                if (c.fails[static_cast<std::size_t>(n)])
                    throw std::runtime_error("save " + std::to_string(n));
            };
        };
        std::string raised;
        try {
            ui::run_all_saves({ save(0), save(1), save(2) }, [&] { finished = true; });
        } catch (const std::runtime_error& failure) {
            raised = failure.what();
        }
        EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 })) << c.raised;
        EXPECT_TRUE(finished) << c.raised;
        EXPECT_EQ(raised, c.raised);
    }
}

// Closing the program's main window: the close request, the quit sequence.
class CloseSequence : public ProgramWindowFixture {
protected:
    CloseSequence()
    {
        open_window();
        run_until_tick(5);
        Variables::helpers().IsAppQuitting = false;
    }

    // Every file of the program folder with its bytes.
    static std::map<std::string, std::string> program_files()
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(core::program_folder().NativePath())) {
            if (entry.is_regular_file())
                found[entry.path().filename().string()] = read_file(entry.path().string());
        }
        return found;
    }
};

TEST_F(CloseSequence, ABusyWindowRefusesTheQuitAndTheNextQuitGoesThrough)
{
    struct Case {
        std::string name;
        std::function<void(bool busy)> set;
    };
    const std::vector<Case> cases {
        { "fading overlay", [this](bool busy) { window->state.overlay.OverlayOpacity = busy ? 1 : 0; } },
        { "covered window", [this](bool busy) { window->control_as<fw::Control>("CoverWindowCanvas").SetVisible(busy); } },
        { "running import", [this](bool busy) { imports->is_running = busy; } },
    };
    for (const Case& c : cases) {
        c.set(true);
        const auto before = program_files();
        Variables::AppQuit();
        EXPECT_FALSE(window->is_closed()) << c.name;
        EXPECT_EQ(program_files(), before) << c.name << ": nothing saved";
        EXPECT_FALSE(Variables::helpers().IsAppQuitting) << c.name << ": a later quit is carried out";
        EXPECT_FALSE(window->state.activity.MainWindow_closing) << c.name;
        c.set(false);
    }
    fs::remove(core::program_folder().NativePath() + "/Movarn Settings");
    Variables::AppQuit();
    EXPECT_TRUE(window->is_closed());
    EXPECT_TRUE(Variables::helpers().IsAppQuitting);
    EXPECT_TRUE(fs::exists(core::program_folder().NativePath() + "/Movarn Settings")) << "the quit saved";
    EXPECT_FALSE(Variables::state().MainWinOpen);
    settle_pending_quit();
}

TEST_F(CloseSequence, TheOwnCloseButtonAsksFirstAndABusyWindowStays)
{
    imports->is_running = true;
    window->request_close();
    EXPECT_FALSE(window->is_closed());
    imports->is_running = false;
    window->request_close();
    EXPECT_TRUE(window->is_closed());
    EXPECT_TRUE(Variables::helpers().IsAppQuitting) << "closing the window quits";
    settle_pending_quit();
}

TEST_F(CloseSequence, WhileCrashingTheCloseSavesNothingAndAsksNoQuit)
{
    const auto before = program_files();
    Variables::state().LibraryCurrent->name = "Renamed";
    app::state().crashing = true;
    window->Close();
    app::state().crashing = false;
    EXPECT_EQ(program_files(), before);
    EXPECT_FALSE(Variables::helpers().IsAppQuitting);
}

TEST_F(CloseSequence, TheQuitSequenceRunsOnce)
{
    window->state.activity.MainWindow_closing = true;
    const auto before = program_files();
    window->Close();
    EXPECT_EQ(program_files(), before) << "a second close event saves nothing";
    EXPECT_FALSE(Variables::helpers().IsAppQuitting);
}

TEST_F(CloseSequence, ASheetOpensOnlyWhenTheOverlayIsGone)
{
    EXPECT_TRUE(window->noDialogsOpen());
    window->state.overlay.OverlayOpacity = 3;
    EXPECT_FALSE(window->noDialogsOpen());
    EXPECT_FALSE(Variables::application_host().noDialogsOpen()) << "the application asks the main window";
    window->state.overlay.OverlayOpacity = 0;
    auto& desktop = gui_test_desktop();
    const int beeps = desktop.beeps;
    imports->is_running = true;
    window->show_sheet("ExportWindow");
    EXPECT_EQ(desktop.beeps, beeps + 1) << "no sheet but the import's while it runs";
    window->show_sheet("ImportWindow");
    EXPECT_EQ(desktop.beeps, beeps + 1);
    imports->is_running = false;
}

}
}
