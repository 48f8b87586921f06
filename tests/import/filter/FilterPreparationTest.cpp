#include "core/ProgramFolder.h"
#include "framework/base/Exceptions.h"
#include "import/filter/FilterTreeTest.h"
#include "import/filter/PathText.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using movarn::import::PreparedRule;

namespace {

class FilterPreparation : public movarn::test::FilterTreeTest {
protected:
    // A library of the list whose "All Videos" and "Trash" lie in the
    // folder, with its thumbnail folders in the program folder.
    std::shared_ptr<movarn::library::LibraryClass> library_in(const std::string& name, const fw::FolderItem& folder,
        const std::shared_ptr<movarn::library::LibraryClass>& record = nullptr)
    {
        auto library = record ? record : add_library(name);
        std::filesystem::create_directories(folder.NativePath() + "/All Videos");
        std::filesystem::create_directories(folder.NativePath() + "/Trash");
        library->location.setFolderItem(fw::FolderItem(folder.NativePath() + "/All Videos"));
        library->trash_location.setFolderItem(fw::FolderItem(folder.NativePath() + "/Trash"));
        const std::string cache = movarn::core::program_folder().NativePath() + "/Library Caches/" + library->name;
        std::filesystem::create_directories(cache + "/All Videos");
        std::filesystem::create_directories(cache + "/Trash");
        return library;
    }
};

TEST_F(FilterPreparation, RulesArePreparedOnce)
{
    make_folder("Data", "Movies");
    use_filter(2, { "27/1 2", "1/1 Trailer", "13/3 HIDDEN", "13/1 support", "13/3 Data:Movies:", "13/4 Data:Movies",
        "13/3 Data:Gone:", "9/3 1" });
    EXPECT_EQ(prepared.file_filter_num_rules, 6);
    EXPECT_EQ(walk.file_filter_num_rules, 6);
    const auto& values = prepared.file_filter_rules_meta_data;
    ASSERT_EQ(values.size(), 8u);
    const std::vector<PreparedRule::Kind> kinds { PreparedRule::Kind::none, PreparedRule::Kind::name,
        PreparedRule::Kind::hidden_folders, PreparedRule::Kind::support_folders, PreparedRule::Kind::folder,
        PreparedRule::Kind::folder, PreparedRule::Kind::none, PreparedRule::Kind::none };
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(values[i].kind, kinds[i]) << "rule " << i;
    EXPECT_EQ(values[1].text, "Trailer");
    EXPECT_EQ(values[4].folder, fw::FileReference::of(item("Data", "Movies")));
    EXPECT_EQ(prepared.file_filter_rules_meta_data_2, (std::vector<std::int32_t> { 0, 0, 0, 0, 1, 0, 0, 0 }));
    EXPECT_TRUE(walk.potentially_reject_non_hidden);
    EXPECT_FALSE(walk.potentially_reject_hidden);
    EXPECT_FALSE(walk.potentially_reject_support);
    EXPECT_FALSE(walk.potentially_reject_non_support);
    EXPECT_FALSE(walk.potentially_reject_all);
}

TEST_F(FilterPreparation, TheWalksFlags)
{
    struct Case {
        std::vector<std::string> rules;
        bool hidden, non_hidden, support, non_support, all;
    };
    const std::vector<Case> cases {
        { {}, false, false, false, false, false },
        { { "13/1 hidden", "13/2 support" }, false, false, false, false, false },
        { { "13/4 hidden" }, true, false, false, false, false },
        { { "13/3 hidden", "13/4 hidden" }, true, true, false, false, true },
        { { "13/4 support" }, false, false, true, false, false },
        { { "13/3 support", "13/4 Support" }, false, false, true, true, true },
        { { "13/4 hidden", "13/3 support" }, true, false, false, true, false },
    };
    for (const Case& c : cases) {
        use_filter(2, c.rules);
        const std::string what = ::testing::PrintToString(c.rules);
        EXPECT_EQ(walk.potentially_reject_hidden, c.hidden) << what;
        EXPECT_EQ(walk.potentially_reject_non_hidden, c.non_hidden) << what;
        EXPECT_EQ(walk.potentially_reject_support, c.support) << what;
        EXPECT_EQ(walk.potentially_reject_non_support, c.non_support) << what;
        EXPECT_EQ(walk.potentially_reject_all, c.all) << what;
    }
}

TEST_F(FilterPreparation, VolumesFormatsAndKnownFiles)
{
    auto video = std::make_shared<movarn::model::MovieObject>();
    video->hash = 99;
    rows() = { std::make_shared<movarn::model::MovieDatabase>(true), std::make_shared<movarn::model::MovieDatabase>(true) };
    rows().front()->itemMovs = { video };

    use_filter(2, { "9/3 3" });
    ASSERT_TRUE(prepared.is_system_volume);
    EXPECT_EQ(*prepared.is_system_volume, (std::map<std::string, bool> { { root("Sys"), true }, { root("Data"), false } }))
        << "the skipped /home has no entry";
    EXPECT_EQ(prepared.get_type_for_extension("mpg"), 3) << "only MPEG-4 is accepted";
    EXPECT_EQ(prepared.get_type_for_extension("MP4"), 3);
    EXPECT_EQ(prepared.get_type_for_extension("mov"), 0);
    ASSERT_TRUE(prepared.files_list);
    EXPECT_EQ(prepared.files_list->hashes, std::vector<std::uint64_t> { 99 });
    EXPECT_EQ(prepared.library_files.size(), 1u);

    use_filter(2, { "9/4 2" });
    EXPECT_EQ(prepared.file_filter_accepted_formats.size(), 13u);
    EXPECT_EQ(prepared.get_type_for_extension("mpg"), 3);
    use_filter(2, { "14/3 1" });
    EXPECT_EQ(prepared.file_filter_accepted_formats.size(), 14u) << "kinds narrow no format here";
    EXPECT_EQ(prepared.get_type_for_extension("MOV"), 1);
    EXPECT_EQ(prepared.get_type_for_extension("mpg"), 2) << "MPEG before MPEG-4";
    EXPECT_EQ(prepared.get_type_for_extension("wav"), 0);

    prepared.close_file_filter(walk);
    EXPECT_EQ(prepared.get_type_for_extension("MOV"), 0);
    EXPECT_FALSE(prepared.is_system_volume);
    EXPECT_FALSE(prepared.files_list);
    EXPECT_TRUE(prepared.file_filter_rules_meta_data.empty());
    EXPECT_EQ(walk.file_filter_num_rules, 1) << "kept until the next preparation";

    current->file_filter = nullptr;
    EXPECT_THROW(prepared.prepare_file_filter(walk), fw::NilObjectException);
    EXPECT_FALSE(prepared.is_system_volume) << "nothing changed";
}

TEST_F(FilterPreparation, LibraryFoldersByVolumeAndDepth)
{
    library_in("Current", make_folder("Data", "Mine"), current);
    const auto first = library_in("First", make_folder("Data", "Shelf/One"));
    const auto second = library_in("Second", make_folder("Data", "Shelf/Two"));
    const auto deep = library_in("Deep", make_folder("Data", "a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/a/b/c/d/"
                                                             "e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/a/b/c/d/e/f/g/h"));
    const auto elsewhere = library_in("Elsewhere", make_folder("Sys", "home/jo/Videos"));
    add_library("Missing");
    use_filter(2, {});

    const auto data = movarn::import::get_potential_rejections_volume(prepared.library_folders_on_drives, root("Data"), false);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->depths[2]);
    EXPECT_EQ(data->depths[2]->fs_refs,
        (std::vector<fw::FileReference> { fw::FileReference::of(item("Data", "Shelf/Two")),
            fw::FileReference::of(item("Data", "Shelf/One")) }))
        << "the list is walked from its end; the current library is not listed";
    EXPECT_FALSE(data->depths[1]);
    ASSERT_TRUE(data->depths[60]);
    EXPECT_EQ(data->depths_ubound, 110);
    EXPECT_EQ(data->all_items.size(), 3u);
    const auto sys = movarn::import::get_potential_rejections_volume(prepared.library_folders_on_drives, root("Sys"), false);
    ASSERT_TRUE(sys && sys->depths[3]);
    EXPECT_EQ(sys->depths[3]->fs_refs.size(), 1u);

    // The folder table and the updater's arguments.
    ASSERT_EQ(prepared.library_main_fs_refs.size(), 6u);
    EXPECT_FALSE(prepared.library_main_fs_refs[5]) << "a library without folders";
    const std::string caches = movarn::core::program_folder().NativePath() + "/Library Caches/Current";
    EXPECT_EQ(prepared.library_fs_refs_string,
        (std::vector<std::string> { caches + "/All Videos", root("Data") + "/Mine/All Videos", root("Data") + "/Mine/Trash" }));

    std::filesystem::remove(root("Data") + "/Mine/Trash");
    use_filter(2, {});
    EXPECT_TRUE(prepared.library_fs_refs_string.empty());
    (void)first;
    (void)second;
    (void)deep;
    (void)elsewhere;
}

TEST_F(FilterPreparation, OldVideoFoldersTakeTheirNewName)
{
    const fw::FolderItem folder = make_folder("Data", "Old");
    library_in("Current", folder, current);
    std::filesystem::rename(folder.NativePath() + "/All Videos", folder.NativePath() + "/Movie Library");
    current->location.setFolderItem(fw::FolderItem(folder.NativePath() + "/Movie Library"));
    const std::vector<fw::FolderItem> others = prepared.prepare_library_fs_refs();
    EXPECT_TRUE(others.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder.NativePath() + "/All Videos"));
    ASSERT_EQ(prepared.library_main_fs_refs.size(), 1u);
    EXPECT_EQ(prepared.library_main_fs_refs[0].path, folder.NativePath() + "/All Videos");
}

TEST_F(FilterPreparation, TheFoldersThePlanLeavesOut)
{
    make_folder("Data", "Movies/Old");
    make_folder("Data", "Movies/Kids/Old");
    use_filter(2, { "13/4 Data:Movies:Old:", "13/4 Data:Movies:Kids:Old:", "13/4 Data:Gone:" });
    const auto data = movarn::import::get_potential_rejections_volume(walk.potentially_rejected_on_drives, root("Data"), false);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->depths[2] && data->depths[3]);
    EXPECT_EQ(data->depths[2]->fs_refs, std::vector<fw::FileReference> { fw::FileReference::of(item("Data", "Movies/Old")) });
    EXPECT_EQ(data->depths[3]->fs_refs.size(), 1u);
    EXPECT_TRUE(data->all_items.empty());
    const auto sys = movarn::import::get_potential_rejections_volume(walk.potentially_rejected_on_drives, root("Sys"), false);
    ASSERT_TRUE(sys) << "a volume with nothing left out still has its record";
    EXPECT_TRUE(std::all_of(sys->depths.begin(), sys->depths.end(), [](const auto& slot) { return !slot; }));
}

}

namespace {

// A library rule on the photo or music library leaves its folder out of
// the walk (is not) as a location rule on that folder would, once the
// folder exists in the user's pictures or music folder.
TEST_F(FilterPreparation, ALibraryRuleOnThePhotoOrMusicLibraryIsARuleOnItsFolder)
{
    const struct {
        const char* what;
        const char* rule;
        const char* folder;   // made below the Data volume; empty for none
        int depth;
    } cases[] = {
        { "photo library", "15/4 -3", "Pictures/iPhoto Library", 2 },
        { "photo library package", "15/4 -3", "Pictures/iPhoto Library.pkg", 2 },
        { "music library", "15/4 -4", "Music/iTunes", 2 },
        { "no photo library", "15/4 -3", "", 2 },
        { "a library of the program's", "15/4 2", "Pictures/iPhoto Library", 2 },
    };
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::create_directories(config);
    movarn::test::write_file(config + "/user-dirs.dirs",
        "XDG_PICTURES_DIR=\"" + root("Data") + "/Pictures\"\nXDG_MUSIC_DIR=\"" + root("Data") + "/Music\"\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root("Data") + "/Pictures");
        std::filesystem::remove_all(root("Data") + "/Music");
        make_folder("Data", "Pictures");
        make_folder("Data", "Music");
        if (*c.folder)
            make_folder("Data", c.folder);
        use_filter(2, { c.rule });
        const auto data = movarn::import::get_potential_rejections_volume(walk.potentially_rejected_on_drives, root("Data"), false);
        ASSERT_TRUE(data);
        const auto& at_depth = data->depths[static_cast<std::size_t>(c.depth)];
        const bool left_out = std::string(c.rule) != "15/4 2" && *c.folder;
        ASSERT_EQ(at_depth != nullptr, left_out);
        if (left_out) {
            EXPECT_EQ(at_depth->fs_refs, std::vector<fw::FileReference> { fw::FileReference::of(item("Data", c.folder)) });
        }
    }
}

}
