#include "import/results/FileProblems.h"

#include "core/HierarchyStream.h"
#include "import/results/ImportProgress.h"
#include "import/results/ResultsState.h"
#include "import/results/ResultsTest.h"
#include "import/results/UnsupportedList.h"
#include "model/MovieObject.h"
#include "support/InstallUnowned.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

std::string little_endian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

std::string chunk(const std::string& tag, const std::string& body)
{
    return tag + little_endian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A tenth of a second of silence, titled.
std::string titled_wave(const std::string& title)
{
    const std::string format = little_endian(1, 2) + little_endian(1, 2) + little_endian(8'000, 4)
        + little_endian(16'000, 4) + little_endian(2, 2) + little_endian(16, 2);
    const std::string info = "INFO" + chunk("INAM", title + std::string(1 + (title.size() + 1) % 2, '\0'));
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("LIST", info) + chunk("data", std::string(1'600, '\0')));
}

class FileProblemsTest : public ResultsTest {
protected:
    FileProblemsTest() { import::start_batch_problems(); }

    fw::FileReference file(const std::string& name, const std::string& bytes) const
    {
        write_file(home_item(name).NativePath(), bytes);
        return fw::FileReference::of(home_item(name));
    }

    // The batch's list as the run reads it back.
    std::vector<std::shared_ptr<model::MovieObject>> listed()
    {
        import::close_unsupported_file();
        return import::read_unsupported_list(fw::FolderItem(data_file("Movarn Unsupported")));
    }
};

TEST_F(FileProblemsTest, EachCodeHasItsNote)
{
    const std::pair<std::int32_t, std::string> cases[] = {
        { -1, "An unexpected error occurred when trying to open this file." },
        { -2, "This file could not be opened as a video." },
        { -3, "An unexpected error occurred when trying to open this file." },
        { -4, "" },
        { -5, "This file was manually skipped when it was being added to the library." },
        { 0, "" },
        { 7, "" },
    };
    for (const auto& [code, note] : cases)
        EXPECT_EQ(import::get_notes(code), note) << code;
}

TEST_F(FileProblemsTest, ProbedFileIsListedWithItsDetails)
{
    import::handle_file_error(file("song.wav", titled_wave("Song")), -2, 0);

    const auto videos = listed();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]->display_name, "Song");
    EXPECT_EQ(videos[0]->notes, "This file could not be opened as a video.");
    EXPECT_DOUBLE_EQ(videos[0]->time, 0.1);
    EXPECT_EQ(videos[0]->width, 0);
    EXPECT_TRUE(videos[0]->unsupported);
    EXPECT_FALSE(import::results_state().function_error);
}

// A file nothing of which can be read turns the probe off for the batch:
// it and every later file are listed with their note alone.
TEST_F(FileProblemsTest, FailedProbeListsTheNoteAndTurnsTheProbeOff)
{
    import::handle_file_error(file("broken.avi", std::string(5'000, 'z')), -5, 0);
    EXPECT_TRUE(import::results_state().function_error);
    import::handle_file_error(file("song.wav", titled_wave("Song")), -1, 0);

    const auto videos = listed();
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0]->display_name, "broken");
    EXPECT_EQ(videos[0]->notes, "This file was manually skipped when it was being added to the library.");
    EXPECT_EQ(videos[1]->display_name, "song");
    EXPECT_EQ(videos[1]->notes, "An unexpected error occurred when trying to open this file.");
}

// A file that could not be copied for lack of space is a file problem of
// the report window, never a video; the list is still made, and the probe
// is off for the rest of the batch.
TEST_F(FileProblemsTest, NoFreeSpaceGoesToTheProblemListsOnly)
{
    const fw::FileReference big = file("big.wav", titled_wave("Big"));
    import::handle_file_error(big, -4, 0);

    ASSERT_TRUE(import::results_state().unsupported_file);
    EXPECT_EQ(import::results_state().unsupported_file->stream->Length(), 4u);
    ASSERT_EQ(globals().file_errors.size(), 1u);
    EXPECT_EQ(globals().file_errors[0]->NativePath(), big.path);
    EXPECT_EQ(globals().file_error_names, (std::vector<std::string> { "" }));
    EXPECT_EQ(globals().file_error_strings,
        (std::vector<std::string> { "not enough free space available to copy this file" }));

    import::handle_file_error(file("song.wav", titled_wave("Song")), -3, 0);
    const auto videos = listed();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]->display_name, "song");

    import::start_batch_problems();
    EXPECT_TRUE(globals().file_errors.empty());
    EXPECT_TRUE(globals().file_error_strings.empty());
    EXPECT_FALSE(import::results_state().function_error);
}

// The user is told which files were left out for lack of space, by name,
// the first twelve and a count of the rest; nothing when none was.
TEST_F(FileProblemsTest, TheUserIsToldWhichFilesWereNotAdded)
{
    import::tell_files_not_added();
    EXPECT_TRUE(messages->shown.empty());
    for (int i = 1; i <= 14; ++i)
        import::handle_file_error(file("clip " + std::to_string(i) + ".mov", "video " + std::to_string(i)), -4, 0);
    import::tell_files_not_added();
    ASSERT_EQ(messages->shown.size(), 1u);
    std::string expected = "files not added|";
    for (int i = 1; i <= 12; ++i)
        expected += "clip " + std::to_string(i) + ".mov\n";
    EXPECT_EQ(messages->shown[0], expected + "and 2 more");
}

TEST_F(FileProblemsTest, NoFreeSpaceForAFileThatIsGoneRecordsNothing)
{
    const fw::FileReference gone = file("gone.mov", "gone");
    fs::remove(gone.path);

    import::handle_file_error(gone, -4, 0);

    EXPECT_TRUE(globals().file_errors.empty());
    EXPECT_TRUE(listed().empty());
}

TEST_F(FileProblemsTest, ProgressLines)
{
    struct Case {
        std::int32_t source, imported, files, found;
        std::size_t errors;
        std::string counts, summary;
    };
    const Case cases[] = {
        { 1, 3, -1, 0, 1, "3 added, 1 error", "Added 4 videos" },
        { 1, 4, 10, 0, 2, "4 of 10 added, 2 errors", "Added 6 of 10 videos" },
        { 1, 0, 1, 0, 0, "0 of 1 added, 0 errors", "Added 0 of 1 video" },
        { 0, 1, -1, 0, 0, "1 added, 0 errors", "Added 1 video" },
        { 5, 0, 4, 1, 3, "", "Found 1 file" },
        { 5, 0, 4, 2, 0, "", "Found 2 files" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(import::progress_lines(c.source, c.imported, c.files, c.found, c.errors),
            (import::ProgressLines { c.counts, c.summary }))
            << c.counts;
}

TEST_F(FileProblemsTest, ProgressReachesTheSheetOnlyWhileItIsOpen)
{
    globals().file_errors.resize(2);

    import::update_progress(4, 10, 0);   // the sheet is closed: nothing happens

    FakeImportWindow sheet;
    install_unowned<import::ImportWindowServices>(sheet);
    import::update_progress(4, 10, 0);
    EXPECT_EQ(sheet.shown, (std::vector<std::string> { "4 of 10 added, 2 errors|Added 6 of 10 videos" }));
}

}
}
