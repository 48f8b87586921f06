#include "store/library_store/LibraryFolders.h"

#include "core/ProgramFolder.h"
#include "store/fakes/LibraryStoreTest.h"

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class MediaFoldersTest : public LibraryStoreTest {
protected:
    MediaFoldersTest()
    {
        library = add_library("Family");
        add_library("Other");
        make_current(0);
    }

    void store_media_folder(const fw::FolderItem& folder)
    {
        library->location.setFolderItem(folder.TrueChild("All Videos"));
        library->trash_location.setFolderItem(folder.TrueChild("Trash"));
    }

    std::shared_ptr<library::LibraryClass> library;
};

TEST_F(MediaFoldersTest, StoredLocationIsFoundWithoutAsking)
{
    const fw::FolderItem media = make_media_folder("Libraries/Family");
    store_media_folder(media);

    EXPECT_EQ(Variables::MainFilesFolder(false)->NativePath(), media.NativePath() + "/All Videos");
    EXPECT_EQ(Variables::TrashFilesFolder(false)->NativePath(), media.NativePath() + "/Trash");
    EXPECT_TRUE(open_panel->shown.empty());
}

TEST_F(MediaFoldersTest, CachedFolderIsAnsweredEvenWhenTheStoredLocationIsStale)
{
    const fw::FolderItem cached = make_media_folder("Cached");
    globals().MainFilesFolderItem = cached.TrueChild("All Videos");

    EXPECT_EQ(Variables::MainFilesFolder(false)->NativePath(), cached.NativePath() + "/All Videos");
    EXPECT_TRUE(open_panel->shown.empty());
}

TEST_F(MediaFoldersTest, MovedFolderIsFoundThroughItsAliasAndTheRecordIsRefreshed)
{
    const fw::FolderItem media = make_media_folder("Libraries/Family");
    store_media_folder(media);
    fs::rename(media.NativePath(), home_item("Libraries/Family moved").NativePath());
    // A stale reference to the current library is put back to the list's.
    globals().LibraryCurrent = std::make_shared<library::LibraryClass>(*library);

    const auto found = Variables::MainFilesFolder(true);

    ASSERT_TRUE(found);
    EXPECT_EQ(found->NativePath(), home_item("Libraries/Family moved/All Videos").NativePath());
    EXPECT_EQ(globals().LibraryCurrent, library);
}

TEST_F(MediaFoldersTest, MissingFolderWithoutAskingAnswersNothing)
{
    store_media_folder(home_item("Gone"));

    EXPECT_FALSE(Variables::MainFilesFolder(true));
    EXPECT_FALSE(Variables::TrashFilesFolder(true));
    EXPECT_TRUE(open_panel->shown.empty());
    EXPECT_EQ(application->beeps, 0);
}

TEST_F(MediaFoldersTest, SearchRefusesCacheFoldersAndIncompleteFoldersUntilAMediaFolderIsChosen)
{
    const fw::FolderItem cache_like = make_media_folder("Cache Like");
    fs::create_directory(cache_like.NativePath() + "/Data");
    const fw::FolderItem in_caches = make_media_folder("Library Caches/Family");
    const fw::FolderItem without_trash = home_item("Without Trash");
    fs::create_directories(without_trash.NativePath() + "/All Videos");
    const fw::FolderItem chosen = make_media_folder("Found/Family");
    open_panel->choices = { cache_like, in_caches, without_trash, chosen };

    const auto found = Variables::MainFilesFolder(false);

    ASSERT_TRUE(found);
    EXPECT_EQ(found->NativePath(), chosen.NativePath() + "/All Videos");
    EXPECT_EQ(globals().TrashFolderItem->NativePath(), chosen.NativePath() + "/Trash");
    EXPECT_EQ(open_panel->shown.size(), 4u);
    // One beep before each panel and one after each refusal.
    EXPECT_EQ(application->beeps, 7);
    EXPECT_EQ(library->location.folderItem(false, 0)->NativePath(), chosen.NativePath() + "/All Videos");
    EXPECT_EQ(library->trash_location.folderItem(false, 0)->NativePath(), chosen.NativePath() + "/Trash");
    EXPECT_EQ(globals().LibraryCurrent, library);
    EXPECT_FALSE(window->window_activated);
}

TEST_F(MediaFoldersTest, SearchPanelAsksForTheLibraryAndRejectsTheProgramFolder)
{
    open_panel->choices = { make_media_folder("Found") };
    ASSERT_TRUE(Variables::TrashFilesFolder(false));

    const store::OpenPanelOptions& options = open_panel->shown.at(0);
    EXPECT_EQ(options.windowTitle, "Find Library");
    EXPECT_EQ(options.actionButtonLabel, " Choose Library ");
    EXPECT_EQ(options.cancelButtonLabel, "  Quit  ");
    EXPECT_EQ(options.promptText, "Where is the library \"Family\" located?");
    EXPECT_TRUE(options.allowFolderSelection);
    EXPECT_FALSE(options.allowFileSelection);
    EXPECT_FALSE(options.multipleSelection);
    ASSERT_EQ(options.rejectedFolders.size(), 1u);
    EXPECT_EQ(options.rejectedFolders[0], core::program_folder());
}

TEST_F(MediaFoldersTest, OldStyleLibraryFolderIsAcceptedUnderTheCurrentName)
{
    const fw::FolderItem old_style = home_item("Old Style");
    fs::create_directories(old_style.NativePath() + "/Movie Library");
    fs::create_directories(old_style.NativePath() + "/Trash");
    open_panel->choices = { old_style };

    const auto found = Variables::MainFilesFolder(false);

    ASSERT_TRUE(found);
    EXPECT_EQ(found->NativePath(), old_style.NativePath() + "/All Videos");
    EXPECT_TRUE(fs::is_directory(found->NativePath()));
    EXPECT_FALSE(fs::exists(old_style.NativePath() + "/Movie Library"));
}

TEST_F(MediaFoldersTest, QuittingTheSearchRaisesLibraryNotFoundAndKeepsTheStoredLocations)
{
    store_media_folder(home_item("Gone"));
    const std::string stored_path = library->location.path;

    EXPECT_THROW((void)Variables::MainFilesFolder(false), library::LibraryNotFoundException);
    EXPECT_EQ(library->location.path, stored_path);
    EXPECT_EQ(open_panel->shown.size(), 1u);
}

TEST_F(MediaFoldersTest, AfterASearchForTheTrashTheLibraryFolderIsCached)
{
    const fw::FolderItem chosen = make_media_folder("Found");
    open_panel->choices = { chosen };
    ASSERT_TRUE(Variables::TrashFilesFolder(false));

    EXPECT_EQ(Variables::MainFilesFolder(false)->NativePath(), chosen.NativePath() + "/All Videos");
    EXPECT_EQ(open_panel->shown.size(), 1u);
}

}
}
