#include "library/LibraryClass.h"
#include "support/TestEnvironment.h"
#include "updater/Placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using movarn::updater::Placement;
namespace library_type = movarn::library::library_type;
namespace fs = std::filesystem;

// Until finish, the user's file stays where it is and nothing but a link or
// a copy of ours stands at its name in the library, so a helper killed
// before then loses nothing when the program removes what stands there.
TEST(Placement, TheUsersFileEntersTheLibraryOnlyInTheFinishingStep)
{
    const struct {
        const char* what;
        std::int32_t type;
        bool other_file_system;
        bool at_name_after_write;
    } cases[] = {
        { "link", library_type::keep_in_place, false, true },
        { "copy", library_type::copy_to_library, false, true },
        { "move on one file system", library_type::move_to_library, false, false },
        { "move to another file system", library_type::move_to_library, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::test::TempDir dir;
        std::string shm_pattern = "/dev/shm/movarn-placement-XXXXXX";
        const std::string source_folder = c.other_file_system ? ::mkdtemp(shm_pattern.data()) : dir.path() + "/in";
        fs::create_directories(source_folder);
        fs::create_directories(dir.path() + "/library");
        fs::create_directories(dir.path() + "/moving");
        const std::string source = source_folder + "/film.mp4";
        movarn::test::write_file(source, "the user's film");
        const std::string at_name = dir.path() + "/library/Film.mp4";

        Placement placement(c.type, fw::FolderItem(source), fw::FolderItem(dir.path() + "/library"), "Film.mp4",
            fw::FolderItem(dir.path() + "/moving"));
        ASSERT_TRUE(placement.write());
        EXPECT_EQ(movarn::test::read_file(source), "the user's film");
        EXPECT_EQ(fs::exists(fs::symlink_status(at_name)), c.at_name_after_write);

        ASSERT_TRUE(placement.finish());
        EXPECT_EQ(movarn::test::read_file(at_name), "the user's film");
        EXPECT_EQ(fs::exists(source), c.type != library_type::move_to_library);
        EXPECT_EQ(placement.moved(), c.type == library_type::move_to_library);
        EXPECT_EQ(placement.video_file().NativePath(), c.type == library_type::keep_in_place ? source : at_name);
        EXPECT_TRUE(fs::is_empty(dir.path() + "/moving"));

        // Taking it back removes our link or copy, never the moved file.
        placement.undo();
        EXPECT_EQ(fs::exists(fs::symlink_status(at_name)), c.type == library_type::move_to_library);
        if (c.other_file_system)
            fs::remove_all(source_folder);
    }
}

}
