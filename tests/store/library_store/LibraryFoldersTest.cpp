#include "store/library_store/LibraryFolders.h"

#include "core/ProgramFolder.h"
#include "store/library_store/LibraryDatabase.h"
#include "store/fakes/LibraryStoreTest.h"
#include "support/TestEnvironment.h"

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class LibraryFoldersTest : public LibraryStoreTest {
protected:
    [[nodiscard]] static std::string caches() { return core::program_folder().NativePath() + "/Library Caches"; }
};

TEST_F(LibraryFoldersTest, CacheFoldersFollowTheCurrentLibrary)
{
    add_library("Home Movies");
    add_library("Work");
    make_current(0);

    EXPECT_EQ(Variables::LibraryFolder()->NativePath(), caches() + "/Home Movies");
    EXPECT_EQ(Variables::MovieLibraryFolder()->NativePath(), caches() + "/Home Movies/All Videos");
    EXPECT_EQ(Variables::LibraryTrashFolder()->NativePath(), caches() + "/Home Movies/Trash");
    EXPECT_EQ(Variables::LibraryDataFolder()->NativePath(), caches() + "/Home Movies/Data");

    make_current(1);
    EXPECT_EQ(Variables::LibraryFolder()->NativePath(), caches() + "/Work");
}

TEST_F(LibraryFoldersTest, RenamedLibraryIsFoundUnderItsNewNameOnceTheCacheIsCleared)
{
    auto library = add_library("Old");
    make_current(0);
    ASSERT_TRUE(Variables::LibraryFolder());

    library->name = "New";
    EXPECT_EQ(Variables::LibraryFolder()->NativePath(), caches() + "/Old");
    globals().old_library_location.reset();
    EXPECT_EQ(Variables::LibraryFolder()->NativePath(), caches() + "/New");
}

TEST_F(LibraryFoldersTest, DataFolderFollowsAnAliasInItsPlace)
{
    add_library("Linked");
    make_current(0);
    const std::string elsewhere = home.dir().path() + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(caches() + "/Linked");
    fs::create_directory_symlink(elsewhere, caches() + "/Linked/Data");

    EXPECT_EQ(Variables::LibraryDataFolder()->NativePath(), elsewhere);
}

TEST_F(LibraryFoldersTest, NoFolderWithoutALibraryOrWithANameThatCannotBeAFolder)
{
    EXPECT_FALSE(Variables::LibraryFolder());
    EXPECT_FALSE(Variables::LibraryDataFolder());
    for (const char* name : { "", ".", ".." }) {
        globals().LibraryData.clear();
        add_library(name);
        make_current(0);
        EXPECT_FALSE(Variables::LibraryFolder()) << name;
        EXPECT_FALSE(Variables::MovieLibraryFolder()) << name;
    }
}

TEST_F(LibraryFoldersTest, SlashInALibraryNameStandsAsAColonInItsFolders)
{
    add_library("Films/2024");
    make_current(0);
    Variables::CreateDirectories(true);
    ASSERT_TRUE(Variables::LibraryFolder());
    EXPECT_EQ(Variables::LibraryFolder()->NativePath(), caches() + "/Films:2024");
    EXPECT_TRUE(fs::is_directory(caches() + "/Films:2024/Data"));
    Variables::LoadDatabase();
    EXPECT_TRUE(Variables::SaveDatabase()) << "the library can be saved";
    EXPECT_TRUE(fs::exists(caches() + "/Films:2024/Data/Movarn Library"));

    Variables::AddNewLibrary_folders("Trips/Summer");
    EXPECT_TRUE(fs::is_directory(Variables::MoviesFolder()->NativePath() + "/Movarn Libraries/Trips:Summer/All Videos"));
    EXPECT_TRUE(fs::is_directory(caches() + "/Trips:Summer/Data"));
    EXPECT_EQ(application->beeps, 0);
}

TEST_F(LibraryFoldersTest, CreateDirectoriesMakesWhatIsMissing)
{
    add_library("First");
    add_library("..");
    add_library("Old Style");
    const std::string program = core::program_folder().NativePath();
    fs::create_directories(program + "/Web Page Themes/theme");
    fs::create_directories(caches() + "/Old Style/Movie Library");
    write_file(caches() + "/Old Style/Movie Library/thumb.jpg", "x");

    Variables::CreateDirectories(true);

    EXPECT_TRUE(fs::is_directory(program + "/Temp"));
    EXPECT_FALSE(fs::exists(program + "/Web Page Themes"));
    EXPECT_TRUE(fs::is_directory(Variables::MoviesFolder()->NativePath()));
    for (const char* library : { "First", "Old Style" }) {
        for (const char* child : { "All Videos", "Trash", "Data" })
            EXPECT_TRUE(fs::is_directory(caches() + "/" + library + "/" + child)) << library << " " << child;
    }
    EXPECT_TRUE(fs::exists(caches() + "/Old Style/All Videos/thumb.jpg"));
    EXPECT_FALSE(fs::exists(caches() + "/Old Style/Movie Library"));
}

TEST_F(LibraryFoldersTest, FileNamedLibraryCachesIsReplacedByAFolder)
{
    fs::create_directories(core::program_folder().NativePath());
    write_file(caches(), "not a folder");

    Variables::CreateDirectories(true);

    EXPECT_TRUE(fs::is_directory(caches()));
}

TEST_F(LibraryFoldersTest, WithoutAllOnlyTheLibrariesFoldersAreMade)
{
    add_library("Only");
    fs::create_directories(caches());
    Variables::CreateDirectories(false);

    EXPECT_TRUE(fs::is_directory(caches() + "/Only/Data"));
    EXPECT_FALSE(fs::exists(core::program_folder().NativePath() + "/Temp"));
}

TEST_F(LibraryFoldersTest, NewLibraryGetsItsMediaAndCacheFolders)
{
    Variables::AddNewLibrary_folders("Travel");

    const std::string media = Variables::MoviesFolder()->NativePath() + "/Movarn Libraries/Travel";
    EXPECT_TRUE(fs::is_directory(media + "/All Videos"));
    EXPECT_TRUE(fs::is_directory(media + "/Trash"));
    for (const char* child : { "All Videos", "Trash", "Data" })
        EXPECT_TRUE(fs::is_directory(caches() + "/Travel/" + child)) << child;
    EXPECT_EQ(application->beeps, 0);
}

TEST_F(LibraryFoldersTest, NewLibraryWhoseFoldersCannotBeMadeBeeps)
{
    Variables::AddNewLibrary_folders("..");
    EXPECT_EQ(application->beeps, 1);
}

TEST_F(LibraryFoldersTest, OnlyLibraryNotFoundPassesTheFilter)
{
    EXPECT_THROW(Variables::test_for_library_exception(library::LibraryNotFoundException()),
        library::LibraryNotFoundException);
    const fw::OutOfBoundsException out_of_bounds;
    const fw::NilObjectException nil_object;
    const fw::IOException io(5, "io");
    for (const fw::RuntimeException* failure : std::initializer_list<const fw::RuntimeException*> { &out_of_bounds, &nil_object, &io })
        EXPECT_NO_THROW(Variables::test_for_library_exception(*failure)) << failure->what();
}

}
}
