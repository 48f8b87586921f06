#include "framework/files/AliasRecord.h"
#include "framework/files/Volume.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using fw::AliasRecord;
using fw::FileReference;
using fw::FixedVolumeTable;
using fw::FolderItem;
using movarn::test::TempDir;
using movarn::test::write_file;

namespace {

std::span<const std::uint8_t> as_bytes(const std::string& bytes)
{
    return { reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size() };
}

// A disk named "Disk" mounted under a temporary folder, with one file. The
// startup volume is a small folder too, so that no search walks the real
// root folder.
struct Disk {
    TempDir dir;
    std::string root = dir.path() + "/root";
    std::string mount = dir.path() + "/one/Disk";
    FixedVolumeTable table { { { "Computer", root }, { "Disk", mount } } };
    fw::ScopedOverride<const fw::VolumeTable> scope { fw::volume_table_in_use, table };

    Disk()
    {
        std::filesystem::create_directories(root);
        std::filesystem::create_directories(mount + "/Movies");
        std::filesystem::create_directories(mount + "/Other");
        write_file(mount + "/Movies/clip.mov", "twelve bytes");
    }

    [[nodiscard]] AliasRecord record_of(const std::string& path) const
    {
        return *AliasRecord::make(FileReference::of(FolderItem(path)));
    }
};

}

TEST(AliasRecord, DescribesItsTarget)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    EXPECT_EQ(record.absolute_path, "Disk:Movies:clip.mov");
    EXPECT_EQ(record.volume_name, "Disk");
    EXPECT_EQ(record.path_below_volume, "Movies/clip.mov");
    EXPECT_EQ(record.size, 12u);
    EXPECT_FALSE(record.is_folder);
    EXPECT_TRUE(disk.record_of(disk.mount + "/Movies").is_folder);
    EXPECT_FALSE(AliasRecord::make(FileReference::of(FolderItem(disk.mount + "/missing"))));
    EXPECT_FALSE(AliasRecord::make(FileReference {}));
}

TEST(AliasRecord, StoredBytes)
{
    AliasRecord record;
    record.absolute_path = "D:a";
    record.volume_name = "D";
    record.path_below_volume = "a";
    record.device = 0x0102;
    record.inode = 7;
    record.size = 12;
    record.is_folder = true;
    record.birth_time_ns = 0x0A0B;
    const std::string bytes = record.to_bytes();
    const std::string fixed_fields = " 00 00 00 00 00 00 01 02  00 00 00 00 00 00 00 07"
                                     " 00 00 00 00 00 00 00 0C"
                                     " 00 00 00 03 44 3A 61  00 00 00 01 44  00 00 00 01 61";
    EXPECT_EQ(movarn::test::to_hex(bytes),
        movarn::test::to_hex(movarn::test::hex_bytes("4D 76 41 6C 00 02 00 01" + fixed_fields + " 00 00 00 00 00 00 0A 0B")));
    EXPECT_EQ(AliasRecord::from_bytes(as_bytes(bytes)), record);

    // A first-version record has no birth time.
    const auto first = AliasRecord::from_bytes(as_bytes(movarn::test::hex_bytes("4D 76 41 6C 00 01 00 01" + fixed_fields)));
    ASSERT_TRUE(first);
    record.birth_time_ns = 0;
    EXPECT_EQ(*first, record);
}

TEST(AliasRecord, RefusesBytesItDidNotWrite)
{
    AliasRecord record;
    record.volume_name = "D";
    record.path_below_volume = "Movies/clip.mov";
    const std::string good = record.to_bytes();
    const std::string foreign = std::string("\0\0\0\0\0\x96\0\x02", 8) + std::string(150, '\0');
    EXPECT_FALSE(AliasRecord::from_bytes(as_bytes(foreign))) << "a record from a Mac";
    EXPECT_FALSE(AliasRecord::from_bytes(as_bytes(good.substr(0, good.size() - 1)))) << "cut short";
    EXPECT_FALSE(AliasRecord::from_bytes(as_bytes(good.substr(0, 10))));
    for (const char* below : { "../etc/passwd", "Movies//clip.mov", "/etc", "a/./b" }) {
        record.path_below_volume = below;
        EXPECT_FALSE(AliasRecord::from_bytes(as_bytes(record.to_bytes()))) << below;
    }
}

TEST(AliasRecord, ResolvesUnchangedWithoutUpdate)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    const auto resolved = record.resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->target.path, disk.mount + "/Movies/clip.mov");
    EXPECT_FALSE(resolved->updated);
}

TEST(AliasRecord, FindsAFileMovedWithinItsVolume)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    const struct {
        const char* moved_to;
        const char* colon_path;
    } cases[] = {
        { "/Movies/renamed.mov", "Disk:Movies:renamed.mov" },
        { "/Other/clip.mov", "Disk:Other:clip.mov" },
        { "/top.mov", "Disk:top.mov" },
    };
    std::string at = disk.mount + "/Movies/clip.mov";
    for (const auto& c : cases) {
        std::filesystem::rename(at, disk.mount + c.moved_to);
        at = disk.mount + c.moved_to;
        const auto resolved = record.resolve();
        ASSERT_TRUE(resolved) << c.moved_to;
        EXPECT_EQ(resolved->target.path, at);
        ASSERT_TRUE(resolved->updated);
        EXPECT_EQ(resolved->updated->absolute_path, c.colon_path);
        EXPECT_EQ(resolved->updated->inode, record.inode);
    }
}

TEST(AliasRecord, FindsTheVolumeMountedElsewhere)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    const std::string elsewhere = disk.dir.path() + "/two/Disk";
    std::filesystem::create_directories(disk.dir.path() + "/two");
    std::filesystem::rename(disk.mount, elsewhere);
    disk.table.set_volumes({ { "Computer", disk.root }, { "Other", disk.dir.path() + "/one" }, { "Disk", elsewhere } });

    const auto resolved = record.resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->target.path, elsewhere + "/Movies/clip.mov");
    EXPECT_FALSE(resolved->updated) << "the colon path and identity are unchanged";
}

TEST(AliasRecord, TriesEachVolumeOfTheName)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    const std::string empty_twin = disk.dir.path() + "/twin/Disk";
    std::filesystem::create_directories(empty_twin);
    disk.table.set_volumes({ { "Computer", disk.root }, { "Disk", empty_twin }, { "Disk", disk.mount } });

    const auto resolved = record.resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->target.path, disk.mount + "/Movies/clip.mov");
}

TEST(AliasRecord, TakesWhatStandsAtThePathFirst)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    std::filesystem::rename(disk.mount + "/Movies/clip.mov", disk.mount + "/Other/old.mov");
    write_file(disk.mount + "/Movies/clip.mov", "a new file");

    const auto resolved = record.resolve();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->target.path, disk.mount + "/Movies/clip.mov");
    ASSERT_TRUE(resolved->updated);
    EXPECT_NE(resolved->updated->inode, record.inode);
}

TEST(AliasRecord, GoneOrNotMountedGivesNothing)
{
    Disk disk;
    const AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    disk.table.set_volumes({ { "Computer", disk.root } });
    EXPECT_FALSE(record.resolve()) << "the disk is not mounted";

    disk.table.set_volumes({ { "Computer", disk.root }, { "Disk", disk.mount } });
    std::filesystem::remove(disk.mount + "/Movies/clip.mov");
    EXPECT_FALSE(record.resolve());
}

TEST(AliasRecord, SameIdentityOfTheOtherKindIsNotTaken)
{
    Disk disk;
    AliasRecord record = disk.record_of(disk.mount + "/Movies/clip.mov");
    record.path_below_volume = "Movies/gone.mov";
    record.size += 1;
    EXPECT_FALSE(record.resolve()) << "a file of another size is not the one recorded";
}

TEST(AliasRecord, ANewItemGivenTheFreedInodeIsNotTaken)
{
    Disk disk;
    AliasRecord record = disk.record_of(disk.mount + "/Movies");
    if (record.birth_time_ns == 0)
        GTEST_SKIP() << "this file system keeps no birth times";
    std::filesystem::rename(disk.mount + "/Movies", disk.mount + "/Other/Moved");
    ASSERT_TRUE(record.resolve()) << "the moved folder itself is found";
    // What a folder made later in the freed inode looks like: same device,
    // inode and kind, another birth.
    record.birth_time_ns += 1;
    EXPECT_FALSE(record.resolve());
}
