#include "core/FileManagement.h"
#include "framework/base/Exceptions.h"
#include "framework/files/Volume.h"
#include "support/TestEnvironment.h"
#include "support/UndeletableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace FileManagement = movarn::FileManagement;
namespace fs = std::filesystem;
using fw::FolderItem;
using movarn::test::read_file;
using movarn::test::TempDir;
using movarn::test::write_file;

namespace {

std::vector<std::string> names_in(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FolderItem make_folder(const TempDir& dir, const std::string& name)
{
    FolderItem folder(dir.path() + "/" + name);
    fs::create_directories(folder.NativePath());
    return folder;
}

// Runs check in a child process with a mount table of its own, in which a
// 64 KiB file system is mounted at folder, so nothing outside sees it.
// Answers the check's verdict; nothing when no file system can be mounted
// here (mounting needs privileges).
std::optional<bool> on_a_small_file_system(const std::string& folder, const std::function<bool()>& check)
{
    constexpr int kCannotMount = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(kCannotMount);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kCannotMount)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

}

TEST(FileManagement, NamesAndExtensions)
{
    const struct {
        const char* name;
        const char* base;
        const char* extension;
    } cases[] = {
        { "clip.mov", "clip", ".mov" },
        { "movie.mpeg", "movie", ".mpeg" },
        { "notes.backup", "notes.backup", "" },
        { "readme", "readme", "" },
        { "name.", "name", "." },
        { "a.b.mkv", "a.b", ".mkv" },
        { "film.\xC3\xA9t\xC3\xA9", "film", ".\xC3\xA9t\xC3\xA9" },   // counted in characters
    };
    for (const auto& c : cases) {
        std::string base;
        std::string extension;
        FileManagement::get_name_and_extension(c.name, base, extension);
        EXPECT_EQ(base, c.base) << c.name;
        EXPECT_EQ(extension, c.extension) << c.name;
    }
    EXPECT_EQ(FileManagement::name_with_file_index("x", 0), "x");
    EXPECT_EQ(FileManagement::name_with_file_index("x", -2), "x");
    EXPECT_EQ(FileManagement::name_with_file_index("x", 3), "x (3)");
}

TEST(FileManagement, FreeNames)
{
    TempDir dir;
    const FolderItem first = make_folder(dir, "first");
    const FolderItem second = make_folder(dir, "second");
    for (const char* name : { "clip.mov", "clip (1).mov", "movie.mpeg", "notes.backup", "readme", "name." })
        write_file(first.NativePath() + "/" + name, "x");
    write_file(second.NativePath() + "/held.mov", "x");
    write_file(second.NativePath() + "/held (1).mov", "x");
    write_file(first.NativePath() + "/held (2).mov", "x");
    ASSERT_EQ(::symlink("/nowhere", (first.NativePath() + "/dangling").c_str()), 0);

    const struct {
        const char* name;
        const FolderItem* second;
        const char* free;
    } cases[] = {
        { "clip.mov", nullptr, "clip (2).mov" },
        { "clip.mov", &second, "clip.mov" },   // only the second folder is asked about the name itself
        { "held.mov", &second, "held (3).mov" },
        { "movie.mpeg", nullptr, "movie (1).mpeg" },
        { "notes.backup", nullptr, "notes.backup (1)" },
        { "readme", nullptr, "readme (1)" },
        { "name.", nullptr, "name (1)." },
        { "new.mov", nullptr, "new.mov" },
        { "dangling", nullptr, "dangling (1)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileManagement::make_file_name_unique(first, c.name, c.second), c.free) << c.name;
}

TEST(FileManagement, FreeNamesFitTheSystemsLimit)
{
    TempDir dir;
    const std::string ascii(255, 'a');
    // 127 two-byte letters and one more byte: 255 bytes.
    std::string accented;
    for (int i = 0; i < 127; ++i)
        accented += "\xC3\xA9";
    accented += "z";
    write_file(dir.path() + "/" + ascii, "x");
    write_file(dir.path() + "/" + accented, "x");

    EXPECT_EQ(FileManagement::make_file_name_unique(dir.folder(), ascii, nullptr), std::string(251, 'a') + " (1)");
    std::string expected;
    for (int i = 0; i < 125; ++i)
        expected += "\xC3\xA9";
    EXPECT_EQ(FileManagement::make_file_name_unique(dir.folder(), accented, nullptr), expected + " (1)")
        << "cut at a character boundary, within 255 bytes";
}

TEST(FileManagement, MoveWithinAVolume)
{
    TempDir dir;
    const FolderItem from = make_folder(dir, "from");
    const FolderItem to = make_folder(dir, "to");
    write_file(from.NativePath() + "/clip.mov", "new");
    write_file(to.NativePath() + "/clip.mov", "old");

    FolderItem item = *from.Child("clip.mov");
    ASSERT_TRUE(FileManagement::move_to(&item, &to, 0, ""));
    EXPECT_EQ(item.NativePath(), to.NativePath() + "/clip (1).mov") << "the item names its new place";
    EXPECT_EQ(read_file(to.NativePath() + "/clip.mov"), "old");

    ASSERT_TRUE(FileManagement::move_to(&item, &to, FileManagement::kReplace, "clip.mov"));
    EXPECT_EQ(read_file(to.NativePath() + "/clip.mov"), "new");
    EXPECT_EQ(names_in(to.NativePath()), std::vector<std::string> { "clip.mov" });
    EXPECT_TRUE(names_in(from.NativePath()).empty());
}

TEST(FileManagement, MoveReplacesAFolderOnlyOnceTheItemIsInPlace)
{
    TempDir dir;
    const FolderItem to = make_folder(dir, "to");
    make_folder(dir, "to/Show");
    write_file(to.NativePath() + "/Show/old.mov", "old");
    make_folder(dir, "Show");
    write_file(dir.path() + "/Show/new.mov", "new");

    FolderItem item(dir.path() + "/Show");
    ASSERT_TRUE(FileManagement::move_to(&item, &to, FileManagement::kReplace));
    EXPECT_EQ(names_in(to.NativePath()), std::vector<std::string> { "Show" });
    EXPECT_EQ(names_in(to.NativePath() + "/Show"), std::vector<std::string> { "new.mov" });
}

TEST(FileManagement, RefusesMovesOntoItself)
{
    TempDir dir;
    const FolderItem folder = make_folder(dir, "folder");
    const FolderItem inner = make_folder(dir, "folder/inner");
    write_file(folder.NativePath() + "/clip.mov", "x");

    FolderItem file = *folder.Child("clip.mov");
    EXPECT_FALSE(FileManagement::move_to(&file, &folder, FileManagement::kReplace));
    EXPECT_FALSE(FileManagement::copy_to(&file, &folder, FileManagement::kReplace, "", false));
    EXPECT_EQ(read_file(folder.NativePath() + "/clip.mov"), "x");

    FolderItem moving = folder;
    EXPECT_FALSE(FileManagement::move_to(&moving, &inner, 0)) << "a folder into its own subfolder";
    EXPECT_FALSE(FileManagement::copy_to(&moving, &inner, 0, "", false));
    EXPECT_EQ(names_in(inner.NativePath()), std::vector<std::string> {});
}

TEST(FileManagement, NilArguments)
{
    TempDir dir;
    FolderItem item(dir.path());
    EXPECT_FALSE(FileManagement::move_to(&item, nullptr, 0));
    EXPECT_FALSE(FileManagement::copy_to(&item, nullptr, 0, "", false));
    const FolderItem folder = dir.folder();
    EXPECT_THROW((void)FileManagement::move_to(nullptr, &folder, 0), fw::NilObjectException);
    EXPECT_THROW((void)FileManagement::copy_to(nullptr, &folder, 0, "", false), fw::NilObjectException);
    EXPECT_THROW(FileManagement::remove(nullptr), fw::NilObjectException);
    EXPECT_THROW(FileManagement::delete_folder(nullptr), fw::NilObjectException);
    EXPECT_FALSE(FileManagement::volume(nullptr));
}

TEST(FileManagement, CopyKeepsContentsLinksAndDates)
{
    TempDir dir;
    const FolderItem outside = make_folder(dir, "outside");
    write_file(outside.NativePath() + "/target.txt", "outside");
    const FolderItem source = make_folder(dir, "Source");
    make_folder(dir, "Source/sub");
    write_file(source.NativePath() + "/sub/clip.mov", "clip");
    ASSERT_EQ(::symlink(outside.NativePath().c_str(), (source.NativePath() + "/link").c_str()), 0);
    const struct timespec old_times[2] = { { 1'000'000'000, 0 }, { 1'000'000'000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, (source.NativePath() + "/sub/clip.mov").c_str(), old_times, 0), 0);

    const FolderItem to = make_folder(dir, "to");
    ASSERT_TRUE(FileManagement::copy_to(&source, &to, 0, "Copy", false));
    EXPECT_EQ(read_file(to.NativePath() + "/Copy/sub/clip.mov"), "clip");
    EXPECT_TRUE(fs::is_symlink(to.NativePath() + "/Copy/link")) << "a link is copied as a link";
    EXPECT_EQ(fs::read_symlink(to.NativePath() + "/Copy/link"), outside.NativePath());
    struct stat info {};
    ASSERT_EQ(::stat((to.NativePath() + "/Copy/sub/clip.mov").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1'000'000'000);
    EXPECT_EQ(names_in(to.NativePath()), std::vector<std::string> { "Copy" }) << "no work file is left";
    EXPECT_EQ(read_file(source.NativePath() + "/sub/clip.mov"), "clip");
}

TEST(FileManagement, FailedCopyLeavesTheReplacedItemIntact)
{
    TempDir dir;
    const FolderItem source = make_folder(dir, "Show");
    write_file(source.NativePath() + "/a.mov", "new a");
    // A named pipe cannot be copied: the copy fails after a.mov.
    ASSERT_EQ(::mkfifo((source.NativePath() + "/z.pipe").c_str(), 0600), 0);
    const FolderItem to = make_folder(dir, "to");
    make_folder(dir, "to/Show");
    write_file(to.NativePath() + "/Show/old.mov", "old");

    EXPECT_FALSE(FileManagement::copy_to(&source, &to, FileManagement::kReplace, "", false));
    EXPECT_FALSE(FileManagement::copy_to(&source, &to, 0, "", true));
    EXPECT_EQ(names_in(to.NativePath()), std::vector<std::string> { "Show" }) << "no partial copy is left";
    EXPECT_EQ(read_file(to.NativePath() + "/Show/old.mov"), "old");
    EXPECT_TRUE(source.Exists()) << "the source of a failed copy stays";
}

TEST(FileManagement, CopyReplacesAFileInOneStep)
{
    TempDir dir;
    write_file(dir.path() + "/new.mov", "new");
    const FolderItem to = make_folder(dir, "to");
    write_file(to.NativePath() + "/clip.mov", "old");
    const FolderItem item(dir.path() + "/new.mov");
    ASSERT_TRUE(FileManagement::copy_to(&item, &to, FileManagement::kReplace, "clip.mov", true));
    EXPECT_EQ(read_file(to.NativePath() + "/clip.mov"), "new");
    EXPECT_FALSE(item.Exists()) << "the source goes once the copy is complete";
}

TEST(FileManagement, MoveAcrossFileSystemsCopiesThenDeletes)
{
    TempDir dir;
    struct stat here {};
    struct stat shm {};
    if (::stat(dir.path().c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev
        || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second writable file system";
    char pattern[] = "/dev/shm/movarn-test-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern));
    const FolderItem other(pattern);
    write_file(dir.path() + "/clip.mov", "clip");

    FolderItem item(dir.path() + "/clip.mov");
    const bool moved = FileManagement::move_to(&item, &other, 0);
    const std::string copied = read_file(other.NativePath() + "/clip.mov");
    const bool source_left = FolderItem(dir.path() + "/clip.mov").Exists();
    fs::remove_all(other.NativePath());
    EXPECT_TRUE(moved);
    EXPECT_EQ(item.NativePath(), other.NativePath() + "/clip.mov");
    EXPECT_EQ(copied, "clip");
    EXPECT_FALSE(source_left);
}

TEST(FileManagement, TooLittleFreeSpaceRefusesCopiesAndMovesBeforeAnyWrite)
{
    TempDir dir;
    const FolderItem small = make_folder(dir, "small");
    // Ten bytes long, but a megabyte reserved on the disk: the copy would
    // fit, the space the item takes does not.
    write_file(dir.path() + "/clip.mov", "0123456789");
    const int fd = ::open((dir.path() + "/clip.mov").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const bool reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 1 << 20) == 0;
    ::close(fd);
    if (!reserved)
        GTEST_SKIP() << "the file system cannot reserve space";
    FolderItem item(dir.path() + "/clip.mov");

    const auto verdict = on_a_small_file_system(small.NativePath(), [&] {
        const bool copied = FileManagement::copy_to(&item, &small, 0, "", false);
        const bool moved = FileManagement::move_to(&item, &small, FileManagement::kReplace);
        return !copied && !moved && names_in(small.NativePath()).empty() && item.Exists()
            && item.NativePath() == dir.path() + "/clip.mov";
    });
    if (!verdict)
        GTEST_SKIP() << "no small file system can be mounted here";
    EXPECT_TRUE(*verdict) << "nothing is copied or moved onto a volume that lacks the space";
}

TEST(FileManagement, DeletingAFolderLeavesLinkTargetsAlone)
{
    TempDir dir;
    const FolderItem target = make_folder(dir, "target");
    write_file(target.NativePath() + "/keep.mov", "x");
    const FolderItem folder = make_folder(dir, "folder");
    make_folder(dir, "folder/sub");
    write_file(folder.NativePath() + "/sub/a.mov", "x");
    ASSERT_EQ(::symlink(target.NativePath().c_str(), (folder.NativePath() + "/alias").c_str()), 0);
    const FolderItem alias(folder.NativePath() + "/alias");

    FileManagement::remove(&alias);
    EXPECT_TRUE(FolderItem(target.NativePath() + "/keep.mov").Exists()) << "removing a link to a folder";
    ASSERT_EQ(::symlink(target.NativePath().c_str(), (folder.NativePath() + "/alias").c_str()), 0);
    FileManagement::delete_folder(&folder);
    EXPECT_FALSE(folder.Exists());
    EXPECT_TRUE(FolderItem(target.NativePath() + "/keep.mov").Exists());
}

TEST(FileManagement, VolumeOfAnItem)
{
    TempDir dir;
    const fw::FixedVolumeTable table({ { "Computer", "/" }, { "Disk", dir.path() + "/Disk" } });
    const fw::ScopedOverride scope(fw::volume_table_in_use, table);
    const FolderItem on_disk(dir.path() + "/Disk/Movies/clip.mov");
    const FolderItem elsewhere(dir.path() + "/clip.mov");
    EXPECT_EQ(FileManagement::volume(&on_disk)->NativePath(), dir.path() + "/Disk");
    EXPECT_EQ(FileManagement::volume(&elsewhere)->NativePath(), "/");
}

TEST(FileManagement, DeletingAFolderGoesOnPastWhatCannotBeDeleted)
{
    TempDir dir;
    const FolderItem outside = make_folder(dir, "outside");
    write_file(outside.NativePath() + "/keep.mov", "x");
    const FolderItem folder = make_folder(dir, "folder");
    for (const char* sub : { "a", "b", "b/c", "locked", "z" }) {
        make_folder(dir, std::string("folder/") + sub);
        for (int n = 0; n < 8; ++n)
            write_file(folder.NativePath() + "/" + sub + "/clip " + std::to_string(n) + ".mov", "x");
    }
    ASSERT_EQ(::symlink(outside.NativePath().c_str(), (folder.NativePath() + "/alias").c_str()), 0);
    const std::string locked = folder.NativePath() + "/locked/clip 3.mov";
    {
        movarn::test::UndeletableFile in_use(locked);
        if (!in_use.works())
            GTEST_SKIP() << "no way to make a file undeletable here";
        EXPECT_FALSE(FileManagement::delete_folder(&folder));
        EXPECT_EQ(names_in(folder.NativePath()), std::vector<std::string> { "locked" })
            << "every other entry is gone, before and after the one that stays";
        EXPECT_EQ(names_in(folder.NativePath() + "/locked"), std::vector<std::string> { "clip 3.mov" });
    }
    EXPECT_TRUE(FolderItem(outside.NativePath() + "/keep.mov").Exists()) << "a link goes, not what it points at";
    EXPECT_TRUE(FileManagement::delete_folder(&folder));
    EXPECT_FALSE(folder.Exists());
}
