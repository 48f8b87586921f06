#include "core/Core_Carbon.h"
#include "framework/files/AliasRecord.h"
#include "framework/files/Volume.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace Core_Carbon = movarn::Core_Carbon;
using fw::FolderItem;
using movarn::test::TempDir;

TEST(CoreCarbon, ReferencesNameExistingItems)
{
    TempDir dir;
    movarn::test::write_file(dir.path() + "/clip \xC3\xA9.mov", "x");
    const FolderItem item = *dir.folder().Child("clip \xC3\xA9.mov");
    const auto ref = Core_Carbon::folderItem_to_FSRef(item);
    ASSERT_TRUE(ref);
    EXPECT_NE(ref.inode, 0u);
    EXPECT_EQ(Core_Carbon::FSRef_to_folderItem(ref)->NativePath(), item.NativePath());
    EXPECT_EQ(*Core_Carbon::FSRef_to_POSIX_Path(ref), item.NativePath());

    const auto none = Core_Carbon::folderItem_to_FSRef(*dir.folder().Child("missing"));
    EXPECT_FALSE(none);
    EXPECT_FALSE(Core_Carbon::FSRef_to_folderItem(none));
    EXPECT_FALSE(Core_Carbon::FSRef_to_POSIX_Path(none));
    EXPECT_TRUE(Core_Carbon::FSRef_generate_AliasRecord(none).is_nil());
}

TEST(CoreCarbon, AliasesAreSymbolicLinks)
{
    TempDir dir;
    movarn::test::write_file(dir.path() + "/file", "x");
    ASSERT_TRUE(dir.folder().Child("folder")->CreateAsFolder());
    ASSERT_EQ(::symlink((dir.path() + "/file").c_str(), (dir.path() + "/to file").c_str()), 0);
    ASSERT_EQ(::symlink((dir.path() + "/folder").c_str(), (dir.path() + "/to folder").c_str()), 0);
    const struct {
        const char* name;
        bool alias;
    } cases[] = { { "file", false }, { "folder", false }, { "to file", true }, { "to folder", true } };
    for (const auto& c : cases)
        EXPECT_EQ(Core_Carbon::FSRef_isAlias(Core_Carbon::folderItem_to_FSRef(*dir.folder().TrueChild(c.name))), c.alias)
            << c.name;
    EXPECT_FALSE(Core_Carbon::FSRef_isAlias({}));
}

TEST(CoreCarbon, ResolvingRewritesTheCallersRecord)
{
    TempDir dir;
    const fw::FixedVolumeTable table({ { "Computer", dir.path() + "/root" }, { "Disk", dir.path() + "/Disk" } });
    const fw::ScopedOverride scope(fw::volume_table_in_use, table);
    std::filesystem::create_directories(dir.path() + "/Disk/Movies");
    std::filesystem::create_directories(dir.path() + "/root");
    movarn::test::write_file(dir.path() + "/Disk/Movies/clip.mov", "x");

    fw::MemoryBlock record = Core_Carbon::FSRef_generate_AliasRecord(
        Core_Carbon::folderItem_to_FSRef(FolderItem(dir.path() + "/Disk/Movies/clip.mov")));
    ASSERT_FALSE(record.is_nil());
    const fw::MemoryBlock holder = record;   // another holder of the same block
    const std::string before = record.to_string();

    EXPECT_EQ(Core_Carbon::AliasRecord_resolve_to_FSRef(record, true).path, dir.path() + "/Disk/Movies/clip.mov");
    EXPECT_EQ(record.to_string(), before) << "an unchanged record stays as it is";

    std::filesystem::rename(dir.path() + "/Disk/Movies/clip.mov", dir.path() + "/Disk/Movies/a longer name.mov");
    EXPECT_EQ(Core_Carbon::AliasRecord_resolve_to_FSRef(record, true).path,
        dir.path() + "/Disk/Movies/a longer name.mov");
    const auto rewritten = fw::AliasRecord::from_bytes(holder.bytes());
    ASSERT_TRUE(rewritten) << "every holder of the block sees the new record";
    EXPECT_EQ(rewritten->absolute_path, "Disk:Movies:a longer name.mov");
}

TEST(CoreCarbon, RecordsThatCannotBeResolvedStayAsTheyAre)
{
    fw::MemoryBlock nil;
    EXPECT_FALSE(Core_Carbon::AliasRecord_resolve_to_FSRef(nil, true));
    fw::MemoryBlock empty(0);
    EXPECT_FALSE(Core_Carbon::AliasRecord_resolve_to_FSRef(empty, true));
    fw::MemoryBlock unbounded = fw::MemoryBlock::unbounded();
    EXPECT_FALSE(Core_Carbon::AliasRecord_resolve_to_FSRef(unbounded, true));
    fw::MemoryBlock foreign = fw::MemoryBlock::from_string(std::string("\0\0\0\0\0\x96\0\x02", 8) + std::string(150, 'x'));
    const std::string before = foreign.to_string();
    EXPECT_FALSE(Core_Carbon::AliasRecord_resolve_to_FSRef(foreign, false));
    EXPECT_EQ(foreign.to_string(), before);
}

TEST(CoreCarbon, SmallConversions)
{
    EXPECT_EQ(Core_Carbon::string_to_OSType("wind"), 0x77696E64u);
    EXPECT_EQ(Core_Carbon::string_to_OSType("ab"), 0x61620000u);
    EXPECT_FALSE(Core_Carbon::AppleShowAllFiles());
}
