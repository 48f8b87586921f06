#include "app/AppFixture.h"
#include "app/ProgramWindowFixture.h"

#include "core/ProgramFolder.h"
#include "framework/time/Clock.h"
#include "framework/time/Date.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/DamagedFiles.h"
#include "store/FakePreferencesHost.h"
#include "store/LibraryListFile.h"
#include "store/PreferencesFile.h"
#include "store/Settings.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "util/HelperState.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/startup/StartupLibrary.h"
#include "ui/main/startup/StartupPreferences.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class StartupTest : public AppFixture {
protected:
    StartupTest()
    {
        (void)program_folder();
        Variables::CreateDirectories(true);
    }

    static fs::path movies() { return Variables::MoviesFolder()->NativePath(); }
    static fs::path programs() { return core::program_folder().NativePath(); }

    // Every name in the folder.
    static std::vector<std::string> names_in(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Where a library location leads now.
    static std::string path_of(model::FileLocation location)
    {
        const auto item = location.folderItem(false, 0);
        return item ? item->NativePath() : std::string();
    }

    static void forget_libraries()
    {
        Variables::State& state = Variables::state();
        state.LibraryData.clear();
        state.LibraryCurrent.reset();
        state.LibraryIndex = 0;
        state.LibraryGlobalID = 0;
    }

    // Writes the program's list as a save does, then forgets it.
    static void save_list_and_forget()
    {
        Variables::SaveLibraryData();
        ASSERT_TRUE(fs::exists(programs() / "Movarn Libraries"));
        forget_libraries();
    }
};

TEST_F(StartupTest, TheDefaultLibraryIsNamedAfterTheUsersFirstName)
{
    struct Case {
        std::string full_name;
        std::string first_name;
        std::string library;
    };
    const std::string long_name(300, 'x');
    const std::vector<Case> cases {
        { "James Smith", "James", "James' Library" },
        { "Anna Berg", "Anna", "Anna's Library" },
        { "  Anna Berg", "Anna", "Anna's Library" },
        { "JAMES", "JAMES", "JAMES' Library" },
        { "Jo:hn Doe", "Jo:hn", "Jo-hn's Library" },
        { "a/b", "a/b", "a-b's Library" },
        { "", "", "'s Library" },
        { "   ", "   ", "'s Library" },
        { long_name, long_name, std::string(245, 'x') + "'s Library" },
    };
    for (const Case& c : cases) {
        const std::string first = ui::first_name_of(c.full_name);
        EXPECT_EQ(first, c.first_name) << c.full_name;
        EXPECT_EQ(ui::default_library_name(first), c.library) << c.full_name;
    }
}

TEST_F(StartupTest, AFirstRunMakesTheDefaultLibraryWithItsMediaFolders)
{
    ui::load_library_data("Anna");

    const Variables::State& state = Variables::state();
    ASSERT_EQ(state.LibraryData.size(), 1u);
    const auto& library = state.LibraryData.front();
    EXPECT_EQ(library->name, "Anna's Library");
    EXPECT_EQ(library->id, 0);
    EXPECT_TRUE(library->default_);
    EXPECT_EQ(state.LibraryCurrent, library);
    EXPECT_EQ(state.LibraryIndex, 0);
    EXPECT_EQ(state.LibraryGlobalID, 1);
    const fs::path folder = movies() / "Movarn Libraries" / "Anna's Library";
    EXPECT_TRUE(fs::is_directory(folder / "All Videos"));
    EXPECT_TRUE(fs::is_directory(folder / "Trash"));
    EXPECT_EQ(path_of(library->location), (folder / "All Videos").string());
    EXPECT_EQ(path_of(library->trash_location), (folder / "Trash").string());
    EXPECT_TRUE(fs::is_directory(programs() / "Library Caches" / "Anna's Library" / "Data"));
    EXPECT_NE(store::store_state().library_list_host, nullptr);
}

TEST_F(StartupTest, AnOlderTreeMovesAsideUnderTheFirstFreeName)
{
    for (const char* name : { "Movarn Libraries", "Movarn (old)", "Movarn (old) (2)" })
        fs::create_directories(movies() / name);
    write_file((movies() / "Movarn Libraries" / "marker").string(), "old");

    ui::load_library_data("Anna");

    EXPECT_EQ(read_file((movies() / "Movarn (old) (3)" / "marker").string()), "old");
    EXPECT_TRUE(fs::is_directory(movies() / "Movarn (old)"));
    EXPECT_TRUE(fs::is_directory(movies() / "Movarn (old) (2)"));
    EXPECT_FALSE(fs::exists(movies() / "Movarn Libraries" / "marker"));
}

TEST_F(StartupTest, WithoutADefaultMarkTheFirstLibraryBecomesCurrent)
{
    ui::load_library_data("Anna");
    Variables::State& state = Variables::state();
    auto second = std::make_shared<library::LibraryClass>("Films", 1, std::nullopt, std::nullopt, 1);
    state.LibraryData.push_back(second);
    for (const auto& library : state.LibraryData)
        library->default_ = false;
    save_list_and_forget();

    ui::load_library_data("Anna");

    ASSERT_EQ(state.LibraryData.size(), 2u);
    EXPECT_EQ(state.LibraryCurrent, state.LibraryData[0]);
    EXPECT_EQ(state.LibraryIndex, 0);
    EXPECT_TRUE(state.LibraryData[0]->default_);
    EXPECT_FALSE(state.LibraryData[1]->default_);
}

TEST_F(StartupTest, ASecondStartReadsTheListAndCreatesNothing)
{
    ui::load_library_data("Anna");
    Variables::State& state = Variables::state();
    state.LibraryData.push_back(std::make_shared<library::LibraryClass>("Films", 1, std::nullopt, std::nullopt, 1));
    state.LibraryData[0]->default_ = false;
    state.LibraryData[1]->default_ = true;
    save_list_and_forget();
    const auto before = names_in(movies());

    ui::load_library_data("Someone Else");

    ASSERT_EQ(state.LibraryData.size(), 2u);
    EXPECT_EQ(state.LibraryData[0]->name, "Anna's Library");
    EXPECT_EQ(state.LibraryCurrent->name, "Films");
    EXPECT_EQ(state.LibraryIndex, 1);
    EXPECT_EQ(names_in(movies()), before);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(StartupTest, AnUnreadableListIsKeptAsideAndTheTreeStays)
{
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> scoped_clock(fw::clock_in_use, clock);
    const std::string garbage = "not a list of libraries";
    write_file((programs() / "Movarn Libraries").string(), garbage);
    const fs::path folder = movies() / "Movarn Libraries" / "Anna's Library";
    fs::create_directories(folder / "All Videos");
    fs::create_directories(folder / "Trash");
    write_file((folder / "All Videos" / "film.mp4").string(), "video");

    ui::load_library_data("Anna");

    const Variables::State& state = Variables::state();
    ASSERT_EQ(state.LibraryData.size(), 1u);
    EXPECT_EQ(state.LibraryData[0]->id, 0);
    EXPECT_EQ(state.LibraryGlobalID, 1);
    const std::string kept = store::damaged_name("Movarn Libraries");
    EXPECT_EQ(kept.rfind("Movarn Libraries (damaged ", 0), 0u);
    EXPECT_EQ(read_file((programs() / kept).string()), garbage);
    EXPECT_FALSE(fs::exists(programs() / "Movarn Libraries"));
    EXPECT_EQ(messages->shown, std::vector<std::string> { "damaged library list|" + kept });
    EXPECT_EQ(read_file((folder / "All Videos" / "film.mp4").string()), "video");
    EXPECT_FALSE(fs::exists(movies() / "Movarn (old)"));
    EXPECT_EQ(path_of(state.LibraryData[0]->location), (folder / "All Videos").string());
    EXPECT_EQ(path_of(state.LibraryData[0]->trash_location), (folder / "Trash").string());

    Variables::SaveLibraryData();
    EXPECT_EQ(read_file((programs() / kept).string()), garbage);
}

// Preferences at start.

fw::ScreenInfo screen(int width, int height, int available_top, int available_height)
{
    return { 0, 0, width, height, 0, available_top, width, available_height };
}

TEST_F(StartupTest, TheRestoredBoundsFollowTheMainScreensWidth)
{
    struct Case {
        int width;
        std::int32_t restored_width;
        std::int32_t restored_height;
    };
    for (const Case c : { Case { 800, 690, 500 }, Case { 801, 890, 640 }, Case { 1024, 890, 640 },
             Case { 1025, 1038, 695 } }) {
        const store::WindowFrame bounds = ui::restored_bounds(screen(c.width, 1200, 22, 1178));
        EXPECT_EQ(bounds.width, c.restored_width) << c.width;
        EXPECT_EQ(bounds.height, c.restored_height) << c.width;
    }
}

TEST_F(StartupTest, AShortScreenMovesTheTopHalfwayBackAndShortensTheWindow)
{
    // Available height 700 < 695 + 25: the top goes halfway back to 44 and
    // the window ends 5 pixels above the available bottom.
    const store::WindowFrame bounds = ui::restored_bounds(screen(1440, 900, 22, 700));
    EXPECT_EQ(bounds.top, 44);
    EXPECT_EQ(bounds.top + bounds.height, 22 + 700 - 5);
}

class StartupPreferencesTest : public StartupTest {
protected:
    FakePreferencesHost host;
    fw::ManualClock clock;
    fw::ScopedOverride<const fw::Clock> scoped_clock { fw::clock_in_use, clock };
    std::vector<fw::ScreenInfo> screens { screen(1440, 900, 22, 820) };
};

TEST_F(StartupPreferencesTest, AFirstRunSizesTheWindowForTheMainScreen)
{
    const ui::StartupPreferences loaded = ui::load_startup_preferences(host, screens, "Anna");

    EXPECT_FALSE(loaded.PrefsExist);
    EXPECT_EQ(host.window.Left, 201);
    EXPECT_EQ(host.window.open_saved_top, 59);
    EXPECT_EQ(host.window.Width, 1038);
    EXPECT_EQ(host.window.Height, 695);
    EXPECT_EQ(loaded.restored, (store::WindowFrame { 201, 59, 1038, 695 }));
    EXPECT_EQ(host.window.restored_left, 201);
    ASSERT_FALSE(host.thumbnail_sizes.empty());
    EXPECT_EQ(host.thumbnail_sizes.back(), 140);
    EXPECT_EQ(loaded.ControlOffset, 267);
    EXPECT_EQ(host.window.ControlOffsetX, 3);
    EXPECT_EQ(host.window.InfoControlOffset, 37);
    EXPECT_DOUBLE_EQ(Variables::state().VersionNumber, 7.02);
    EXPECT_EQ(SharingStuff::settings().ShareName, "Anna's Videos");
}

TEST_F(StartupPreferencesTest, TheRunsOwnValuesAreSetBeforeReading)
{
    (void)ui::load_startup_preferences(host, screens, "James");

    const Variables::Settings& settings = Variables::settings();
    EXPECT_DOUBLE_EQ(settings.SoftwareUpdateLastCheck, fw::Date().TotalSeconds());
    EXPECT_EQ(settings.CustomSettingsLeft, 1440 / 2 - 190);
    EXPECT_EQ(settings.CustomSettingsTop, 210);
    EXPECT_EQ(settings.SelectedProgramForPlayback, "Movarn");
    EXPECT_EQ(SharingStuff::settings().ShareName, "James' Videos");
}

TEST_F(StartupPreferencesTest, AFirstRunNamesTheSharedVideosAfterTheUser)
{
    struct Case {
        std::string first_name;
        std::string share_name;
    };
    const std::vector<Case> cases {
        { "James", "James' Videos" },
        { "  Anna ", "Anna's Videos" },
        { "", "'s Videos" },
        { std::string(300, 'x'), std::string(245, 'x') + "'s Videos" },
        { "Jo:hn", "Jo:hn's Videos" },   // no folder is named after it
    };
    for (const Case& c : cases) {
        (void)ui::load_startup_preferences(host, screens, c.first_name);
        EXPECT_EQ(SharingStuff::settings().ShareName, c.share_name) << c.first_name;
    }
}

TEST_F(StartupPreferencesTest, ASavedFileIsReadAndItsValuesStand)
{
    store::PreferencesValues values;
    values.VersionNumber = 4.2;
    values.window.frame = store::WindowFrame { 100, 120, 900, 600 };
    values.window.InfoView = 1;
    values.window.InfoControlOffset = 20;
    values.settings.BatchRename_Criteria = { "Movie Width", "Rating (0-5)", "", "", "", "" };
    values.settings.FullScreen_MonitorIndex = 3;
    values.settings.SelectedProgramForPlayback = "VLC";
    values.sharing.ShareName = "Den";
    ASSERT_TRUE(store::save_preferences_file(core::program_folder(), values));
    screens.push_back({ 1440, 0, 1920, 1080, 1440, 0, 1920, 1080 });

    const ui::StartupPreferences loaded = ui::load_startup_preferences(host, screens, "Anna");

    EXPECT_TRUE(loaded.PrefsExist);
    const Variables::Settings& settings = Variables::settings();
    EXPECT_EQ(settings.BatchRename_Criteria[0], "Video Width");
    EXPECT_EQ(settings.BatchRename_Criteria[1], "My Rating (1-5 stars)");
    EXPECT_EQ(settings.FullScreen_MonitorIndex, 1);
    EXPECT_EQ(settings.SelectedProgramForPlayback, "VLC");
    EXPECT_EQ(SharingStuff::settings().ShareName, "Den");
    EXPECT_EQ(host.window.InfoView, 2);
    EXPECT_EQ(host.window.InfoControlOffset, -40);
    EXPECT_EQ(loaded.ControlOffset, 190);
    EXPECT_EQ(host.window.Left, 100);
    EXPECT_EQ(host.window.open_saved_top, 120);
}

TEST_F(StartupPreferencesTest, AWindowSavedOnTheSecondScreenOpensThere)
{
    store::PreferencesValues values;
    values.VersionNumber = 7.02;
    values.window.frame = store::WindowFrame { 1600, 100, 1038, 695 };
    ASSERT_TRUE(store::save_preferences_file(core::program_folder(), values));
    host.screen_list.push_back({ 1440, 0, 1920, 1080 });
    screens.push_back({ 1440, 0, 1920, 1080, 1440, 0, 1920, 1080 });

    (void)ui::load_startup_preferences(host, screens, "Anna");

    EXPECT_EQ(host.window.Left, 1600);
    EXPECT_EQ(host.window.open_saved_top, 100);
    EXPECT_EQ(host.window.Width, 1038);
}

TEST_F(StartupTest, TheWindowIsFittedToTheScreenHoldingItsFrame)
{
    const std::vector<fw::ScreenInfo> two { screen(1440, 900, 22, 878), { 1440, 0, 1920, 1080, 1440, 30, 1920, 1050 } };
    struct Case {
        store::WindowFrame saved;
        std::size_t screen;
        store::WindowFrame fitted;
    };
    const std::vector<Case> cases {
        { { 1600, 100, 1038, 695 }, 1, { 1600, 100, 1038, 695 } },
        { { 1600, 10, 1038, 695 }, 1, { 1600, 36, 1038, 695 } },   // below that screen's panel
        { { 100, 10, 800, 600 }, 0, { 100, 28, 800, 600 } },
        { { 100, 100, 2000, 600 }, 0, { 10, 100, 1420, 600 } },   // wider than the screen
        { { 1300, 100, 800, 600 }, 1, { 1440, 100, 800, 600 } },   // mostly on the second
        { { -5000, -5000, 800, 600 }, 0, { 0, 28, 800, 600 } },   // on no screen
        { { 3000, 100, 800, 1000 }, 1, { 2560, 80, 800, 1000 } },   // past the right edge, too low
    };
    for (const Case& c : cases) {
        const std::size_t held = ui::screen_holding(two, c.saved);
        EXPECT_EQ(held, c.screen) << c.saved.left << "," << c.saved.top;
        EXPECT_EQ(ui::fit_to_screen(c.saved, two[held]), c.fitted) << c.saved.left << "," << c.saved.top;
    }
}

TEST_F(StartupTest, OlderValuesAreReadAsTodays)
{
    struct Criteria {
        double version;
        std::string before;
        std::string after;
    };
    for (const Criteria& c : std::vector<Criteria> {
             { 4.2, "Movie Width", "Video Width" },
             { 4.2, "Rating (0-5)", "My Rating (1-5 stars)" },
             { 5.0, "Rating (0-5)", "Rating (0-5)" },
             { 5.0, "File Name", "Video Name" },
             { 5.0, "Movie Height", "Video Height" },
             { 6.5, "Movie Width", "Movie Width" },
         }) {
        std::array<std::string, 6> criteria { c.before };
        ui::rename_old_criteria(criteria, c.version);
        EXPECT_EQ(criteria[0], c.after) << c.version << " " << c.before;
    }

    struct Pane {
        std::int32_t view;
        std::int32_t offset;
        ui::InfoPaneLayout layout;
    };
    for (const Pane& c : std::vector<Pane> {
             { 1, 20, { 2, -40, 190 } },
             { 2, -50, { 2, -40, 190 } },
             { 2, 37, { 2, 37, 267 } },
             { 0, 20, { 0, 20, 11 } },
         }) {
        const ui::InfoPaneLayout layout = ui::info_pane_layout(c.view, c.offset);
        EXPECT_EQ(layout.InfoView, c.layout.InfoView) << c.view << " " << c.offset;
        EXPECT_EQ(layout.InfoControlOffset, c.layout.InfoControlOffset) << c.view << " " << c.offset;
        EXPECT_EQ(layout.ControlOffset, c.layout.ControlOffset) << c.view << " " << c.offset;
    }

    EXPECT_EQ(ui::monitor_index_for(3, 2), 1);
    EXPECT_EQ(ui::monitor_index_for(1, 2), 1);
    EXPECT_EQ(ui::monitor_index_for(-1, 2), -1);
}


// The opening sequence of the program's main window and its timer.
using OpenSequence = ProgramWindowFixture;

TEST_F(OpenSequence, AFirstRunComesIntoViewOnTheThirdTickAndIsWelcomedAfter)
{
    auto& main = open_window();
    EXPECT_FALSE(shown()) << "built out of sight";
    EXPECT_TRUE(Variables::state().MainWinOpen);
    EXPECT_TRUE(Variables::state().MainWindow_launched);
    EXPECT_EQ(main.state.browser.MainCanvas_can_update, 0);
    EXPECT_TRUE(fs::exists(core::program_folder().NativePath() + "/Movarn Settings")) << "a first run saves at once";

    run_until_tick(2);
    EXPECT_FALSE(shown());
    run_until_tick(3);
    ASSERT_TRUE(shown());
    EXPECT_EQ(main.Top(), main.state.activity.open_saved_top);
    EXPECT_EQ(main.Focus(), &main.control_as<fw::Control>("MainCanvas"));
    EXPECT_TRUE(messages->shown.empty());
    run_until_tick(4);
    EXPECT_EQ(messages->shown, std::vector<std::string> { "welcome|" });
    EXPECT_EQ(main.state.activity.open_time, 5);
    run_until_tick(10);
    EXPECT_EQ(ticks, 4) << "the timer is off from then on";
    EXPECT_TRUE(documents->handed.empty());
}

TEST_F(OpenSequence, FilesGivenBeforeTheWindowWasReadyAreHandedOverInsteadOfTheWelcome)
{
    const std::vector<fw::FolderItem> files { fw::FolderItem(home.dir().path() + "/a.mov"), fw::FolderItem(home.dir().path() + "/b.mkv") };
    documents->items = files;
    open_window();
    run_until_tick(3);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(documents->handed.empty());
    run_until_tick(4);
    ASSERT_EQ(documents->handed.size(), 1u);
    EXPECT_EQ(documents->handed.front(), files);
    EXPECT_TRUE(documents->items.empty());
    run_until_tick(10);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(messages->shown.empty()) << "no welcome";
}

TEST_F(OpenSequence, ASecondStartComesBackWhereItWasLeftWithoutAWelcome)
{
    auto& first = open_window();
    run_until_tick(3);
    first.SetBounds(120, 140, 900, 640);
    const std::string library = Variables::state().LibraryCurrent->name;
    first.Close();
    Variables::helpers().IsAppQuitting = false;
    messages->shown.clear();

    auto& second = open_window();
    EXPECT_TRUE(second.state.activity.PrefsExist);
    EXPECT_EQ(Variables::state().LibraryCurrent->name, library);
    run_until_tick(3);
    EXPECT_EQ(second.Left(), 120);
    EXPECT_EQ(second.Top(), 140);
    EXPECT_EQ(second.Width(), 900);
    EXPECT_EQ(second.Height(), 640);
    run_until_tick(10);
    EXPECT_EQ(ticks, 3) << "a normal start ends on the third tick";
    EXPECT_TRUE(messages->shown.empty());
}

// The library load's corrections of the row to show and its view settings.
TEST_F(OpenSequence, TheRowToShowIsHeldToTheVisibleRows)
{
    auto& main = open_window();
    auto& sidebar = main.control_as<ui::MainSidebar>("ListBox1");
    const auto& rows = Variables::state().MovieData;
    const auto last = static_cast<std::int32_t>(rows.size()) - 1;
    ASSERT_TRUE(sidebar.isVisible(last));
    std::int32_t hidden = 1;
    while (hidden < last && sidebar.isVisible(hidden))
        ++hidden;
    ASSERT_LT(hidden, last) << "a first run has hidden rows";
    struct Case {
        std::int32_t saved;
        std::int32_t shown;
    };
    // The row the database keeps as selected, as it was saved.
    for (const Case& c : std::vector<Case> { { last + 7, last }, { -3, 0 }, { hidden, 0 }, { 1, 1 } }) {
        sidebar.curIndex = c.saved;
        ASSERT_TRUE(Variables::SaveDatabase());
        main.LoadPart1();
        EXPECT_EQ(main.indexNum(), c.shown) << c.saved;
        EXPECT_EQ(sidebar.listIndex(), c.shown) << c.saved;
    }

    EXPECT_EQ(Variables::state().VersionNumber, 7.02);
    EXPECT_TRUE(main.state.browser.CanUpdate);
    EXPECT_FALSE(main.state.activity.LoadingPart1);
}

TEST_F(OpenSequence, LargerTextGivesTallerSidebarRows)
{
    auto& main = open_window();
    auto& sidebar = main.control_as<ui::MainSidebar>("ListBox1");
    EXPECT_EQ(sidebar.defaultRowHeight(), 20);
    EXPECT_EQ(sidebar.FontSize, 11);
    Variables::settings().UseLargerText = true;
    main.LoadPart1();
    EXPECT_EQ(sidebar.defaultRowHeight(), 24);
    EXPECT_EQ(sidebar.FontSize, 13);
    EXPECT_EQ(main.state.browser.RowHeight, 22);
}

}
}
