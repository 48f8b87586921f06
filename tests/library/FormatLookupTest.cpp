#include "library/FormatLookup.h"

#include <gtest/gtest.h>

#include <optional>

using namespace movarn;

namespace {

enum class Table { Video, Audio, MacType };

const library::FormatLookupTable& table(Table which)
{
    switch (which) {
    case Table::Video:
        return Variables::GetFileType_extensions();
    case Table::Audio:
        return Variables::GetFileType_audio_extensions();
    case Table::MacType:
        break;
    }
    return Variables::GetFileType_types();
}

}

TEST(FormatLookup, KeysMatchInEitherLetterCase)
{
    struct Case { Table table; const char* key; std::optional<std::int32_t> code; };
    const Case cases[] = {
        { Table::Video, "mov", 1 },
        { Table::Video, "MOV", 1 },
        { Table::Video, "Qt", 1 },
        { Table::Video, "MPEG", 2 },
        { Table::Video, "m4v", 3 },
        { Table::Video, "VFW", 4 },
        { Table::Video, "DIF", 5 },
        { Table::Video, "flv", 6 },
        { Table::Video, "3GPP", 7 },
        { Table::Video, "3g2", 8 },
        { Table::Video, "ASX", 9 },
        { Table::Video, "wma", 9 },      // audio of a video container: the video table's
        { Table::Video, "MKA", 10 },
        { Table::Video, "ogv", 11 },
        { Table::Video, "VOB", 12 },
        { Table::Video, "WebM", 13 },
        { Table::Video, "M2TS", 14 },
        { Table::Video, "mp3", std::nullopt },
        { Table::Video, ".mov", std::nullopt },
        { Table::Video, "", std::nullopt },
        { Table::Video, "m\xFFv", std::nullopt },   // not UTF-8, as a Linux file name may be
        { Table::Audio, "wma", std::nullopt },
        { Table::Audio, "mka", std::nullopt },
        { Table::Audio, "WAV", 17 },
        { Table::Audio, "Midi", 18 },
        { Table::Audio, "kar", 18 },
        { Table::Audio, "AIFC", 19 },
        { Table::Audio, "M4A", 20 },
        { Table::Audio, "m4b", 20 },
        { Table::Audio, "MP3", 21 },
        { Table::MacType, "MooV", 1 },
        { Table::MacType, "moov", 1 },
        { Table::MacType, "MPEG", 2 },
        { Table::MacType, "mpg4", 3 },
        { Table::MacType, "VfW ", 4 },
        { Table::MacType, "VfW", std::nullopt },
        { Table::MacType, "dvc!", 5 },
        { Table::MacType, "SPA ", 6 },
        { Table::MacType, "FLI ", std::nullopt },   // the Flash Video format's own type is not a key
        { Table::MacType, "3gpp", 7 },
        { Table::MacType, "3GP2", 8 },
        { Table::MacType, "ASF_", 9 },
        { Table::MacType, "MkvF", 10 },
        { Table::MacType, "THRA", std::nullopt },
        { Table::MacType, "WebM", std::nullopt },
        { Table::MacType, "VOB ", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(table(c.table).find(c.key), c.code) << static_cast<int>(c.table) << " '" << c.key << "'";
}

TEST(FormatLookup, TablesHoldTheirKeysOnce)
{
    EXPECT_EQ(Variables::GetFileType_extensions().Count(), 39u);
    EXPECT_EQ(Variables::GetFileType_audio_extensions().Count(), 13u);
    EXPECT_EQ(Variables::GetFileType_types().Count(), 10u);
}

TEST(FormatLookup, InitializingAgainChangesNothing)
{
    Variables::GetFileType_initialize();
    const auto* video = &Variables::GetFileType_extensions();
    const auto* audio = &Variables::GetFileType_audio_extensions();
    const auto* types = &Variables::GetFileType_types();
    Variables::GetFileType_initialize();
    EXPECT_EQ(video, &Variables::GetFileType_extensions());
    EXPECT_EQ(audio, &Variables::GetFileType_audio_extensions());
    EXPECT_EQ(types, &Variables::GetFileType_types());
    EXPECT_EQ(video->Count(), 39u);
}

TEST(FormatLookupTable, AKeyGivenTwiceKeepsOneEntry)
{
    const library::FormatLookupTable table { { "m4a", 20 }, { "M4A", 20 }, { "aac", 20 } };
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_TRUE(table.HasKey("M4a"));
    EXPECT_FALSE(table.HasKey("mp3"));
}
