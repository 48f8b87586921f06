#include "framework/base/Exceptions.h"
#include "framework/base/ProgramContext.h"
#include "framework/text/Text.h"
#include "library/FileNames.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Variables = movarn::Variables;
using movarn::model::MovieDatabase;
using movarn::model::MovieObject;
using movarn::test::TempDir;

namespace {

TEST(FileNames, KnownExtensionsAndNamesWithoutThem)
{
    struct Case {
        const char* name;
        const char* extension;
        const char* file_name;
        std::int32_t code;
    };
    const Case cases[] = {
        { "movie.mov", "mov", "movie", 1 },
        { "Movie.MOV", "MOV", "Movie", 1 },
        { "archive.tar.mov", "mov", "archive.tar", 1 },
        { "song.M4A", "M4A", "song", 20 },
        { "clip.wma", "wma", "clip", 9 },
        { "page.webloc", "webloc", "page", 0 },
        { "notes.txt", "", "notes.txt", 0 },
        { "no dot", "", "no dot", 0 },
        { "ends in a dot.", "", "ends in a dot.", 0 },
        { ".mov", "mov", "", 1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Variables::GetExtension(c.name), c.extension) << c.name;
        EXPECT_EQ(Variables::GetFileName(c.name), c.file_name) << c.name;
        EXPECT_EQ(Variables::GetFileType(std::string_view(c.name)), c.code) << c.name;
    }
}

TEST(FileNames, FilesAreKnownByTheirExtensionWhenTheyExist)
{
    TempDir dir;
    for (const char* name : { "clip.swf", "clip.FLV", "clip.mkv", "clip.bin" })
        movarn::test::write_file(dir.child(name).NativePath(), "x");
    EXPECT_TRUE(Variables::IsFlashFile(dir.child("clip.swf")));
    EXPECT_FALSE(Variables::IsFlashFile(dir.child("clip.FLV")));
    EXPECT_FALSE(Variables::IsFlashFile(dir.child("gone.swf")));
    EXPECT_FALSE(Variables::IsFlashFile(std::nullopt));

    EXPECT_EQ(Variables::GetFileType(dir.child("clip.mkv")), 10);
    EXPECT_EQ(Variables::GetFileType(dir.child("clip.FLV")), 6);
    EXPECT_EQ(Variables::GetFileType(dir.child("clip.bin")), 0) << "no Mac type to fall back on";
    EXPECT_EQ(Variables::GetFileType(dir.child("gone.mkv")), 0);
    EXPECT_EQ(Variables::GetFileType(std::optional<fw::FolderItem>()), 0);
}

TEST(FileNames, ExtensionsOfVideos)
{
    const std::pair<std::int32_t, const char*> cases[] = { { 1, ".mov" }, { 2, ".mpg" }, { 3, ".mp4" }, { 4, ".avi" },
        { 5, ".dv" }, { 6, ".flv" }, { 7, ".3gp" }, { 8, ".3g2" }, { 9, ".wmv" }, { 10, ".mkv" }, { 11, ".ogv" },
        { 12, ".vob" }, { 13, ".webm" }, { 14, ".mts" }, { 17, ".wav" }, { 18, ".mid" }, { 19, ".aif" },
        { 20, ".m4a" }, { 21, ".mp3" }, { 0, "" }, { 15, "" }, { 22, "" } };
    for (const auto& [code, extension] : cases) {
        MovieObject movie;
        movie.type = code;
        EXPECT_EQ(Variables::ExtensionForMovie(movie), extension) << code;
        movie.url = "https://example.com/v";
        EXPECT_EQ(Variables::ExtensionForMovie(movie), ".webloc") << code;
    }
}

class GenerateFileName : public ::testing::Test {
protected:
    GenerateFileName()
    {
        row = std::make_shared<MovieDatabase>(false);
        Variables::state().MovieData = { row };
        movie.type = 1;
    }
    std::shared_ptr<MovieObject> add_video(const std::string& name)
    {
        auto video = std::make_shared<MovieObject>();
        video->name = name;
        row->itemMovs.push_back(video);
        return video;
    }

    fw::ScopedProgramContext context;
    std::shared_ptr<MovieDatabase> row;
    MovieObject movie;
};

TEST_F(GenerateFileName, NamesAreNumberedUntilFree)
{
    EXPECT_EQ(Variables::GenerateFileName("Holiday: Day 1", 0, movie, false), "Holiday- Day 1.mov");
    add_video("holiday- day 1.MOV");
    EXPECT_EQ(Variables::GenerateFileName("Holiday: Day 1", 0, movie, false), "Holiday- Day 1 (2).mov");
    add_video("Holiday- Day 1 (2).mov");
    EXPECT_EQ(Variables::GenerateFileName("Holiday: Day 1", 0, movie, false), "Holiday- Day 1 (3).mov");
    EXPECT_EQ(Variables::GenerateFileName("a/b", 0, movie, false), "a-b.mov") << "no name holds a folder";

    MovieObject untyped;
    EXPECT_EQ(Variables::GenerateFileName("Plain", 0, untyped, false), "Plain");
    EXPECT_THROW((void)Variables::GenerateFileName("x", 1, movie, false), fw::OutOfBoundsException);
}

TEST_F(GenerateFileName, AVideosOwnNameMayBeFree)
{
    const auto video = add_video("Clip.mov");
    video->type = 1;
    EXPECT_EQ(Variables::GenerateFileName("Clip", 0, *video, true), "Clip.mov");
    EXPECT_EQ(Variables::GenerateFileName("Clip", 0, *video, false), "Clip (2).mov");
}

TEST_F(GenerateFileName, NamesFitTheSystemsLimit)
{
    const std::string long_title(300, 'x');
    const std::string first = Variables::GenerateFileName(long_title, 0, movie, false);
    EXPECT_EQ(first, std::string(251, 'x') + ".mov");
    add_video(first);
    EXPECT_EQ(Variables::GenerateFileName(long_title, 0, movie, false), std::string(247, 'x') + " (2).mov");

    // Two-byte characters are never cut in half.
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "\xc3\xa9";
    const std::string cut = Variables::GenerateFileName(wide, 0, movie, false);
    EXPECT_LE(cut.size(), 255u);
    EXPECT_TRUE(fw::text::is_valid_utf8(cut));
    EXPECT_EQ(cut, std::string(fw::text::left_bytes(wide, 251)) + ".mov");
}

}
