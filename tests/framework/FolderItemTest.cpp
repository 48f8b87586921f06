#include "framework/files/FolderItem.h"
#include "framework/time/Date.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using fw::FolderItem;
using movarn::test::TempDir;

TEST(FolderItem, ChildAndParent)
{
    const FolderItem folder("/home/user/Videos/");
    EXPECT_EQ(folder.NativePath(), "/home/user/Videos");
    EXPECT_EQ(folder.Name(), "Videos");
    EXPECT_EQ(folder.Child("Clip.mov")->NativePath(), "/home/user/Videos/Clip.mov");
    EXPECT_FALSE(folder.Child("a/b"));
    EXPECT_FALSE(folder.Child(""));
    EXPECT_FALSE(folder.Child(".."));
    EXPECT_EQ(folder.Parent()->NativePath(), "/home/user");
    EXPECT_EQ(FolderItem("/home").Parent()->NativePath(), "/");
    EXPECT_FALSE(FolderItem("/").Parent());
    EXPECT_FALSE(FolderItem(".hidden").Visible());
}

TEST(FolderItem, ItemsCountFromOneInCaseInsensitiveOrder)
{
    TempDir dir;
    for (const char* name : { "beta", "Alpha", "gamma" })
        movarn::test::write_file(dir.path() + "/" + name, name);
    ASSERT_EQ(::symlink((dir.path() + "/beta").c_str(), (dir.path() + "/link").c_str()), 0);
    const FolderItem folder = dir.folder();
    ASSERT_EQ(folder.Count(), 4);
    EXPECT_EQ(folder.Item(1)->Name(), "Alpha");
    EXPECT_EQ(folder.Item(2)->Name(), "beta");
    EXPECT_EQ(folder.Item(4)->Name(), "beta") << "Item follows the link";
    EXPECT_EQ(folder.TrueItem(4)->Name(), "link");
    EXPECT_TRUE(folder.TrueItem(4)->IsSymbolicLink());
    EXPECT_FALSE(folder.Item(0));
    EXPECT_FALSE(folder.Item(5));
}

TEST(FolderItem, CreateRenameAndDelete)
{
    TempDir dir;
    FolderItem sub = *dir.folder().Child("Sub");
    ASSERT_TRUE(sub.CreateAsFolder());
    EXPECT_TRUE(sub.Directory());
    FolderItem file = *sub.Child("a.bin");
    {
        auto stream = file.CreateBinaryFile("TEXT");
        ASSERT_TRUE(stream);
        stream->Write("hello");
    }
    EXPECT_EQ(file.Length(), 5);
    ASSERT_TRUE(file.SetName("b.bin"));
    EXPECT_EQ(file.Name(), "b.bin");
    EXPECT_FALSE(sub.Child("a.bin")->Exists());
    EXPECT_FALSE(sub.Delete()) << "a folder with items is not deleted";
    EXPECT_NE(sub.LastErrorCode(), 0);
    EXPECT_TRUE(file.Delete());
    EXPECT_TRUE(sub.Delete());
    EXPECT_FALSE(sub.Exists());
    EXPECT_FALSE(file.OpenAsBinaryFile(false));
}

TEST(FolderItem, SetNameIfFreeNeverReplacesAnEmptyFolderOrAFile)
{
    TempDir dir;
    const FolderItem folder = dir.folder();
    FolderItem old_folder = *folder.Child("old");
    ASSERT_TRUE(old_folder.CreateAsFolder());
    for (const bool taken_by_folder : { true, false }) {
        FolderItem taken = *folder.Child("taken");
        ASSERT_TRUE(taken_by_folder ? taken.CreateAsFolder() : (movarn::test::write_file(taken.NativePath(), ""), true));
        EXPECT_FALSE(old_folder.SetNameIfFree("taken"));
        EXPECT_EQ(old_folder.LastErrorCode(), EEXIST);
        EXPECT_EQ(old_folder.Name(), "old");
        EXPECT_TRUE(folder.Child("old")->Exists());
        ASSERT_TRUE(taken.Delete());
    }
    EXPECT_TRUE(old_folder.SetNameIfFree("taken"));
    EXPECT_EQ(old_folder.Name(), "taken");
    EXPECT_FALSE(folder.Child("old")->Exists());
}

TEST(FolderItem, ModificationDatesBeforeAndAfter1970)
{
    const movarn::test::ScopedTimeZone zone("UTC0");
    TempDir dir;
    movarn::test::write_file(dir.path() + "/clip.mov", "x");
    FolderItem file = *dir.folder().Child("clip.mov");
    const struct {
        const char* name;
        double unix_time;
    } cases[] = {
        { "a whole second after 1970", 1'000'000'000.0 },
        { "with a fraction", 1'000'000'000.25 },
        { "before 1970", -86'400.0 },
        { "before 1970 with a fraction", -1.5 },
        { "long before 1970 with a fraction", -2'000'000'000.75 },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.SetModificationDate(fw::Date::from_unix_time(c.unix_time))) << c.name;
        EXPECT_DOUBLE_EQ(file.ModificationDate().unix_time(), c.unix_time) << c.name;
    }
    // A date no file system can hold fails without undefined behaviour.
    (void)file.SetModificationDate(fw::Date::from_total_seconds(1e300));
}
