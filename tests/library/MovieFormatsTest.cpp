#include "library/MovieFormats.h"

#include "LoadedMovieFormats.h"

#include <gtest/gtest.h>

#include <map>

using namespace movarn;

namespace {

class MovieFormatsTest : public ::testing::Test {
protected:
    test::LoadedMovieFormats m_formats;
};

}

// Libraries store their format choice by position: order and codes are
// stored data.
TEST_F(MovieFormatsTest, ListsTheNineteenFormatsInStoredOrder)
{
    struct Row { const char* name; const char* extension; std::int32_t type; const char* mac_type; bool is_video; };
    const Row rows[] = {
        { "QuickTime", "(.mov)", 1, "MooV", true },
        { "MPEG", "(.mpg)", 2, "MPEG", true },
        { "MPEG-4", "(.mp4)", 3, "mpg4", true },
        { "AVI", "(.avi)", 4, "VfW ", true },
        { "Digital Video", "(.dv)", 5, "dvc!", true },
        { "3gpp", "(.3gp)", 7, "3gpp", true },
        { "3gpp2", "(.3g2)", 8, "3gp2", true },
        { "Flash Video", "(.flv)", 6, "FLI ", true },
        { "Windows Media", "(.wmv)", 9, "ASF_", true },
        { "Matroska", "(.mkv)", 10, "MkvF", true },
        { "Ogg Theora", "(.ogv)", 11, "THRA", true },
        { "AVCHD", "(.mts)", 14, "mpg4", true },
        { "WebM", "(.webm)", 13, "WebM", true },
        { "DVD Video", "(.vob)", 12, "VOB ", true },
        { "QuickTime", "(.mov)", 1, "MooV", false },
        { "MPEG", "(.mpg)", 2, "MPEG", false },
        { "MPEG-4", "(.mp4)", 3, "mpg4", false },
        { "Windows Media", "(.wma)", 9, "ASF_", false },
        { "Matroska", "(.mka)", 10, "MkvF", false },
    };
    const auto& formats = Variables::movie_formats;
    ASSERT_EQ(formats.size(), std::size(rows));
    for (std::size_t i = 0; i < formats.size(); ++i) {
        EXPECT_EQ(formats[i].name, rows[i].name) << i;
        EXPECT_EQ(formats[i].extension, rows[i].extension) << i;
        EXPECT_EQ(formats[i].type, rows[i].type) << i;
        EXPECT_EQ(formats[i].mac_type, rows[i].mac_type) << i;
        EXPECT_EQ(formats[i].is_video, rows[i].is_video) << i;
        EXPECT_FALSE(formats[i].enabled) << i;
    }
}

TEST_F(MovieFormatsTest, VideoCodesOnceOrTwiceAndNoAudioCodes)
{
    std::map<std::int32_t, int> uses;
    for (const auto& format : Variables::movie_formats)
        ++uses[format.type];
    for (std::int32_t code = 1; code <= 14; ++code) {
        const bool has_audio_variant = code == 1 || code == 2 || code == 3 || code == 9 || code == 10;
        EXPECT_EQ(uses[code], has_audio_variant ? 2 : 1) << code;
    }
    for (std::int32_t code = 17; code <= 21; ++code)
        EXPECT_EQ(uses.count(code), 0u) << code;
}

TEST_F(MovieFormatsTest, DefaultFormatsTextHasAOnePerFormat)
{
    EXPECT_EQ(Variables::LibraryData_formats_default_build(), "1111111111111111111");
    Variables::movie_formats.clear();
    EXPECT_EQ(Variables::LibraryData_formats_default_build(), "");
}

// A second start-up in one process loads the list again: it must come out
// the same, not doubled, or a library's format choice outgrows what its
// file can hold.
TEST_F(MovieFormatsTest, LoadingAgainGivesTheSameList)
{
    const auto first = Variables::movie_formats;
    for (int load = 0; load < 10; ++load)
        library::LoadMovieFormats();
    ASSERT_EQ(Variables::movie_formats.size(), 19u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(Variables::movie_formats[i].name, first[i].name) << i;
        EXPECT_EQ(Variables::movie_formats[i].is_video, first[i].is_video) << i;
    }
}
