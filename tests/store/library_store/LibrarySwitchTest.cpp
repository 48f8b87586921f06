#include "store/library_store/LibrarySwitch.h"

#include "core/ProgramFolder.h"
#include "store/LibraryListFile.h"
#include "store/MainWindowServices.h"
#include "store/fakes/LibraryStoreTest.h"
#include "store/library_store/FixedRows.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/library_store/LibraryFolders.h"
#include "store/library_store/NewLibraryRows.h"
#include "util/HelperState.h"

#include <filesystem>

namespace movarn::test {
namespace {

using store::MainControl;

class LibrarySwitchTest : public LibraryStoreTest {
protected:
    LibrarySwitchTest()
    {
        first = add_library("First");
        second = add_library("Second");
        first->default_ = true;
        make_current(0);
        store::start_empty_library();
        (void)store::recognise_fixed_rows();
        store::make_missing_fixed_rows(false);
        store::finish_sidebar(nullptr);
        window->calls.clear();
    }

    // Appends another computer's shared playlist before the Trash.
    static std::shared_ptr<model::MovieDatabase> add_shared_playlist(const std::string& name)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->name = name;
        row->rendezvous = std::make_shared<model::RendezvousItem>();
        rows().insert(rows().end() - 1, row);
        return row;
    }

    std::shared_ptr<library::LibraryClass> first;
    std::shared_ptr<library::LibraryClass> second;
};

TEST_F(LibrarySwitchTest, SwitchClosesTheLibraryAndLoadsTheChosenOne)
{
    window->visible_controls = { MainControl::WatchCanvas, MainControl::SearchCanvas };
    window->window_activated = true;
    sidebar->current = 4;
    globals().MainFilesFolderItem = fw::FolderItem("/somewhere/All Videos");
    std::shared_ptr<library::LibraryClass> closed;
    std::shared_ptr<library::LibraryClass> loaded;
    window->on_LoadPart1 = [&] { loaded = globals().LibraryCurrent; };
    application->showing_player = true;
    window->on_QuitPart1 = [&] {
        closed = globals().LibraryCurrent;
        EXPECT_EQ(application->returns_to_list, 1) << "playback ended before the library closes";
    };

    Variables::SwitchToLibraryNow(1, false);

    EXPECT_EQ(window->calls, (std::vector<std::string> { "QuitPart1", "LoadPart1", "LoadPart2",
        "Invalidate SearchCanvas" }));
    EXPECT_EQ(closed, first);
    EXPECT_EQ(loaded, second);
    EXPECT_EQ(globals().LibraryCurrent, second);
    EXPECT_EQ(globals().LibraryIndex, 1);
    EXPECT_FALSE(first->default_);
    EXPECT_TRUE(second->default_);
    EXPECT_FALSE(globals().MainFilesFolderItem);
    EXPECT_EQ(window->index_num, 4);
    EXPECT_EQ(window->focused, MainControl::ListBox1);
    EXPECT_TRUE(store_sidebar->should_have_focus);
    EXPECT_TRUE(SharingStuff::state().sharing_library_switched);
    EXPECT_TRUE(prefs_window->calls.empty());
    EXPECT_EQ(application->beeps, 0);
}

TEST_F(LibrarySwitchTest, FocusGoesToTheBrowserOrThePlayerWhenNoControlHasIt)
{
    Variables::SwitchToLibraryNow(1, false);
    EXPECT_EQ(window->focused, MainControl::MovieCanvas);

    window->focused.reset();
    window->visible_controls = { MainControl::WatchCanvas };
    Variables::SwitchToLibraryNow(0, false);
    EXPECT_EQ(window->focused, MainControl::MainCanvas);

    window->focused = MainControl::SidebarPopupFocus;
    Variables::SwitchToLibraryNow(1, false);
    EXPECT_EQ(window->focused, MainControl::SidebarPopupFocus);
}

TEST_F(LibrarySwitchTest, RefusedWithABeepWhileAModalWindowIsOpenOrAnImportRuns)
{
    struct Case {
        bool sheet;
        bool smart_window;
        bool importing;
        bool force;
    };
    for (const Case c : { Case { true, false, false, false }, Case { false, true, false, false },
             Case { false, false, true, false }, Case { false, false, true, true } }) {
        application->sheet_open = c.sheet;
        Variables::helpers().SmartWinOpen = c.smart_window;
        imports->is_running = c.importing;
        application->beeps = 0;

        Variables::SwitchToLibraryNow(1, c.force);

        EXPECT_EQ(application->beeps, 1);
        EXPECT_TRUE(window->calls.empty());
        EXPECT_EQ(globals().LibraryCurrent, first);
        EXPECT_TRUE(first->default_);
    }
}

TEST_F(LibrarySwitchTest, ForcedSwitchRunsWhileAModalWindowIsOpen)
{
    Variables::helpers().SmartWinOpen = true;
    Variables::SwitchToLibraryNow(1, true);
    EXPECT_EQ(globals().LibraryCurrent, second);
}

TEST_F(LibrarySwitchTest, OtherComputersSharedPlaylistsAreKeptBottomUp)
{
    const auto upper = add_shared_playlist("Upper");
    const auto lower = add_shared_playlist("Lower");
    sidebar->current = lower->index();

    Variables::SwitchToLibraryNow(1, false);

    EXPECT_EQ(globals().switch_libraries_shared_playlists,
        (std::vector<std::shared_ptr<model::MovieDatabase>> { lower, upper }));
    EXPECT_EQ(globals().switch_libraries_shared_playlist_names, (std::vector<std::string> { "Lower", "Upper" }));
    EXPECT_EQ(globals().switch_libraries_shared_playlist_selected, (std::vector<bool> { true, false }));
}

TEST_F(LibrarySwitchTest, WithoutSharedPlaylistsNothingIsKept)
{
    globals().switch_libraries_shared_playlists = { add_shared_playlist("From before") };
    globals().switch_libraries_shared_playlist_names = { "From before" };
    globals().switch_libraries_shared_playlist_selected = { false };
    rows().erase(rows().end() - 2);

    Variables::SwitchToLibraryNow(1, false);

    EXPECT_TRUE(globals().switch_libraries_shared_playlists.empty());
    EXPECT_TRUE(globals().switch_libraries_shared_playlist_names.empty());
    EXPECT_TRUE(globals().switch_libraries_shared_playlist_selected.empty());
}

TEST_F(LibrarySwitchTest, OpenPreferencesWindowShowsTheNewLibrarysSettings)
{
    Variables::helpers().PrefsWinOpen = true;
    globals().ShowAuthorsFolder = 2;
    globals().ShowRecentImports = 0;
    globals().DisplayShared = true;

    Variables::SwitchToLibraryNow(1, false);

    EXPECT_EQ(prefs_window->calls, (std::vector<std::string> { "UpdateLibraryListWidgets",
        "refresh_library_box", "CanUpdatePrefs false", "box 0 = 2", "box 1 = 1", "box 2 = 1", "box 3 = 1",
        "box 4 = 0", "box 5 = 2", "box 6 = 2", "box 7 = 2", "box 8 = 1", "box 9 = 0", "CanUpdatePrefs true" }));
}

TEST_F(LibrarySwitchTest, OpenPreferencesWindowSavesTheListWithTheNewCurrentLibrary)
{
    // The start-up's host, which lets the list be written.
    class ListHost final : public store::LibraryListHost {
    public:
        bool crashing() const override { return false; }
        void UpdateFileFilters(bool renumber) override { renumberings += renumber ? 1 : 0; }
        int renumberings { 0 };
    };
    const auto host = std::make_shared<ListHost>();
    store::store_state().library_list_host = host;
    std::filesystem::create_directories(core::program_folder().NativePath());
    Variables::helpers().PrefsWinOpen = true;

    Variables::SwitchToLibraryNow(1, false);

    store::LibraryList saved;
    ASSERT_TRUE(store::load_library_list(core::program_folder(), saved, 0));
    ASSERT_EQ(saved.LibraryData.size(), 2u);
    EXPECT_EQ(saved.LibraryIndex, 1) << "the chosen library opens at the next start";
    EXPECT_EQ(host->renumberings, 1);
}

TEST_F(LibrarySwitchTest, LibraryThatCannotBeFoundBringsThePreviousOneBack)
{
    int loads = 0;
    window->on_LoadPart1 = [&] {
        if (++loads == 1)
            throw library::LibraryNotFoundException();
    };

    Variables::SwitchToLibraryNow(1, false);

    EXPECT_EQ(loads, 2);
    EXPECT_EQ(globals().LibraryCurrent, first);
    EXPECT_EQ(globals().LibraryIndex, 0);
    EXPECT_TRUE(first->default_);
    EXPECT_FALSE(second->default_);
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "library not found|Second" }));
    EXPECT_EQ(window->calls.back(), "LoadPart2");
}

TEST_F(LibrarySwitchTest, WhenNeitherLibraryCanBeFoundTheFailurePassesOn)
{
    window->on_LoadPart1 = [] { throw library::LibraryNotFoundException(); };

    EXPECT_THROW(Variables::SwitchToLibraryNow(1, false), library::LibraryNotFoundException);
}

TEST_F(LibrarySwitchTest, IndexOutsideTheListChangesNothing)
{
    EXPECT_THROW(Variables::SwitchToLibraryNow(2, true), fw::OutOfBoundsException);
    EXPECT_TRUE(window->calls.empty());
    EXPECT_EQ(globals().LibraryCurrent, first);
}


// Two libraries on disk, closed and loaded as the main window does it.
class LibrarySwitchOnDiskTest : public LibraryStoreTest {
protected:
    LibrarySwitchOnDiskTest()
    {
        for (const char* name : { "Home", "Work" }) {
            auto library = add_library(name);
            const fw::FolderItem media = make_media_folder(std::string("Media/") + name);
            library->location.setFolderItem(media.TrueChild("All Videos"));
            library->trash_location.setFolderItem(media.TrueChild("Trash"));
        }
        Variables::CreateDirectories(true);
        window->on_QuitPart1 = [] {
            Variables::SaveDatabase();
            globals().MainFilesFolderItem.reset();
            globals().TrashFolderItem.reset();
        };
        window->on_LoadPart1 = [] {
            Variables::LoadDatabase();
            (void)Variables::MainFilesFolder(false);
        };
        for (std::size_t n : { 1u, 0u }) {
            make_current(n);
            Variables::LoadDatabase();
            rows().front()->itemMovs = { video(n == 0 ? "home video" : "work video") };
            rows().front()->itemNums = { 0 };
            EXPECT_TRUE(Variables::SaveDatabase());
        }
    }

    [[nodiscard]] static std::string first_video() { return rows().front()->itemMovs.at(0)->display_name; }
};

TEST_F(LibrarySwitchOnDiskTest, SwitchSavesOneLibraryAndLoadsTheOther)
{
    rows().front()->itemMovs.push_back(video("added before the switch"));
    rows().front()->itemNums.push_back(1);

    Variables::SwitchToLibraryNow(1, false);
    EXPECT_EQ(first_video(), "work video");

    Variables::SwitchToLibraryNow(0, false);
    EXPECT_EQ(rows().front()->itemMovs.size(), 2u);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(LibrarySwitchOnDiskTest, LibraryWhoseFolderIsGoneAndNotFoundLeavesThePreviousOneLoaded)
{
    std::filesystem::remove_all(home_item("Media/Work").NativePath());

    Variables::SwitchToLibraryNow(1, false);

    EXPECT_EQ(open_panel->shown.size(), 1u);
    EXPECT_EQ(globals().LibraryCurrent->name, "Home");
    EXPECT_EQ(first_video(), "home video");
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "library not found|Work" }));
}

}
}
