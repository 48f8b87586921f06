// Update Library and the search for missing files: what is queued for the
// scan, in which order and under which import source, and when nothing is.
#include "AddingFixture.h"

#include "framework/base/Replaceable.h"
#include "framework/files/Volume.h"
#include "library/FileFilter.h"
#include "library/LibraryClass.h"
#include "model/FileLocation.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/Settings.h"
#include "store/library_store/LibraryFolders.h"
#include "support/InstallUnowned.h"
#include "support/TestEnvironment.h"
#include "support/gui/FakeDesktop.h"
#include "ui/dialogs/MainWindowServices.h"
#include "ui/dialogs/PrefsWindowServices.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movarn::test {
namespace {

using Queued = std::vector<std::pair<std::string, std::int32_t>>;
namespace mode = library::watch_mode;

class RecordingPrefsWindow final : public dialogs::PrefsWindowServices {
public:
    void show_libraries_pane() override { ++libraries_pane_shown; }
    int libraries_pane_shown { 0 };
};

class UpdateLibraryTest : public AddingTest {
protected:
    UpdateLibraryTest()
    {
        install_unowned<dialogs::PrefsWindowServices>(prefs);
        Variables::settings().showed_update_library = true;
        for (const char* name : { "disk", "backup" })
            std::filesystem::create_directories(home_item(name).NativePath());
        main_files = Variables::MainFilesFolder(true)->NativePath();
        trash_files = Variables::TrashFilesFolder(true)->NativePath();
        volumes.emplace(std::vector<fw::VolumeEntry> { { "Computer", "/" }, { "Disk", home_item("disk").NativePath() },
            { "home", "/home" }, { "Backup", home_item("backup").NativePath() }, { "net", "/net" } });
        use_volumes.emplace(fw::volume_table_in_use, *volumes);
    }

    // A library whose own rules, switched off, choose nothing: every volume
    // is scanned whole.
    void rules_switched_off() const
    {
        library_record->update = mode::rule;
        library_record->file_filter = std::make_shared<library::FileFilter>();
        library_record->file_filter->enable_rules = false;
    }

    static void add_video(std::size_t row)
    {
        auto& rows = Variables::state().MovieData;
        model::MovieDatabase& holder = *rows[row];
        holder.itemMovs.push_back(std::make_shared<model::MovieObject>());
        holder.itemNums.push_back(static_cast<std::int32_t>(holder.itemMovs.size()) - 1);
    }

    [[nodiscard]] std::vector<std::string> queued_paths() const
    {
        std::vector<std::string> paths;
        for (const auto& [path, source] : engine->queued)
            paths.push_back(path);
        return paths;
    }

    FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    // Two disks, and the mounts at /home and /net that searches pass over.
    std::optional<fw::FixedVolumeTable> volumes;
    std::optional<fw::ScopedOverride<const fw::VolumeTable>> use_volumes;
    RecordingPrefsWindow prefs;
    std::string main_files;
    std::string trash_files;
};

TEST_F(UpdateLibraryTest, ScansTheMediaFoldersThenEveryVolumeFromTheFirstToTheLast)
{
    rules_switched_off();
    EXPECT_TRUE(main->MenuUpdateLibrary());
    const Queued update { { main_files, 3 }, { trash_files, 3 }, { "/", 3 }, { home_item("disk").NativePath(), 3 },
        { home_item("backup").NativePath(), 3 } };
    EXPECT_EQ(engine->queued, update);
    EXPECT_EQ(engine->runs, 1);
    EXPECT_TRUE(messages->shown.empty());

    // The search for missing files looks in the same places, as source 5.
    engine->queued.clear();
    main->find_files(false);
    Queued search = update;
    for (auto& entry : search)
        entry.second = 5;
    EXPECT_EQ(engine->queued, search);
    EXPECT_EQ(engine->runs, 2);
}

TEST_F(UpdateLibraryTest, AMissingMediaFolderIsLeftOut)
{
    rules_switched_off();
    std::filesystem::remove_all(trash_files);
    main->find_files(true);
    ASSERT_GE(engine->queued.size(), 2u);
    EXPECT_EQ(engine->queued[0], (std::pair<std::string, std::int32_t> { main_files, 3 }));
    EXPECT_EQ(engine->queued[1], (std::pair<std::string, std::int32_t> { "/", 3 }));
}

TEST_F(UpdateLibraryTest, WithRulesTheVolumesComeFromTheLastToTheFirst)
{
    library_record->update = mode::evry;
    library_record->ignore_private = true;
    EXPECT_TRUE(main->MenuUpdateLibrary());
    const std::vector<std::string> expected { main_files, trash_files, home_item("backup").NativePath(),
        home_item("disk").NativePath(), "/" };
    EXPECT_EQ(queued_paths(), expected);
}

TEST_F(UpdateLibraryTest, ThePrivateFoldersAreQueuedByTheLibrarysMode)
{
    const fw::FolderItem private_folder = home_item("Private");
    std::filesystem::create_directories(private_folder.NativePath());
    Variables::settings().PrivateFolders = { model::FileLocation(private_folder) };
    struct Case {
        std::uint32_t update;
        bool ignore_private;
        bool queued;
    };
    for (const Case& library : { Case { mode::here, false, false }, Case { mode::dupe, false, false },
             Case { mode::evry, true, false }, Case { mode::evry, false, true }, Case { mode::rule, true, true } }) {
        SCOPED_TRACE(std::to_string(library.update) + (library.ignore_private ? " ignoring private" : ""));
        library_record->update = library.update;
        library_record->ignore_private = library.ignore_private;
        library_record->file_filter.reset();
        engine->queued.clear();
        main->find_files(true);
        ASSERT_FALSE(engine->queued.empty());
        EXPECT_EQ(engine->queued.back() == (std::pair<std::string, std::int32_t> { private_folder.NativePath(), 3 }),
            library.queued);
    }
}

TEST_F(UpdateLibraryTest, TheFirstUseExplainsOnlyWhereTheScanSearchesWidely)
{
    struct Case {
        std::uint32_t update;
        bool scans;
    };
    for (const Case& first : { Case { mode::evry, false }, Case { mode::dupe, false }, Case { mode::here, true },
             Case { mode::rule, true } }) {
        SCOPED_TRACE(first.update);
        Variables::settings().showed_update_library = false;
        library_record->update = first.update;
        add_video(0);
        engine->runs = 0;
        messages->shown.clear();
        EXPECT_EQ(main->MenuUpdateLibrary(), first.scans);
        EXPECT_EQ(engine->runs, first.scans ? 1 : 0);
        EXPECT_EQ(messages->shown, first.scans ? std::vector<std::string> {} : std::vector<std::string> { "update library|" });
        EXPECT_TRUE(Variables::settings().showed_update_library);
        // The second use scans.
        EXPECT_TRUE(main->MenuUpdateLibrary());
    }
}

TEST_F(UpdateLibraryTest, ADuplicatesLibraryNeedsAVideoInTheLibraryOrTheTrash)
{
    library_record->update = mode::dupe;
    EXPECT_FALSE(main->MenuUpdateLibrary());
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "nothing to update|" }));
    EXPECT_TRUE(engine->queued.empty());
    EXPECT_EQ(engine->runs, 0);

    add_video(Variables::state().MovieData.size() - 1);
    EXPECT_TRUE(main->MenuUpdateLibrary());
    EXPECT_EQ(engine->runs, 1);
}

TEST_F(UpdateLibraryTest, RulesThatRejectEveryFileStopTheScan)
{
    rules_switched_off();
    library_record->file_filter->reject_all = true;
    EXPECT_FALSE(main->MenuUpdateLibrary());
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "reject all|" }));
    EXPECT_EQ(engine->runs, 0);
}

TEST_F(UpdateLibraryTest, NoSecondScanWhileAnImportRunsAndNoneUnderASheet)
{
    rules_switched_off();
    engine->busy = true;
    EXPECT_TRUE(main->MenuUpdateLibrary());
    EXPECT_EQ(application->beeps, 1);
    EXPECT_TRUE(engine->queued.empty());
    EXPECT_EQ(engine->runs, 0);

    engine->busy = false;
    main->state.overlay.OverlayOpacity = 128;
    EXPECT_FALSE(main->MenuUpdateLibrary());
    EXPECT_EQ(engine->runs, 0);
}

TEST_F(UpdateLibraryTest, TheMenuItemsTheButtonAndTheMessagesReachTheCommand)
{
    rules_switched_off();
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    main->MenuBar1_Action(bar.FileUpdateSmartLibrary);
    EXPECT_EQ(engine->runs, 1);
    main->MenuBar1_Action(bar.FileScanDiskForFiles);
    EXPECT_EQ(engine->runs, 2);
    main->UpdateLibraryCanvas_Action();
    EXPECT_EQ(engine->runs, 3);
    EXPECT_TRUE(dialogs::main_window().MenuUpdateLibrary());
    EXPECT_EQ(engine->runs, 4);
    dialogs::main_window().find_files(false);
    EXPECT_EQ(engine->runs, 5);
    EXPECT_EQ(engine->queued.back().second, 5);

    // Alt-click leads to the libraries' settings instead.
    desktop.keys.option = true;
    main->UpdateLibraryCanvas_Action();
    EXPECT_EQ(engine->runs, 5);
    EXPECT_EQ(prefs.libraries_pane_shown, 1);
}

TEST_F(UpdateLibraryTest, SomeVideoCameWithoutAnImportBatch)
{
    EXPECT_FALSE(main->SomeMoviesMissingImportNum());
    add_video(0);
    add_video(0);
    auto& videos = Variables::state().MovieData.front()->itemMovs;
    videos[0]->batchImportNum = 4;
    videos[1]->batchImportNum = 5;
    EXPECT_FALSE(main->SomeMoviesMissingImportNum());
    videos[1]->batchImportNum = 0;
    EXPECT_TRUE(main->SomeMoviesMissingImportNum());
}

}
}
