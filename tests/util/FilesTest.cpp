#include "util/Files.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace Variables = movarn::Variables;
namespace fs = std::filesystem;
using fw::FolderItem;
using movarn::test::read_file;
using movarn::test::TempDir;
using movarn::test::write_file;

TEST(Files, FolderItemExists)
{
    TempDir dir;
    write_file(dir.path() + "/clip.mov", "x");
    FolderItem file(dir.path() + "/clip.mov");
    EXPECT_FALSE(Variables::FolderItemExists(nullptr));
    EXPECT_FALSE(Variables::FolderItemExists(std::optional<FolderItem> {}));
    EXPECT_TRUE(Variables::FolderItemExists(dir.folder()));
    EXPECT_TRUE(Variables::FolderItemExists(&file));
    ASSERT_TRUE(file.Delete());
    EXPECT_FALSE(Variables::FolderItemExists(&file));
}

TEST(Files, ResolveAlias)
{
    TempDir dir;
    write_file(dir.path() + "/clip.mov", "x");
    ASSERT_TRUE(dir.folder().Child("folder")->CreateAsFolder());
    const auto link = [&dir](const std::string& target, const std::string& name) {
        ASSERT_EQ(::symlink(target.c_str(), (dir.path() + "/" + name).c_str()), 0);
    };
    link(dir.path() + "/clip.mov", "to clip");
    link(dir.path() + "/folder", "to folder");
    link(dir.path() + "/gone.mov", "to nothing");
    link(dir.path() + "/itself", "itself");
    link("clip.mov", "relative");

    const struct {
        const char* name;
        std::optional<std::string> resolved;
    } cases[] = {
        { "clip.mov", dir.path() + "/clip.mov" },
        { "folder", dir.path() + "/folder" },
        { "to clip", dir.path() + "/clip.mov" },
        { "to folder", dir.path() + "/folder" },
        { "relative", dir.path() + "/clip.mov" },
        { "to nothing", std::nullopt },
        { "itself", std::nullopt },
        { "missing", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto resolved = Variables::ResolveAlias(dir.folder().TrueChild(c.name));
        EXPECT_EQ(resolved ? std::optional(resolved->NativePath()) : std::nullopt, c.resolved) << c.name;
    }
    EXPECT_FALSE(Variables::ResolveAlias(std::nullopt));
}

TEST(Files, CreateAliasReplacesAnItemOfItsName)
{
    TempDir dir;
    write_file(dir.path() + "/clip.mov", "x");
    const FolderItem target(dir.path() + "/clip.mov");
    const FolderItem folder = *dir.folder().Child("aliases");
    ASSERT_TRUE(FolderItem(folder).CreateAsFolder());
    write_file(folder.NativePath() + "/Clip", "in the way");
    write_file(folder.NativePath() + "/Movarn Temp File", "someone else's");

    ASSERT_TRUE(Variables::CreateAlias(&folder, &target, "Clip"));
    EXPECT_EQ(fs::read_symlink(folder.NativePath() + "/Clip"), target.NativePath());
    EXPECT_EQ(read_file(folder.NativePath() + "/Clip"), "x");
    EXPECT_EQ(read_file(folder.NativePath() + "/Movarn Temp File"), "someone else's");
    EXPECT_FALSE(fs::exists(folder.NativePath() + "/Movarn Temp File (1)")) << "no temporary file remains";
}

TEST(Files, CreateAliasRefusals)
{
    TempDir dir;
    write_file(dir.path() + "/clip.mov", "x");
    const FolderItem target(dir.path() + "/clip.mov");
    const FolderItem folder = dir.folder();
    const FolderItem missing(dir.path() + "/missing");
    EXPECT_FALSE(Variables::CreateAlias(&missing, &target, "a"));
    EXPECT_FALSE(Variables::CreateAlias(&folder, &missing, "a"));
    EXPECT_FALSE(Variables::CreateAlias(nullptr, &target, "a"));
    EXPECT_FALSE(Variables::CreateAlias(&folder, &target, "a/b"));

    fs::create_directories(dir.path() + "/Full");
    write_file(dir.path() + "/Full/keep.mov", "x");
    EXPECT_FALSE(Variables::CreateAlias(&folder, &target, "Full")) << "a folder with contents is not replaced";
    EXPECT_TRUE(fs::exists(dir.path() + "/Full/keep.mov"));
    EXPECT_FALSE(fs::exists(dir.path() + "/Movarn Temp File"));

    fs::create_directories(dir.path() + "/Empty");
    EXPECT_TRUE(Variables::CreateAlias(&folder, &target, "Empty"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/Empty"));
}

TEST(Files, DeleteFolderNamesExactlyThatFolder)
{
    TempDir dir;
    write_file(dir.path() + "/keep.mov", "x");
    for (const char* name : { "with blanks", "quote's \"here\"", "semi;colon", "$HOME", "-rf", "*" }) {
        const std::string folder = dir.path() + "/" + name;
        fs::create_directories(folder + "/inner");
        write_file(folder + "/inner/clip.mov", "x");
        const FolderItem item(folder);
        Variables::DeleteFolder(&item);
        EXPECT_FALSE(fs::exists(folder)) << name;
        EXPECT_TRUE(fs::exists(dir.path() + "/keep.mov")) << name;
    }
    const FolderItem missing(dir.path() + "/missing");
    Variables::DeleteFolder(&missing);
    Variables::DeleteFolder(nullptr);
    EXPECT_TRUE(fs::exists(dir.path() + "/keep.mov"));
}
