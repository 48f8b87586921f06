#include "core/Core_Carbon.h"
#include "framework/files/FileReference.h"
#include "library/LibraryClass.h"
#include "support/TestEnvironment.h"
#include "updater/Placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using movarn::updater::Placement;
using movarn::updater::QueuedContent;
namespace library_type = movarn::library::library_type;
namespace fs = std::filesystem;

struct Case {
    const char* what;
    std::int32_t type;
    bool other_file_system;
};

const Case kCases[] = {
    { "link", library_type::keep_in_place, false },
    { "copy", library_type::copy_to_library, false },
    { "move on one file system", library_type::move_to_library, false },
    { "move to another file system", library_type::move_to_library, true },
};

// The user's film in a folder of its own (on /dev/shm for another file
// system), a library folder and a moving folder.
class Setting final {
public:
    explicit Setting(const Case& c)
    {
        std::string shm_pattern = "/dev/shm/movarn-placement-XXXXXX";
        source_folder = c.other_file_system ? ::mkdtemp(shm_pattern.data()) : dir.path() + "/in";
        fs::create_directories(source_folder);
        fs::create_directories(library());
        fs::create_directories(moving());
        movarn::test::write_file(source(), "the user's film");
    }
    ~Setting()
    {
        if (source_folder.starts_with("/dev/shm/"))
            fs::remove_all(source_folder);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    [[nodiscard]] std::string source() const { return source_folder + "/film.mp4"; }
    [[nodiscard]] std::string library() const { return dir.path() + "/library"; }
    [[nodiscard]] std::string moving() const { return dir.path() + "/moving"; }
    [[nodiscard]] std::string at_name() const { return library() + "/Film.mp4"; }
    [[nodiscard]] QueuedContent queued() const
    {
        const auto size = static_cast<std::uint64_t>(fs::file_size(source()));
        return { size, movarn::Core_Carbon::FSRef_file_hash(fw::FileReference::of(fw::FolderItem(source())), size) };
    }
    [[nodiscard]] Placement placement(std::int32_t type, QueuedContent content) const
    {
        return Placement(type, fw::FolderItem(source()), fw::FolderItem(library()), "Film.mp4", fw::FolderItem(moving()), content);
    }

    movarn::test::TempDir dir;
    std::string source_folder;
};

bool stands(const std::string& path)
{
    return fs::exists(fs::symlink_status(path));
}

// Until finish, the user's file stays where it is and nothing but a link or
// a copy of ours stands at its name in the library, so a helper killed
// before then loses nothing when the program removes what stands there. A
// move to another file system removes the original only once the record
// is written (commit).
TEST(Placement, TheUsersFileEntersTheLibraryOnlyInTheFinishingStep)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Setting setting(c);
        Placement placement = setting.placement(c.type, setting.queued());
        ASSERT_TRUE(placement.choose_name());
        ASSERT_TRUE(placement.write());
        EXPECT_EQ(movarn::test::read_file(setting.source()), "the user's film");
        const bool at_name_after_write = c.type != library_type::move_to_library;
        EXPECT_EQ(stands(setting.at_name()), at_name_after_write);

        const bool moves = c.type == library_type::move_to_library;
        ASSERT_TRUE(placement.finish());
        EXPECT_EQ(movarn::test::read_file(setting.at_name()), "the user's film");
        EXPECT_EQ(fs::exists(setting.source()), !moves || c.other_file_system) << "the original goes only at commit";
        EXPECT_EQ(placement.moved(), moves);
        EXPECT_EQ(placement.video_file().NativePath(), c.type == library_type::keep_in_place ? setting.source() : setting.at_name());
        EXPECT_TRUE(fs::is_empty(setting.moving()));

        placement.commit();
        EXPECT_EQ(fs::exists(setting.source()), !moves);
        EXPECT_EQ(movarn::test::read_file(setting.at_name()), "the user's film");
    }
}

// The record of a finished placement could not be written: everything goes
// back as it was, and the user's file is where it was queued.
TEST(Placement, UndoAfterFinishPutsEverythingBack)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Setting setting(c);
        Placement placement = setting.placement(c.type, setting.queued());
        ASSERT_TRUE(placement.choose_name());
        ASSERT_TRUE(placement.write());
        ASSERT_TRUE(placement.finish());
        EXPECT_TRUE(placement.undo());
        EXPECT_EQ(movarn::test::read_file(setting.source()), "the user's film");
        EXPECT_FALSE(stands(setting.at_name()));
        EXPECT_TRUE(fs::is_empty(setting.library()));
        EXPECT_TRUE(fs::is_empty(setting.moving()));
        EXPECT_EQ(placement.video_file().NativePath(), setting.source());
    }
}

// A moved file whose old place is taken meanwhile stays in the library, and
// says so: it is never put over the other file.
TEST(Placement, AMovedFileThatCannotGoBackSaysWhereItIs)
{
    const Setting setting(kCases[2]);
    Placement placement = setting.placement(library_type::move_to_library, setting.queued());
    ASSERT_TRUE(placement.choose_name());
    ASSERT_TRUE(placement.write());
    ASSERT_TRUE(placement.finish());
    movarn::test::write_file(setting.source(), "a new file at the old place");
    EXPECT_FALSE(placement.undo());
    EXPECT_EQ(movarn::test::read_file(setting.source()), "a new file at the old place");
    EXPECT_EQ(placement.video_file().NativePath(), setting.at_name());
    EXPECT_EQ(movarn::test::read_file(setting.at_name()), "the user's film");
}

// A copy that comes out unlike the file as it was queued (cut or rewritten
// while it was read) is refused and removed; the original stays.
TEST(Placement, ACopyUnlikeTheQueuedFileIsRefused)
{
    for (const Case& c : { kCases[1], kCases[3] }) {
        for (const bool same_size : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (same_size ? ", rewritten" : ", cut"));
            const Setting setting(c);
            QueuedContent queued = setting.queued();
            if (same_size)
                queued.fingerprint ^= 1;
            else
                queued.size += 230'000'000;
            Placement placement = setting.placement(c.type, queued);
            ASSERT_TRUE(placement.choose_name());
            EXPECT_FALSE(placement.write());
            EXPECT_TRUE(placement.source_changed());
            EXPECT_EQ(movarn::test::read_file(setting.source()), "the user's film");
            EXPECT_TRUE(fs::is_empty(setting.library()));
            EXPECT_TRUE(fs::is_empty(setting.moving()));
        }
    }
}

}
