#include "framework/files/FolderEntries.h"
#include "framework/files/FileReference.h"
#include "framework/files/Volume.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using fw::EntryType;
using movarn::test::TempDir;

namespace {

const fw::FolderEntry& entry_named(const std::vector<fw::FolderEntry>& entries, const std::string& name)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    if (found == entries.end())
        throw std::runtime_error("no entry " + name);
    return *found;
}

}

TEST(FolderEntries, TypesOfEveryEntryAndDetailsOnlyOfThoseAsked)
{
    TempDir dir;
    std::ofstream(dir.path() + "/clip.mov") << std::string(1000, 'x');
    std::ofstream(dir.path() + "/notes.txt") << "text";
    std::filesystem::create_directory(dir.path() + "/Sub");
    std::filesystem::create_symlink(dir.path() + "/Sub", dir.path() + "/link");
    std::vector<std::string> asked;
    const auto entries = fw::read_folder_entries(dir.path(), [&](std::string_view name, EntryType type) {
        asked.emplace_back(name);
        return type == EntryType::file && name.ends_with(".mov");
    });
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 4u) << "\".\" and \"..\" are left out";
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(entry_named(*entries, "Sub").type, EntryType::folder);
    EXPECT_EQ(entry_named(*entries, "link").type, EntryType::symbolic_link) << "a link is never followed";
    EXPECT_EQ(entry_named(*entries, "notes.txt").type, EntryType::file);
    EXPECT_FALSE(entry_named(*entries, "notes.txt").details) << "details only for the entries asked";
    const auto& clip = entry_named(*entries, "clip.mov");
    ASSERT_TRUE(clip.details);
    EXPECT_EQ(clip.details->size, 1000u);
    const fw::FileReference reference = fw::FileReference::of(fw::FolderItem(dir.path() + "/clip.mov"));
    EXPECT_EQ(clip.details->device, reference.device) << "the device as the file references count it";
    EXPECT_EQ(clip.details->inode, reference.inode);
    EXPECT_NEAR(clip.details->creation_date.TotalSeconds(),
        fw::FolderItem(dir.path() + "/clip.mov").CreationDate().TotalSeconds(), 1e-3);
}

TEST(FolderEntries, AFolderThatCannotBeOpenedAnswersNil)
{
    TempDir dir;
    EXPECT_FALSE(fw::read_folder_entries(dir.path() + "/missing", {}));
    std::ofstream(dir.path() + "/file") << "x";
    EXPECT_FALSE(fw::read_folder_entries(dir.path() + "/file", {}));
}

TEST(MountPoints, KindsOfMountPoints)
{
    TempDir dir;
    const fw::FixedVolumeTable table({ { "Computer", "/" }, { "Disk", dir.path() + "/Disk" } });
    const fw::ScopedOverride scope(fw::volume_table_in_use, table);
    const auto points = fw::MountPoints::from_mountinfo(
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "28 1 254:0 / / rw,relatime - ext4 /dev/sda2 rw\n"
        "30 28 254:1 / /home rw,relatime - ext4 /dev/sda3 rw\n"
        "31 28 0:40 / /tmp rw - tmpfs tmpfs rw\n"
        "32 28 0:41 / /sys rw - sysfs sysfs rw\n");
    const struct {
        std::string folder;
        fw::MountPointKind kind;
    } cases[] = {
        { "/proc", fw::MountPointKind::pseudo_file_system },
        { "/sys", fw::MountPointKind::pseudo_file_system },
        { "/home", fw::MountPointKind::folder },
        { "/tmp", fw::MountPointKind::folder },
        { "/", fw::MountPointKind::folder },
        { "/usr", fw::MountPointKind::none },
        { dir.path() + "/Disk", fw::MountPointKind::volume },
        { dir.path() + "/Disk/Inner", fw::MountPointKind::none },
    };
    for (const auto& c : cases)
        EXPECT_EQ(points.kind_of(c.folder), c.kind) << c.folder;
}
