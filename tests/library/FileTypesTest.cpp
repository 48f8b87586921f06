#include "library/FileTypes.h"

#include "library/FormatLookup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace movarn;

TEST(FileTypes, RegistersTheTwentyNineTypesInTableOrder)
{
    FileTypes::_Initialize();
    FileTypes::_Initialize();
    const char* const names[] = { "AVI File", "MPEG Movie", "MPEG-4 Movie", "QuickTime Movie", "folder",
        "Digital Video File", "Alias", "Unknown", "Flash File", "BMP Image", "JPEG Image", "PICT Image", "PNG Image",
        "TIFF Image", "PDF Image", "Plain Text", "3GPP Movie", "3GPP2 Movie", "Windows Media File", "Unix",
        "Flash Video", "Matroska", "DataFile", "MP3 File", "WAV File", "Ogg Theora", "AVCHD", "WebM", "DVD Video" };
    const auto& registry = FileTypes::registered_types();
    ASSERT_EQ(registry.Count(), std::size(names));
    for (std::size_t i = 0; i < registry.Count(); ++i) {
        EXPECT_EQ(registry[i].Name, names[i]) << i;
        EXPECT_TRUE(registry[i].registered()) << i;
    }
}

TEST(FileTypes, EntriesCarryTheirCodes)
{
    struct Case { std::size_t position; const char* extensions; const char* type; const char* creator; };
    const Case cases[] = {
        { 4, "", "fold", "MACS" },      // folder
        { 6, "", "fdrp", "MACS" },      // alias
        { 7, "", "????", "????" },      // any file
        { 8, ".swf", "SPA ", "" },      // Flash file: no creator
        { 16, ".3gp;.3gpp", "3gpp", "TVOD" },
        { 18, ".wmv;.wma;.asf;.asx", "ASF_", "????" },
        { 19, "", "", "" },             // Unix: a name and nothing else
        { 21, ".mkv;.mka", "MkvF", "????" },
        { 22, "", "pref", "Mvrn" },     // the program's own data files
        { 26, ".mts;.m2ts", "mpg4", "????" },
    };
    const auto& registry = FileTypes::registered_types();
    for (const auto& c : cases) {
        const auto& type = registry[c.position];
        EXPECT_EQ(type.Extensions, c.extensions) << type.Name;
        EXPECT_EQ(type.MacType, c.type) << type.Name;
        EXPECT_EQ(type.MacCreator, c.creator) << type.Name;
    }
    EXPECT_EQ(FileTypes::AVCHD().MacType, FileTypes::MPEG4().MacType);
    EXPECT_EQ(FileTypes::FlashVideo().MacType, registry[8].MacType);
}

TEST(FileTypes, AccessorsAnswerTheSharedEntry)
{
    EXPECT_EQ(&FileTypes::MOV(), &FileTypes::MOV());
    EXPECT_EQ(FileTypes::MOV().Name, "QuickTime Movie");
    EXPECT_EQ(FileTypes::DVDVideo().Name, "DVD Video");
    EXPECT_EQ(FileTypes::Type3GPP2().Name, "3GPP2 Movie");
}

TEST(FileTypes, VideoTypesInOpenPanelOrderWithTheirFormatCodes)
{
    const char* const names[] = { "QuickTime Movie", "MPEG Movie", "MPEG-4 Movie", "AVI File", "Digital Video File",
        "Flash Video", "3GPP Movie", "3GPP2 Movie", "Windows Media File", "Matroska", "Ogg Theora", "AVCHD", "WebM",
        "DVD Video" };
    const std::int32_t formats[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 13, 12 };
    const auto types = FileTypes::video_file_types();
    ASSERT_EQ(types.size(), std::size(names));
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].type.Name, names[i]) << i;
        EXPECT_EQ(types[i].format, formats[i]) << i;
    }
}

// The video extension table holds exactly the extensions of the fourteen
// video types, each with the format code of its type.
TEST(FileTypes, VideoTypeExtensionsAreTheVideoExtensionTable)
{
    const auto& table = Variables::GetFileType_extensions();
    std::set<std::string> extensions;
    for (const auto& video : FileTypes::video_file_types()) {
        for (const auto& extension : video.type.extension_list()) {
            EXPECT_EQ(table.find(extension), video.format) << extension;
            extensions.insert(extension);
        }
    }
    EXPECT_EQ(extensions.size(), table.Count());
}
