#include "import/filter/FilterTreeTest.h"
#include "import/filter/VolumeFolderLists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using movarn::import::get_potential_rejections_volume;
using movarn::import::VolumeFolderLists;

namespace {

class VolumeFolderListsTest : public movarn::test::FilterTreeTest { };

TEST_F(VolumeFolderListsTest, SystemVolumes)
{
    struct Case {
        std::vector<std::string> folders;
        std::vector<std::string> files;
        bool system;
    };
    const std::vector<Case> cases {
        { { "Backups.backupdb" }, {}, true },
        { {}, { "System" }, true },
        { { "Windows" }, {}, true },
        { { "usr", "etc" }, {}, true },
        { { "usr" }, {}, false },
        { { "Movies", "system" }, {}, false },
    };
    for (const Case& c : cases) {
        movarn::test::TempDir volume;
        for (const std::string& folder : c.folders)
            std::filesystem::create_directories(volume.path() + "/" + folder);
        for (const std::string& file : c.files)
            movarn::test::write_file(volume.path() + "/" + file, "");
        EXPECT_EQ(movarn::import::calculate_is_system_volume(volume.folder()), c.system) << ::testing::PrintToString(c.folders);
    }
    movarn::test::TempDir linked;
    std::filesystem::create_directory_symlink("/nowhere", linked.path() + "/System");
    EXPECT_TRUE(movarn::import::calculate_is_system_volume(linked.folder())) << "an alias counts too";
}

TEST_F(VolumeFolderListsTest, RecordsAndTheirCopies)
{
    make_folder("Data", "a/b");
    std::string deep = "x";
    for (int level = 1; level < 120; ++level)
        deep += "/x";
    const auto record = movarn::import::volume_folder_list(root("Data"),
        { item("Data", "a/b"), item("Data", "gone"), make_folder("Data", deep) }, true);
    EXPECT_EQ(record->depths_ubound, 170);
    EXPECT_EQ(record->depths.size(), 171u);
    ASSERT_TRUE(record->depths[2]);
    ASSERT_TRUE(record->depths[120]);
    EXPECT_EQ(record->all_items.size(), 2u) << "a missing folder is left out";

    const auto other = movarn::import::volume_folder_list(root("Data"), {}, false);
    const VolumeFolderLists lists { nullptr, record, other };
    EXPECT_EQ(get_potential_rejections_volume(lists, root("Data"), false), record) << "the first of one volume";
    EXPECT_FALSE(get_potential_rejections_volume(lists, root("Sys"), false));
    EXPECT_FALSE(get_potential_rejections_volume(lists, root("Sys"), true));

    const auto copy = get_potential_rejections_volume(lists, root("Data"), true);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, record);
    EXPECT_EQ(copy->depths_ubound, 170);
    EXPECT_FALSE(copy->depths[1]);
    EXPECT_TRUE(copy->all_items.empty());
    EXPECT_TRUE(copy->vRefNum.empty());
    copy->depths[2]->fs_refs.clear();
    EXPECT_EQ(record->depths[2]->fs_refs.size(), 1u) << "a walk changes only its copy";
}

TEST_F(VolumeFolderListsTest, VolumesMountedDuringABatch)
{
    const std::string base = std::filesystem::path(root("Data")).parent_path().string();
    std::filesystem::create_directories(base + "/Late/Libraries/Mine/All Videos");
    std::filesystem::create_directories(base + "/Late/Libraries/Mine/Trash");
    std::filesystem::create_directories(base + "/Late/Old");
    auto late = volumes.volumes();
    late.push_back({ "Late", base + "/Late" });
    volumes.set_volumes(late);
    const fw::FolderItem volume(base + "/Late");
    current->location.setFolderItem(fw::FolderItem(base + "/Late/Libraries/Mine/All Videos"));

    struct Case {
        bool walking;
        bool rules_on;
        std::int32_t source;
        bool list_made;
    };
    const Case cases[] = {
        { true, true, 3, true },
        { true, true, 5, true },
        { true, true, 1, false },
        { true, false, 3, false },
        { false, true, 3, false },
    };
    for (const Case& c : cases) {
        use_filter(2, { "13/4 Late:Old:" }, c.rules_on);
        prepared.library_folders_on_drives.clear();
        walk.potentially_rejected_on_drives.clear();
        prepared.mount_potential_rejections_volume(volume, c.walking ? &walk : nullptr, c.source);

        const auto libraries = get_potential_rejections_volume(prepared.library_folders_on_drives, volume.NativePath(), false);
        ASSERT_TRUE(libraries);
        ASSERT_TRUE(libraries->depths[2]) << "the current library's folder is listed too";
        EXPECT_EQ(libraries->all_items.size(), 1u);
        const auto left_out = get_potential_rejections_volume(walk.potentially_rejected_on_drives, volume.NativePath(), false);
        EXPECT_EQ(static_cast<bool>(left_out), c.list_made) << c.walking << c.rules_on << c.source;
        if (left_out) {
            ASSERT_TRUE(left_out->depths[1]);
            EXPECT_EQ(left_out->depths[1]->fs_refs, std::vector<fw::FileReference> { fw::FileReference::of(fw::FolderItem(base + "/Late/Old")) });
        }
    }

    // A volume that has its records keeps them.
    const std::size_t records = prepared.library_folders_on_drives.size();
    prepared.mount_potential_rejections_volume(volume, &walk, 3);
    prepared.mount_potential_rejections_volume(volume, &walk, 3);
    EXPECT_EQ(prepared.library_folders_on_drives.size(), records);
    EXPECT_EQ(walk.potentially_rejected_on_drives.size(), 1u);
}

}
