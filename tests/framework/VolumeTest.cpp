#include "framework/files/Volume.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using fw::FixedVolumeTable;
using fw::FolderItem;
using fw::VolumeEntry;
using movarn::test::TempDir;

TEST(Volume, MountTableBecomesVolumes)
{
    const std::string mountinfo
        = "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
          "28 1 254:0 / / rw,relatime - ext4 /dev/sda2 rw\n"
          "30 28 254:1 / /home rw,relatime - ext4 /dev/sda3 rw\n"
          "31 28 0:40 / /run/user/1000 rw - tmpfs tmpfs rw\n"
          "40 28 8:17 / /media/jan/My\\040Films rw,nosuid shared:5 - exfat /dev/sdb1 rw\n"
          "41 28 8:33 / /run/media/jan/BACKUP rw - ext4 /dev/sdc1 rw\n"
          "42 28 8:49 / /mnt/nas rw - nfs4 server:/films rw\n"
          "43 28 0:55 / /mnt/auto rw - autofs systemd-1 rw\n"
          "44 28 8:50 / /mnt/nas rw - nfs4 server:/other rw\n"
          "broken line\n";
    const std::vector<VolumeEntry> expected {
        { "Computer", "/" },
        { "My Films", "/media/jan/My Films" },
        { "BACKUP", "/run/media/jan/BACKUP" },
        { "nas", "/mnt/nas" },
    };
    EXPECT_EQ(fw::volumes_from_mountinfo(mountinfo), expected)
        << "pseudo file systems and mounts outside the disk folders are no volumes; a later mount hides an earlier one";
    EXPECT_EQ(fw::volumes_from_mountinfo(""), std::vector<VolumeEntry> { expected[0] });
}

TEST(Volume, IndexedVolumesAndTheVolumeOfAnItem)
{
    TempDir dir;
    const FixedVolumeTable table({ { "Computer", "/" }, { "Disk", dir.path() + "/Disk" },
        { "Inner", dir.path() + "/Disk/Inner" } });
    const fw::ScopedOverride scope(fw::volume_table_in_use, table);

    EXPECT_EQ(fw::VolumeCount(), 3);
    EXPECT_EQ(fw::Volume(0)->NativePath(), "/");
    EXPECT_EQ(fw::Volume(2)->NativePath(), dir.path() + "/Disk/Inner");
    EXPECT_FALSE(fw::Volume(-1));
    EXPECT_FALSE(fw::Volume(3));
    EXPECT_EQ(FolderItem("/").Name(), "Computer") << "the root folder is named as its volume";

    const struct {
        std::string path;
        std::string volume;
    } cases[] = {
        { "/etc/hosts", "Computer" },
        { dir.path() + "/Disk", "Disk" },
        { dir.path() + "/Disk/a/b.mov", "Disk" },
        { dir.path() + "/Diskette/b.mov", "Computer" },
        { dir.path() + "/Disk/Inner/c.mov", "Inner" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::volume_of(FolderItem(c.path))->name, c.volume) << c.path;
}

TEST(Volume, SizesOnDisk)
{
    TempDir dir;
    movarn::test::write_file(dir.path() + "/a", std::string(10000, 'a'));
    ASSERT_TRUE(dir.folder().Child("sub")->CreateAsFolder());
    movarn::test::write_file(dir.path() + "/sub/b", std::string(5000, 'b'));

    const auto file = fw::PhysicalFileTotalLength(*dir.folder().Child("a"));
    const auto sub = fw::PhysicalFileTotalLength(*dir.folder().Child("sub"));
    EXPECT_GE(file, 10000u);
    EXPECT_GE(sub, 5000u);
    EXPECT_GE(fw::PhysicalFileTotalLength(dir.folder()), file + sub) << "a folder counts everything inside it";
    EXPECT_EQ(fw::PhysicalFileTotalLength(*dir.folder().Child("missing")), 0u);
    EXPECT_GT(fw::VolumeFreeSize(dir.folder()).value_or(0), 0u);
    EXPECT_FALSE(fw::VolumeFreeSize(*dir.folder().Child("missing")));
}
