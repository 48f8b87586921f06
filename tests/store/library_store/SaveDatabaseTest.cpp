#include "store/library_store/LibraryDatabase.h"

#include "store/ChunkTree.h"
#include "model/MovieObject.h"
#include "store/library_store/LibraryFolders.h"
#include "store/library_store/NewLibraryRows.h"
#include "store/fakes/LibraryStoreTest.h"
#include "support/FileSizeLimit.h"

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class SaveDatabaseTest : public LibraryStoreTest {
protected:
    SaveDatabaseTest()
    {
        add_library("Saved");
        make_current(0);
        Variables::CreateDirectories(true);
        store::start_empty_library();
        rows().front()->itemMovs = { video("one"), video("two") };
        rows().front()->itemNums = { 0, 1 };
        data = Variables::LibraryDataFolder()->NativePath();
    }

    [[nodiscard]] std::string file(const char* name) const { return data + "/" + name; }

    std::string data;
};

TEST_F(SaveDatabaseTest, SavedLibraryReplacesTheFileAndTheOlderFilesGo)
{
    write_file(file("Movarn Library"), "previous");
    write_file(file("Movarn Library (new)"), "left over");
    write_file(file("Movarn Database"), "old");
    write_file(file("Movarn Extended Info"), "old");

    EXPECT_TRUE(Variables::SaveDatabase());

    const Chunk top = parse_chunks(read_file(file("Movarn Library")));
    EXPECT_EQ(top.tag, "mvlb");
    EXPECT_EQ(top.child("plya").count, 2);
    for (const char* gone : { "Movarn Library (new)", "Movarn Database", "Movarn Extended Info" })
        EXPECT_FALSE(fs::exists(file(gone))) << gone;
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(SaveDatabaseTest, NothingIsWrittenWhileCrashing)
{
    application->is_crashing = true;

    EXPECT_FALSE(Variables::SaveDatabase());
    EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(SaveDatabaseTest, MissingDataFolderIsCreated)
{
    fs::remove_all(fs::path(data).parent_path());

    EXPECT_TRUE(Variables::SaveDatabase());
    EXPECT_TRUE(fs::exists(file("Movarn Library")));
}

TEST_F(SaveDatabaseTest, DataFolderThatCannotBeMadeIsReported)
{
    fs::remove_all(fs::path(data).parent_path());
    write_file(fs::path(data).parent_path().string(), "a file in the way");

    EXPECT_FALSE(Variables::SaveDatabase());
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "library not saved|Saved" }));
}

TEST_F(SaveDatabaseTest, FailedWriteKeepsThePreviousLibraryAndIsReported)
{
    write_file(file("Movarn Library"), "previous");
    {
        const FileSizeLimit full_disk(64);
        EXPECT_FALSE(Variables::SaveDatabase());
    }
    EXPECT_EQ(read_file(file("Movarn Library")), "previous");
    EXPECT_FALSE(fs::exists(file("Movarn Library (new)")));
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "library not saved|Saved" }));
}

TEST_F(SaveDatabaseTest, FileThatDidNotLoadAndStaysInPlaceIsNeverOverwritten)
{
    write_file(file("Movarn Library"), "damaged");
    globals().damaged_library_in_place = true;

    EXPECT_FALSE(Variables::SaveDatabase());
    EXPECT_EQ(read_file(file("Movarn Library")), "damaged");
    EXPECT_EQ(messages->shown.size(), 1u);
}

}
}
