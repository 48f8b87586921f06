#include "import/results/UpdateFiles.h"

#include "core/Core_Carbon.h"
#include "core/HierarchyStream.h"
#include "framework/base/Replaceable.h"
#include "framework/time/Clock.h"
#include "import/results/DuplicatesList.h"
#include "import/results/ResultsState.h"
#include "import/results/ResultsTest.h"
#include "import/results/UnsupportedList.h"
#include "model/MovieObject.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;
using import::FileRecord;

class ResultReadingTest : public ResultsTest {
protected:
    FileRecord named(const std::string& name) const
    {
        FileRecord record;
        record.header.name = name;
        record.path = "Computer:home:" + name;
        return record;
    }

    [[nodiscard]] static std::vector<std::string> names(const std::vector<std::shared_ptr<model::MovieObject>>& videos)
    {
        std::vector<std::string> found;
        for (const auto& movie : videos)
            found.push_back(movie->name);
        return found;
    }

    [[nodiscard]] fw::MemoryBlock alias_of(const std::string& home_path) const
    {
        return Core_Carbon::FSRef_generate_AliasRecord(fw::FileReference::of(home_item(home_path)));
    }
};

TEST_F(ResultReadingTest, OneMissingNumberIsPassedOverAndTheSecondEndsTheReading)
{
    write_results(1, { named("one.mov") });
    write_results(2, { named("two.mov"), named("two b.mov") });
    write_results(4, { named("four.mov") });
    write_results(6, { named("six.mov") });

    const auto videos = import::open_update_files();

    EXPECT_EQ(names(videos), (std::vector<std::string> { "one.mov", "two.mov", "two b.mov", "four.mov" }));
    EXPECT_EQ(globals().RecentImportType, 3);
    EXPECT_EQ(coordinator->duplicates_closed, 1);
    // Nothing is deleted before the library holding the videos is saved.
    EXPECT_TRUE(fs::exists(data_file("Movarn Update 1")));
}

TEST_F(ResultReadingTest, FirstFileMissingReadsTheSecondOnly)
{
    write_results(2, { named("two.mov") });
    write_results(4, { named("four.mov") });
    coordinator->source = 3;

    EXPECT_EQ(names(import::open_update_files()), (std::vector<std::string> { "two.mov" }));
    EXPECT_EQ(globals().RecentImportType, 1);
}

// The reading takes daylight saving time once, as it starts, for both dates
// of every record of every file.
TEST_F(ResultReadingTest, DaylightHourIsAddedToBothDatesOfEveryRecord)
{
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    fw::ManualClock clock;
    const fw::ScopedOverride use_clock(fw::clock_in_use, clock);
    FileRecord record = named("a.mov");
    record.date = fw::Date::from_total_seconds(3'500'000'000);
    record.date_added = fw::Date::from_total_seconds(3'600'000'000);
    write_results(1, { record, record });
    write_results(2, { record });

    struct Case {
        double unix_time;
        double hour;
    };
    for (const Case c : { Case { 1'720'000'000, 3'600 }, Case { 1'705'000'000, 0 } }) {   // July, January
        clock.set_unix_time(c.unix_time);
        const auto videos = import::open_update_files();
        ASSERT_EQ(videos.size(), 3u);
        for (const auto& movie : videos) {
            EXPECT_EQ(movie->date, 3'500'000'000 + c.hour);
            EXPECT_EQ(movie->date_added, 3'600'000'000 + c.hour);
        }
    }
}

TEST_F(ResultReadingTest, RecordBecomesAVideoWithItsDetails)
{
    FileRecord record = named("Clip.mov");
    record.header.moved = true;
    record.previous_name = "clip original.mov";
    record.size = 1'048'576;
    record.time = 1'500;
    record.width = 1'280;
    record.height = 720;
    record.hash = 0xfeed;
    record.texts = { "Author", "Album", "Genre", "Notes", " a , b ,, c", "Intro" };
    record.display_number = 7;
    record.type = 3;
    record.is_protected = true;
    record.alias = { 'M', 'v', 'A', 'l' };
    write_results(1, { record });

    const auto videos = import::open_update_files();

    ASSERT_EQ(videos.size(), 1u);
    const model::MovieObject& movie = *videos.front();
    EXPECT_EQ(movie.name, "Clip.mov");
    EXPECT_EQ(movie.display_name, "7. Intro");
    EXPECT_TRUE(movie.previous_import_moved);
    EXPECT_EQ(movie.previous_import_file_name, "clip original.mov");
    EXPECT_EQ(movie.size, 1.0);
    EXPECT_EQ(movie.time, 1.5);
    EXPECT_EQ(movie.width, 1'280);
    EXPECT_EQ(movie.height, 720);
    EXPECT_EQ(movie.hash, 0xfeedu);
    EXPECT_EQ(movie.author_load_value, "Author");
    EXPECT_EQ(movie.album_load_value, "Album");
    EXPECT_EQ(movie.genre_load_value, "Genre");
    EXPECT_EQ(movie.notes, "Notes");
    EXPECT_EQ(movie.keyword_load_value, (std::vector<std::string> { "a", "b", "", "c" }));
    EXPECT_EQ(movie.type, 3);
    EXPECT_TRUE(movie.is_protected);
    ASSERT_EQ(movie.locations.size(), 1u);
    EXPECT_EQ(movie.locations.front().path, "Computer:home:Clip.mov");
    EXPECT_EQ(movie.locations.front().alias.StringValue(0, 4), "MvAl");
    EXPECT_FALSE(movie.unsupported);
}

TEST_F(ResultReadingTest, ShownNameComesFromTitleNumberAndFileName)
{
    struct Case {
        std::string name;
        std::uint32_t display_number;
        std::string title;
        std::string shown;
    };
    const Case cases[] = {
        { "a.mov", 7, "Intro", "7. Intro" },
        { "a.mov", 0, "Intro", "Intro" },
        { "a.mov", 2'147'483'648u, "Intro", "Intro" },
        { "a.mov", 0, "  Holiday.mov  ", "Holiday" },
        { "clip.avi", 0, "   ", "clip" },
        { "clip.avi", 3, "", "3. clip" },
        { "notes.xyz", 0, "", "notes.xyz" },
    };
    std::vector<import::ResultRecord> records;
    for (const Case& c : cases) {
        FileRecord record = named(c.name);
        record.display_number = c.display_number;
        record.texts.title = c.title;
        records.emplace_back(record);
    }
    write_results(1, records);

    const auto videos = import::open_update_files();

    ASSERT_EQ(videos.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(videos[i]->display_name, cases[i].shown) << cases[i].title;
}

TEST_F(ResultReadingTest, RecordCutShortByTheEndOfItsFileIsDropped)
{
    write_results(1, { named("whole.mov"), named("cut.mov") });
    fs::resize_file(data_file("Movarn Update 1"), fs::file_size(data_file("Movarn Update 1")) - 3);
    // A name count of 2^31 - 1 with nothing behind it.
    write_file(data_file("Movarn Update 2"), std::string("\0\0\0\4\0\x7f\xff\xff\xff", 9));

    EXPECT_EQ(names(import::open_update_files()), (std::vector<std::string> { "whole.mov" }));
}

// Records that copy a library's video are read whole and dropped, and the
// file records after them still read.
TEST_F(ResultReadingTest, LibraryVideoRecordsAreDroppedWhole)
{
    import::LibraryVideoRecord copy;
    copy.library_number = 9;
    copy.source_position = 4;
    copy.file_name = "copy.mov";
    copy.alias = { 1, 2, 3 };
    copy.path = "Computer:copy.mov";
    for (const std::int32_t version : { 0, 1, 4 }) {
        fs::remove(data_file("Movarn Update 1"));
        write_results(1, { copy, named("after.mov") }, version);
        EXPECT_EQ(names(import::open_update_files()), (std::vector<std::string> { "after.mov" })) << version;
    }
}

TEST_F(ResultReadingTest, UnsupportedFilesComeFirstAsUnsupportedVideos)
{
    write_file(home_item("found.xyz").NativePath(), std::string(70'000, 'x'));
    write_file(home_item("clip.avi").NativePath(), "tiny");
    write_file(home_item("gone.avi").NativePath(), "gone");
    {
        auto list = import::create_unsupported_list(fw::FolderItem(data_file("Movarn Unsupported")));
        ASSERT_TRUE(list);
        import::UnsupportedEntry found { alias_of("found.xyz"), "", "Ann", "", "", "A note", 2'500, 320, 240 };
        import::UnsupportedEntry titled { alias_of("clip.avi"), "Title", "", "", "", "", 0, 0, 0 };
        import::UnsupportedEntry gone { alias_of("gone.avi"), "Gone", "", "", "", "", 0, 0, 0 };
        for (const auto* entry : { &found, &gone, &titled })
            import::write_unsupported_entry(*list, *entry);
        list->writeMemoryBlock(alias_of("clip.avi"));   // an entry the end cuts short
        list->close();
    }
    fs::remove(home_item("gone.avi").NativePath());
    write_results(1, { named("read.mov") });

    const auto videos = import::open_update_files();

    EXPECT_EQ(names(videos), (std::vector<std::string> { "found.xyz", "clip.avi", "read.mov" }));
    ASSERT_EQ(videos.size(), 3u);
    const model::MovieObject& found = *videos[0];
    EXPECT_TRUE(found.unsupported);
    EXPECT_EQ(found.display_name, "found.xyz");
    EXPECT_EQ(found.author_load_value, "Ann");
    EXPECT_EQ(found.notes, "A note");
    EXPECT_EQ(found.time, 2.5);
    EXPECT_EQ(found.width, 320);
    EXPECT_EQ(found.height, 240);
    EXPECT_GT(found.size, 0.0);
    EXPECT_NE(found.hash, 0u);
    ASSERT_EQ(found.locations.size(), 1u);
    EXPECT_EQ(found.locations.front().path, home_item("found.xyz").AbsolutePath());
    EXPECT_EQ(videos[1]->display_name, "Title");
    EXPECT_EQ(videos[1]->type, 4);
    EXPECT_FALSE(videos[2]->unsupported);
}

TEST_F(ResultReadingTest, DuplicatesListGroupsThePlacesOfEachFingerprint)
{
    {
        core::HierarchyStream list(fw::FolderItem(data_file("Movarn Duplicates")), 0);
        for (const auto& [hash, path] : std::vector<std::pair<std::uint64_t, std::string>> {
                 { 9, "D:b" }, { 3, "D:a" }, { 9, "D:c" }, { 9, "D:d" } }) {
            list.stream->WriteUInt64(hash);
            model::FileLocation(path).save(list);
        }
        list.stream->WriteUInt64(3);
        list.stream->WriteInt32(-1);   // a path cut short
        list.close();
    }

    (void)import::open_update_files();

    const auto& duplicates = import::results_state().duplicates_list;
    ASSERT_TRUE(duplicates);
    EXPECT_EQ(duplicates->hashes, (std::vector<std::uint64_t> { 3, 9 }));
    std::vector<std::string> paths;
    for (const auto& location : duplicates->locations.at(1)->locations)
        paths.push_back(location.path);
    EXPECT_EQ(paths, (std::vector<std::string> { "D:b", "D:c", "D:d" }));
    EXPECT_EQ(duplicates->locations.at(0)->locations.size(), 1u);
}

TEST_F(ResultReadingTest, NoDuplicatesFileGivesAnEmptyList)
{
    import::results_state().duplicates_list = core::SortedHashList();
    import::results_state().duplicates_list->hashes = { 5 };

    (void)import::open_update_files();

    ASSERT_TRUE(import::results_state().duplicates_list);
    EXPECT_TRUE(import::results_state().duplicates_list->hashes.empty());
}

TEST_F(ResultReadingTest, RemovingTheBatchFilesLeavesTheOthers)
{
    for (const auto& entry : fs::directory_iterator(data))
        fs::remove_all(entry.path());
    for (const char* name : { "Movarn Update 1", "Movarn Update 12", "movarn update 3", "Movarn Duplicates",
             "Movarn Duplicates (old)", "Movarn Importing", "Movarn Importing (old)", "Movarn Unsupported",
             "Movarn Library", "File Filter", ".Movarn Update 5" })
        write_file(data_file(name), "x");
    import::results_state().duplicates_list = core::SortedHashList();

    import::remove_update_files();

    EXPECT_EQ(data_files(),
        (std::vector<std::string> { ".Movarn Update 5", "File Filter", "Movarn Library", "Movarn Unsupported" }));
    EXPECT_FALSE(import::results_state().duplicates_list);
    EXPECT_EQ(coordinator->files_removed, 1);
}

}
}
