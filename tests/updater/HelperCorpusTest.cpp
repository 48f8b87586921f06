// The helper on real files of every kind it meets, made by
// tools/make-test-videos: what it reads of them, their thumbnails, and how
// it puts them into the library.
#include "ImportDriver.h"
#include "TestVideos.h"
#include "core/Core_Carbon.h"
#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "import/exchange/JobFileLayout.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "support/gui/GuiDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using movarn::import::FileRecord;
using movarn::tools::ImportDriver;
namespace status = movarn::import::slot_status;
namespace fs = std::filesystem;

struct ThumbnailSize {
    int width;
    int height;
};

struct Expected {
    const char* name;
    std::int16_t end;
    int width { 0 };
    int height { 0 };
    double length { 0 };
    std::optional<ThumbnailSize> thumbnail {};
    bool is_protected { false };
};

const Expected kCorpus[] = {
    { "tagged.mp4", status::kImported, 320, 180, 2.0, ThumbnailSize { 240, 135 } },
    { "tagged copy.mp4", status::kImported, 320, 180, 2.0, ThumbnailSize { 240, 135 } },
    { "anamorphic.mkv", status::kImported, 320, 180, 2.0, ThumbnailSize { 240, 135 } },
    { "clip.webm", status::kImported, 320, 180, 2.0, ThumbnailSize { 240, 135 } },
    { "rotated.mov", status::kImported, 180, 320, 2.0, ThumbnailSize { 101, 180 } },
    { "clip.avi", status::kImported, 320, 240, 2.0, ThumbnailSize { 240, 180 } },
    { "clip.mpg", status::kImported, 320, 180, 2.0, ThumbnailSize { 240, 135 } },
    { "song.mp3", status::kImported, 0, 0, 2.0, ThumbnailSize { 375, 375 } },
    { "encrypted.mp4", status::kImported, 320, 180, 2.0, std::nullopt, true },
    { "black start.mp4", status::kImported, 320, 180, 4.0, ThumbnailSize { 240, 135 } },
    { "cut.mp4", status::kNothingDecodes },
    { "text.mp4", status::kNothingDecodes },
};

constexpr double kOneFrame = 1.0 / 25;

std::map<std::string, FileRecord> records_by_name(const ImportDriver& driver)
{
    std::map<std::string, FileRecord> records;
    for (const auto& record : driver.results()) {
        const auto& file = std::get<FileRecord>(record);
        records.emplace(file.header.name, file);
    }
    return records;
}

double brightness(const fw::Picture& picture)
{
    double sum = 0;
    int samples = 0;
    for (int y = 0; y < picture.Height(); y += 4) {
        for (int x = 0; x < picture.Width(); x += 4) {
            const fw::Color c = picture.Pixel(x, y);
            sum += (c.red + c.green + c.blue) / 3.0;
            ++samples;
        }
    }
    return samples ? sum / samples : 0;
}

// All the thumbnails side by side with their names, for a person to judge.
void save_contact_sheet(const std::vector<std::pair<std::string, fw::Picture>>& thumbnails)
{
    constexpr int cell_width = 400;
    constexpr int cell_height = 420;   // the largest thumbnail and its name
    constexpr int columns = 4;
    const int rows = (static_cast<int>(thumbnails.size()) + columns - 1) / columns;
    fw::Picture sheet(columns * cell_width, rows * cell_height);
    fw::Graphics& g = sheet.Graphics();
    g.SetForeColor({ 90, 90, 90 });
    g.FillRect(0, 0, sheet.Width(), sheet.Height());
    g.SetTextSize(16);
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        const auto& [name, picture] = thumbnails[i];
        const int x = static_cast<int>(i % columns) * cell_width;
        const int y = static_cast<int>(i / columns) * cell_height;
        g.DrawPicture(picture, x + (cell_width - picture.Width()) / 2, y + 10);
        g.SetForeColor({ 255, 255, 255 });
        g.DrawString(name + " (" + std::to_string(picture.Width()) + " × " + std::to_string(picture.Height()) + ")",
            x + 10, y + 10 + picture.Height() + 24);
    }
    movarn::test::save_screenshot(sheet, "updater_thumbnails");
}

TEST(HelperCorpus, ReadsEveryKindOfFileAndRefusesWhatDoesNotDecode)
{
    movarn::test::TempDir dir;
    ImportDriver driver(dir.path(), movarn::test::helper_options(1));
    std::map<int, const Expected*> queued;
    int format = 1;
    for (const Expected& expected : kCorpus)
        queued[driver.queue(movarn::test::test_video(expected.name), expected.name, format++)] = &expected;
    driver.no_more_files();
    const double before = fw::Date().TotalSeconds();
    driver.start();
    ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
    const double after = fw::Date().TotalSeconds();

    const auto records = records_by_name(driver);
    std::vector<std::pair<std::string, fw::Picture>> thumbnails;
    for (const auto& [number, expected] : queued) {
        SCOPED_TRACE(expected->name);
        const std::string original = movarn::test::test_video(expected->name);
        const std::string linked = driver.library_file(expected->name);
        const std::string thumbnail = driver.thumbnail_file(expected->name);
        ASSERT_EQ(driver.ends().at(number), expected->end) << driver.helper_output();
        if (expected->end != status::kImported) {
            EXPECT_EQ(records.count(expected->name), 0u);
            EXPECT_FALSE(fs::exists(fs::symlink_status(linked)));
            EXPECT_FALSE(fs::exists(thumbnail));
            continue;
        }
        ASSERT_EQ(records.count(expected->name), 1u);
        const FileRecord& record = records.at(expected->name);
        EXPECT_EQ(record.width, expected->width);
        EXPECT_EQ(record.height, expected->height);
        EXPECT_NEAR(record.time / 1000.0, expected->length, kOneFrame);
        EXPECT_EQ(record.is_protected, expected->is_protected);
        EXPECT_EQ(record.type, number + 1);
        EXPECT_EQ(record.size, fs::file_size(original));
        EXPECT_EQ(record.hash, movarn::Core_Carbon::FSRef_file_hash(fw::FileReference::of(fw::FolderItem(original)),
                                   fs::file_size(original)));
        EXPECT_EQ(record.date.TotalSeconds(), std::floor(fw::FolderItem(original).CreationDate().TotalSeconds()));
        EXPECT_GE(record.date_added.TotalSeconds(), std::floor(before));
        EXPECT_LE(record.date_added.TotalSeconds(), after);
        // Kept in place: a link in the library, the record names the original.
        EXPECT_FALSE(record.header.moved);
        EXPECT_EQ(record.header.previous_import_path, original);
        EXPECT_EQ(record.path, fw::FolderItem(original).AbsolutePath());
        EXPECT_FALSE(record.alias.empty());
        ASSERT_TRUE(fs::is_symlink(linked));
        EXPECT_EQ(fs::read_symlink(linked), original);

        if (!expected->thumbnail) {
            EXPECT_FALSE(fs::exists(thumbnail));
            continue;
        }
        auto picture = fw::Picture::Open(fw::FolderItem(thumbnail));
        ASSERT_TRUE(picture) << picture.error().message;
        EXPECT_EQ(picture.value().Width(), expected->thumbnail->width);
        EXPECT_EQ(picture.value().Height(), expected->thumbnail->height);
        EXPECT_GT(brightness(picture.value()), 60) << "not black";
        thumbnails.emplace_back(expected->name, picture.value());
    }

    const FileRecord& tagged = records.at("tagged.mp4");
    EXPECT_EQ(tagged.texts.title, "Intro");
    EXPECT_EQ(tagged.texts.author, "Ann Author");
    EXPECT_EQ(tagged.texts.album, "First Album");
    EXPECT_EQ(tagged.texts.genre, "Drama");
    EXPECT_EQ(tagged.texts.notes, "Some notes");
    EXPECT_EQ(tagged.texts.keywords, "alpha, beta");
    EXPECT_EQ(tagged.display_number, 3u);
    EXPECT_EQ(records.at("tagged copy.mp4").hash, tagged.hash) << "the same content under another name";
    EXPECT_EQ(records.at("song.mp3").texts.title, "Song");
    EXPECT_EQ(records.at("clip.avi").display_number, 0u);

    save_contact_sheet(thumbnails);
}

// A folder on another file system than the library's, removed at the end.
class OtherFileSystemDir final {
public:
    OtherFileSystemDir()
    {
        std::string pattern = "/dev/shm/movarn-test-XXXXXX";
        m_path = ::mkdtemp(pattern.data());
    }
    ~OtherFileSystemDir() { fs::remove_all(m_path); }
    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

bool on_one_file_system(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

TEST(HelperCorpus, CopiesAndMovesIntoTheLibraryOrItsTrash)
{
    const struct {
        const char* what;
        int library_type;
        int list_index;
        bool other_file_system;
    } cases[] = {
        { "copy", 2, 0, false },
        { "copy into the Trash", 2, -1, false },
        { "move on one file system", 3, 0, false },
        { "move to another file system", 3, 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::test::TempDir dir;
        OtherFileSystemDir other;
        const std::string source_folder = c.other_file_system ? other.path() : dir.path() + "/Incoming";
        fs::create_directories(source_folder);
        const std::string source = source_folder + "/Holiday.avi";
        fs::copy_file(movarn::test::test_video("clip.avi"), source);
        const auto size = fs::file_size(source);

        auto options = movarn::test::helper_options(c.library_type, c.list_index);
        options.helpers = 1;
        ImportDriver driver(dir.path(), options);
        ASSERT_EQ(on_one_file_system(source_folder, driver.all_videos()), !c.other_file_system);
        driver.queue(source, "Holiday 2.avi", 4);
        driver.no_more_files();
        driver.start();
        ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
        ASSERT_EQ(driver.ends().at(0), status::kImported) << driver.helper_output();

        const std::string placed = driver.library_file("Holiday 2.avi");
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(placed)));
        EXPECT_EQ(fs::file_size(placed), size);
        EXPECT_TRUE(fs::exists(driver.thumbnail_file("Holiday 2.avi")));
        const auto records = records_by_name(driver);
        ASSERT_EQ(records.count("Holiday 2.avi"), 1u);
        const FileRecord& record = records.at("Holiday 2.avi");
        EXPECT_EQ(record.path, fw::FolderItem(placed).AbsolutePath());
        EXPECT_FALSE(record.alias.empty());
        const bool moves = c.library_type == 3;
        EXPECT_EQ(fs::exists(source), !moves);
        EXPECT_EQ(record.header.moved, moves);
        EXPECT_EQ(record.previous_name, moves ? "Holiday.avi" : "");
        EXPECT_EQ(record.header.previous_import_path, moves ? source_folder : source);
        EXPECT_TRUE(fs::is_empty(driver.moving_folder()));
    }
}

TEST(HelperCorpus, AFullDiskLeavesTheOriginalAndNoPartOfTheCopy)
{
    const struct {
        const char* what;
        int library_type;
    } cases[] = {
        { "copy", 2 },
        { "move to another file system", 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::test::TempDir dir;
        OtherFileSystemDir other;
        const std::string source = other.path() + "/Holiday.mp4";
        fs::copy_file(movarn::test::test_video("tagged.mp4"), source);
        const auto size = fs::file_size(source);

        auto options = movarn::test::helper_options(c.library_type);
        options.helpers = 1;
        ImportDriver driver(dir.path(), options);
        driver.queue(source, "Holiday.mp4", 1);
        driver.no_more_files();
        {
            // The helper inherits the limit: room for the thumbnail and the
            // record, not for the video.
            movarn::test::FileSizeLimit full(size / 2);
            driver.start();
        }
        ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
        EXPECT_EQ(driver.ends().at(0), status::kNotCopied) << driver.helper_output();
        EXPECT_EQ(fs::file_size(source), size) << "the original is untouched";
        EXPECT_FALSE(fs::exists(driver.library_file("Holiday.mp4")));
        EXPECT_FALSE(fs::exists(driver.thumbnail_file("Holiday.mp4")));
        EXPECT_TRUE(fs::is_empty(driver.moving_folder()));
        EXPECT_TRUE(fs::is_empty(driver.all_videos()));
        EXPECT_TRUE(driver.results().empty());
    }
}

// The disk fills up as the record is written, after the file was put into
// the library: a move is complete only with its record, so every kind of
// library leaves the user's file where it was, whole, and nothing of it in
// the library.
TEST(HelperCorpus, AFullDiskAtTheRecordLeavesEveryFileWhereItWas)
{
    const struct {
        const char* what;
        int library_type;
        bool other_file_system;
    } cases[] = {
        { "link", 1, false },
        { "copy", 2, false },
        { "move on one file system", 3, false },
        { "move to another file system", 3, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::test::TempDir dir;
        OtherFileSystemDir other;
        const std::string source_folder = c.other_file_system ? other.path() : dir.path() + "/Incoming";
        fs::create_directories(source_folder);
        const std::string source = source_folder + "/Holiday.avi";
        fs::copy_file(movarn::test::test_video("clip.avi"), source);
        const std::string bytes = movarn::test::read_file(source);

        auto options = movarn::test::helper_options(c.library_type);
        options.helpers = 1;
        options.result_file = "/dev/full";
        ImportDriver driver(dir.path(), options);
        driver.queue(source, "Holiday.avi", 4);
        driver.no_more_files();
        driver.start();
        ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
        EXPECT_EQ(driver.ends().at(0), status::kNotCopied) << driver.helper_output();
        ASSERT_TRUE(fs::exists(source)) << "the user's file is where it was";
        EXPECT_EQ(movarn::test::read_file(source), bytes);
        EXPECT_TRUE(fs::is_empty(driver.all_videos()));
        EXPECT_TRUE(fs::is_empty(driver.moving_folder()));
        EXPECT_FALSE(fs::exists(driver.thumbnail_file("Holiday.avi")));
    }
}

// Without the library's folders a copy or a move puts nothing anywhere and
// says so; a link library names the file where it stands.
TEST(HelperCorpus, WithoutTheLibrarysFoldersNothingIsCopiedOrMoved)
{
    for (const int type : { 1, 2, 3 }) {
        SCOPED_TRACE(type);
        movarn::test::TempDir dir;
        const std::string source = dir.path() + "/Holiday.avi";
        fs::copy_file(movarn::test::test_video("clip.avi"), source);
        auto options = movarn::test::helper_options(type);
        options.helpers = 1;
        options.library_folders = false;
        ImportDriver driver(dir.path(), options);
        driver.queue(source, "Holiday.avi", 4);
        driver.no_more_files();
        driver.start();
        ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
        EXPECT_EQ(driver.ends().at(0), type == 1 ? status::kImported : status::kNotCopied) << driver.helper_output();
        EXPECT_EQ(fs::file_size(source), fs::file_size(movarn::test::test_video("clip.avi")));
        EXPECT_TRUE(fs::is_empty(driver.all_videos()));
        const auto records = records_by_name(driver);
        ASSERT_EQ(records.size(), type == 1 ? 1u : 0u);
        if (type == 1) {
            EXPECT_EQ(records.begin()->second.path, fw::FolderItem(source).AbsolutePath());
        }
    }
}

TEST(HelperCorpus, ANameTakenOnDiskGivesWayToAFreeOne)
{
    movarn::test::TempDir dir;
    auto options = movarn::test::helper_options(2);
    options.helpers = 1;
    ImportDriver driver(dir.path(), options);
    movarn::test::write_file(driver.library_file("clip.avi"), "someone else's file");
    driver.queue(movarn::test::test_video("clip.avi"), "clip.avi", 4);
    driver.no_more_files();
    driver.start();
    ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
    ASSERT_EQ(driver.ends().at(0), status::kImported) << driver.helper_output();

    EXPECT_EQ(movarn::test::read_file(driver.library_file("clip.avi")), "someone else's file");
    EXPECT_EQ(fs::file_size(driver.library_file("clip (1).avi")), fs::file_size(movarn::test::test_video("clip.avi")));
    EXPECT_TRUE(fs::exists(driver.thumbnail_file("clip (1).avi")));
    EXPECT_FALSE(fs::exists(driver.thumbnail_file("clip.avi")));
    const auto records = records_by_name(driver);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.begin()->first, "clip (1).avi");
}

TEST(HelperCorpus, AFileChangedSinceItWasQueuedIsRefused)
{
    const struct {
        const char* what;
        void (*change)(const std::string& path);
    } cases[] = {
        { "grown", [](const std::string& path) { std::ofstream(path, std::ios::app) << 'x'; } },
        { "replaced", [](const std::string& path) {
             fs::remove(path);
             fs::copy_file(movarn::test::test_video("clip.avi"), path);
         } },
        { "rewritten in place with its size and time", [](const std::string& path) {
             struct stat before {};
             ::stat(path.c_str(), &before);
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).write("changed", 7);
             const timespec times[2] = { before.st_atim, before.st_mtim };
             ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         } },
        { "gone", [](const std::string& path) { fs::remove(path); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        movarn::test::TempDir dir;
        const std::string source = dir.path() + "/Holiday.avi";
        fs::copy_file(movarn::test::test_video("clip.avi"), source);
        auto options = movarn::test::helper_options(2);
        options.helpers = 1;
        ImportDriver driver(dir.path(), options);
        driver.queue(source, "Holiday.avi", 4);
        driver.no_more_files();
        driver.tick();   // queued in a slot, with what the file is now
        c.change(source);
        driver.start();
        ASSERT_TRUE(movarn::test::run_import(driver)) << driver.helper_output();
        EXPECT_EQ(driver.ends().at(0), status::kFileChanged);
        EXPECT_TRUE(fs::is_empty(driver.all_videos()));
        EXPECT_FALSE(fs::exists(driver.thumbnail_file("Holiday.avi")));
        EXPECT_TRUE(driver.results().empty());
    }
}

}
