#include "framework/files/AbsolutePath.h"
#include "framework/files/Volume.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using fw::FixedVolumeTable;
using fw::FolderItem;
using movarn::test::TempDir;

namespace {

// A root volume and a labelled disk mounted in a temporary folder.
struct Volumes {
    TempDir dir;
    std::string disk = dir.path() + "/media/My Disk";
    FixedVolumeTable table { { { "Computer", "/" }, { "My Disk", disk } } };
    fw::ScopedOverride<const fw::VolumeTable> scope { fw::volume_table_in_use, table };

    Volumes() { std::filesystem::create_directories(disk + "/Movies/Folder"); }
};

}

TEST(AbsolutePath, ColonFormBothWays)
{
    Volumes v;
    movarn::test::write_file(v.disk + "/Movies/a:b.mov", "x");
    const struct {
        std::string native;
        std::string colon;
    } cases[] = {
        { "/", "Computer:" },
        { "/etc/hosts", "Computer:etc:hosts" },
        { v.disk, "My Disk:" },
        { v.disk + "/Movies/Clip.mov", "My Disk:Movies:Clip.mov" },
        { v.disk + "/Movies/Folder", "My Disk:Movies:Folder:" },
        { v.disk + "/Movies/a:b.mov", "My Disk:Movies:a/b.mov" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderItem(c.native).AbsolutePath(), c.colon) << c.native;
        EXPECT_EQ(fw::GetTrueFolderItem(c.colon)->NativePath(), c.native) << c.colon;
    }
    EXPECT_EQ(fw::GetTrueFolderItem("my disk:Movies")->NativePath(), v.disk + "/Movies") << "volume names ignore case";
    EXPECT_EQ(fw::GetTrueFolderItem("My Disk")->NativePath(), v.disk);
    EXPECT_EQ(FolderItem(v.disk + "/Movies/./x/../Clip.mov").AbsolutePath(), "My Disk:Movies:Clip.mov");
}

TEST(AbsolutePath, SymbolicLinkedFoldersGiveTheRealPlace)
{
    Volumes v;
    const std::string link = v.dir.path() + "/shortcut";
    ASSERT_EQ(::symlink((v.disk + "/Movies").c_str(), link.c_str()), 0);
    EXPECT_EQ(FolderItem(link + "/Clip.mov").AbsolutePath(), "My Disk:Movies:Clip.mov");
    EXPECT_EQ(FolderItem(link).AbsolutePath().rfind("Computer:", 0), 0u) << "a link itself stays where it is";
}

TEST(AbsolutePath, RefusesPathsThatLeaveTheirVolume)
{
    Volumes v;
    for (const char* path : { "My Disk:..:etc", "My Disk:Movies::Clip.mov", "My Disk:.:x", "Elsewhere:Movies" })
        EXPECT_FALSE(fw::GetTrueFolderItem(path)) << path;
    EXPECT_EQ(fw::item_below_volume(FolderItem("/mnt/other"), "My Disk:Movies:Clip.mov")->NativePath(),
        "/mnt/other/Movies/Clip.mov");
}

TEST(AbsolutePath, VolumeNameAndDisplayForm)
{
    EXPECT_EQ(fw::volume_name_of_path("Disk/2:Movies:Clip.mov"), "Disk:2");
    EXPECT_EQ(fw::volume_name_of_path("Disk"), "Disk");
    EXPECT_EQ(fw::display_path("Disk:Movies:a/b.mov"), "Disk \u25B8 Movies \u25B8 a:b.mov");
    EXPECT_EQ(fw::display_path("Disk:Movies:"), "Disk \u25B8 Movies");
}

TEST(AbsolutePath, RoundTripsOnTheSystemsVolumes)
{
    TempDir dir;
    const FolderItem item(dir.path() + "/clip.mov");
    const std::string colon = item.AbsolutePath();
    ASSERT_FALSE(colon.empty());
    EXPECT_EQ(fw::GetTrueFolderItem(colon)->NativePath(), dir.path() + "/clip.mov") << colon;
    EXPECT_EQ(fw::Volume(0)->NativePath(), "/");
}
