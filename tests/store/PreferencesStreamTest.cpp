#include "core/FourCharCode.h"
#include "store/ChunkBytes.h"
#include "store/PreferencesStream.h"
#include "support/Bytes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using movarn::core::four_char_code;
using movarn::core::four_char_text;
using movarn::core::HierarchyStream;
using movarn::store::PreferencesStream;
using movarn::store::PreferencesValues;
using movarn::test::TempDir;
using movarn::test::to_hex;
using namespace movarn::test::chunk_bytes;

namespace {

std::string written(const PreferencesValues& values)
{
    TempDir dir;
    const fw::FolderItem file = dir.child("prefs");
    PreferencesStream stream(file, PreferencesStream::Create);
    stream.save_preferences(values);
    stream.close();
    EXPECT_TRUE(stream.write_complete());
    return movarn::test::read_file(file.NativePath());
}

bool read(const std::string& bytes, PreferencesValues& values)
{
    PreferencesStream stream(bytes);
    return stream.load_preferences(values);
}

double version_of(const std::string& bytes)
{
    PreferencesStream stream(bytes);
    return stream.load_version_number();
}

// The chunk of that tag among the direct children of the chunk at offset.
struct Chunk {
    std::string tag;
    std::int32_t children;
    std::uint64_t offset;
    std::uint64_t size;
};

std::vector<Chunk> children_of(const std::string& bytes, std::uint64_t offset)
{
    HierarchyStream stream(bytes);
    stream.stream->SetPosition(offset);
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    stream.readHierarchy(tag, count);
    std::vector<Chunk> found;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint64_t start = stream.stream->Position();
        std::uint32_t child = 0;
        std::int32_t grandchildren = 0;
        stream.readHierarchy(child, grandchildren);
        stream.skipHierarchy();
        found.push_back({ four_char_text(child), grandchildren, start, stream.stream->Position() - start });
    }
    return found;
}

const Chunk& find(const std::vector<Chunk>& chunks, const std::string& tag)
{
    for (const Chunk& chunk : chunks) {
        if (chunk.tag == tag)
            return chunk;
    }
    throw std::runtime_error("no chunk " + tag);
}

std::string fields_of(const std::string& bytes, const Chunk& chunk)
{
    return bytes.substr(chunk.offset + 16, chunk.size - 16);
}

std::string pref(std::int32_t count, const std::string& body)
{
    return chunk("pref", count, body);
}

std::string file_header(double format, double writer)
{
    return chunk("head", 0, f64(format) + f64(writer));
}

// A 'main' whose 'head' holds the first group and as many later groups.
std::string main_head(std::int32_t left, std::int32_t info_view, bool playlist_size, int groups)
{
    std::string body = i32(left) + i32(50) + i32(900) + i32(700) + i32(20) + i32(-5) + i8(static_cast<std::int8_t>(info_view))
        + boolean(false) + boolean(false) + boolean(true) + u8(2) + boolean(playlist_size) + boolean(true) + boolean(true)
        + i32(10);
    if (groups >= 2)
        body += boolean(false) + boolean(false) + boolean(true) + boolean(true);
    if (groups >= 3)
        body += u8(7) + u8(0) + u8(1) + u8(2) + u8(0) + u8(1) + u8(0) + u8(0);
    if (groups >= 4)
        body += boolean(false) + boolean(true) + boolean(true) + boolean(true);
    return chunk("main", 1, chunk("head", 0, body));
}

// Values far from the defaults, holding on every field the value the
// reader takes back (the reader forces a few of them).
PreferencesValues unusual_values()
{
    PreferencesValues v;
    v.VersionNumber = 7.02;
    v.ShowRecentImports = 0;
    v.ShowAuthorsFolder = 2;
    v.ShowAlbumsFolder = 0;
    v.ShowGenresFolder = 2;
    v.ShowKeywordsFolder = 0;
    v.ShowDuplicatesFolder = 1;
    v.ShowUnsupportedFolder = 0;
    v.ShowMissingFolder = 1;
    v.DisplayShared = true;
    v.ShareMovies = true;
    auto& s = v.settings;
    s.KnownVersionNumber = 7.5;
    s.SaveUniqueViewSettings = false;
    s.ShowPlaylistSize = true;
    s.GrayIcons = false;
    s.UseLargerText = true;
    s.UseNativeFullScreen = false;
    s.HideNavigationBars = true;
    s.MovieSizeWindowed = 2;
    s.MovieVolume = 300;
    s.RememberPlaybackPosition = false;
    s.HighQualityPlayback = true;
    s.PlayEveryFrame = true;
    s.scrubSeconds = 9;
    s.FullScreen_MonitorIndex = 4;
    s.SelectedProgramForPlayback = "VLC media player";
    s.BatchRename_NumCriteria = 3;
    s.BatchRename_Criteria = { "Video Name", "-", "3-digit number (001)", "", "", "" };
    s.CustomSettingsLeft = -12;
    s.CustomSettingsTop = 345;
    s.CustomSettingsColumnWidth = 400;
    s.never_show_report_import = true;
    s.never_show_report_export = true;
    s.never_show_library_switch = true;
    s.SoftwareUpdateCanCheck = false;
    s.SoftwareUpdateCheckPeriod = -1;
    s.SoftwareUpdateLastError = 1;
    s.SoftwareUpdateLastCheck = 3'900'000'000.5;
    movarn::model::FileLocation place;
    place.path = "Disk:Users:me:Private:";
    place.alias = fw::MemoryBlock::from_string("alias record");
    s.PrivateFolders = { place, movarn::model::FileLocation {} };
    v.sharing.RequirePassword = true;
    v.sharing.ShareName = "Anna's Videos";
    v.window.frame = movarn::store::WindowFrame { 10, 40, 1038, 695 };
    v.window.InfoControlOffset = 37;
    v.window.ControlOffsetX = 3;
    v.window.InfoView = 0;
    v.window.MovPositionRemaining = false;
    v.window.InfoPaneTagging = true;
    v.window.FullScreenMode = true;
    v.search = movarn::store::SearchValues { 6, "holiday" };
    v.sidebar_shown = true;
    v.marks = movarn::store::PlaybackMarks { true, true, 130 };
    v.peers.connection_counter = 4;
    v.peers.global_ips = { { "Office", "10.0.0.7", true, false } };
    return v;
}

}

TEST(PreferencesStream, FileStartsWithPrefAndTheVersionHeader)
{
    PreferencesValues values;
    values.VersionNumber = 7.02;
    const std::string bytes = written(values);
    EXPECT_EQ(to_hex(bytes.substr(0, 8)), to_hex(u64(bytes.size())));
    EXPECT_EQ(to_hex(bytes.substr(8, 48)),
        "70 72 65 66 00 00 00 09 "
        "00 00 00 00 00 00 00 28 68 65 61 64 00 00 00 00 "
        "40 19 33 33 33 33 33 33 40 1C 14 7A E1 47 AE 14 00 00 00 00 00 00 00 00");
}

TEST(PreferencesStream, WritesEveryChunkInItsOrderAndSize)
{
    const std::string bytes = written(PreferencesValues {});
    const auto top = children_of(bytes, 0);
    std::vector<std::string> tags;
    for (const Chunk& c : top)
        tags.push_back(c.tag);
    EXPECT_EQ(tags, (std::vector<std::string> { "head", "main", "play", "brnm", "xprt", "warn", "shre", "updt", "priv" }));

    const auto main = children_of(bytes, find(top, "main").offset);
    ASSERT_EQ(main.size(), 3u);
    EXPECT_EQ(main[0].tag + main[1].tag + main[2].tag, "headsrchside");
    EXPECT_EQ(main[0].size, 68u);
    EXPECT_EQ(main[2].size, 17u) << "'side' holds one byte";
    const auto play = children_of(bytes, find(top, "play").offset);
    ASSERT_EQ(play.size(), 3u);
    EXPECT_EQ(play[0].tag + play[1].tag + play[2].tag, "glbpfulpopen");
    EXPECT_EQ(play[0].size, 32u);
    EXPECT_EQ(play[1].size, 28u);
    const auto xprt = children_of(bytes, find(top, "xprt").offset);
    ASSERT_EQ(xprt.size(), 1u);
    EXPECT_EQ(xprt[0].tag, "head");
    EXPECT_EQ(xprt[0].size, 28u);
    EXPECT_EQ(to_hex(fields_of(bytes, find(top, "warn"))), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(find(top, "updt").size, 28u);
    const auto shre = children_of(bytes, find(top, "shre").offset);
    ASSERT_EQ(shre.size(), 2u);
    EXPECT_EQ(shre[0].tag + shre[1].tag, "headgipf");
}

TEST(PreferencesStream, PlaybackFieldsMatchTheReference)
{
    PreferencesValues values;
    values.marks = movarn::store::PlaybackMarks { false, true, 130 };
    values.settings.MovieSizeWindowed = 3;
    const std::string bytes = written(values);
    const auto play = children_of(bytes, find(children_of(bytes, 0), "play").offset);
    EXPECT_EQ(to_hex(fields_of(bytes, play[0])), "00 01 82 03 00 00 01 00 01 01 00 00 00 00 00 01");
}

TEST(PreferencesStream, NeverWritesThePassword)
{
    PreferencesValues values;
    values.sharing.SharedPassword = "open sesame";
    const std::string bytes = written(values);
    EXPECT_EQ(bytes.find("open sesame"), std::string::npos);
    const auto shre = children_of(bytes, find(children_of(bytes, 0), "shre").offset);
    const std::string head = fields_of(bytes, shre[0]);
    EXPECT_EQ(to_hex(head.substr(head.size() - 8)), to_hex(str("")));
}

TEST(PreferencesStream, RoundTripKeepsEveryValue)
{
    const PreferencesValues original = unusual_values();
    const std::string bytes = written(original);
    PreferencesValues back;
    ASSERT_TRUE(read(bytes, back));
    EXPECT_EQ(to_hex(written(back)), to_hex(bytes));
    EXPECT_EQ(back.window.frame, original.window.frame);
    EXPECT_EQ(back.settings.BatchRename_Criteria[2], "3-digit number (001)");
    ASSERT_EQ(back.settings.PrivateFolders.size(), 2u);
    EXPECT_EQ(back.settings.PrivateFolders[0].path, "Disk:Users:me:Private:");
    EXPECT_EQ(back.settings.PrivateFolders[0].alias.to_string(), "alias record");
    EXPECT_FALSE(back.settings.PrivateFolders[1].alias);
    EXPECT_EQ(back.peers.global_ips.size(), 1u);
    EXPECT_TRUE(back.password_in_keychain);
}

TEST(PreferencesStream, ReaderForcesSomeSettingsOn)
{
    PreferencesValues values;
    values.window.InfoPaneEnlarged = false;
    values.settings.NextScrollers = false;
    values.settings.AutoPlay = false;
    values.sharing.ShareLocalNetwork = false;
    values.settings.GetPreviewFrom = 33;
    const std::string bytes = written(values);
    PreferencesValues back;
    back.window.InfoPaneEnlarged = false;
    back.settings.NewScrollers = false;
    back.settings.AutoPlay = false;
    back.sharing.ShareLocalNetwork = false;
    ASSERT_TRUE(read(bytes, back));
    EXPECT_TRUE(back.window.InfoPaneEnlarged);
    EXPECT_TRUE(back.settings.NewScrollers);
    EXPECT_TRUE(back.settings.AutoPlay);
    EXPECT_TRUE(back.sharing.ShareLocalNetwork);
    EXPECT_EQ(back.settings.GetPreviewFrom, 10) << "written, never read back";
}

TEST(PreferencesStream, RejectedAndDamagedFiles)
{
    const std::string header = file_header(6.3, 6.8);
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        double version;
    };
    std::string oversized = pref(1, header);
    oversized[7] = static_cast<char>(oversized[7] + 1);
    const std::string damaged_later = pref(2, header + chunk("main", 1, chunk("head", 0, i32(1))).substr(0, 20));
    const Case cases[] = {
        { "empty file", "", false, 7.02 },
        { "other root", chunk("libs", 1, header), false, 7.02 },
        { "root larger than the file", oversized, false, 7.02 },
        { "child running past the end", damaged_later, false, 6.3 },
        { "root only", pref(0, ""), true, 7.02 },
        { "no header", pref(1, chunk("xyzw", 0, "")), true, 7.02 },
        { "header after another chunk", pref(2, chunk("xyzw", 1, chunk("abcd", 0, "")) + file_header(9.5, 9.5)), true, 9.5 },
    };
    for (const Case& c : cases) {
        PreferencesValues values;
        values.VersionNumber = 0;
        values.settings.KnownVersionNumber = 1.5;
        EXPECT_EQ(read(c.bytes, values), c.loads) << c.name;
        EXPECT_EQ(version_of(c.bytes), c.version) << c.name;
        if (!c.loads && c.version == 7.02) {
            EXPECT_EQ(values.VersionNumber, 0) << c.name << ": nothing changes";
        }
    }
}

TEST(PreferencesStream, HeaderWithoutKnownVersionKeepsIt)
{
    PreferencesValues values;
    values.settings.KnownVersionNumber = 1.5;
    ASSERT_TRUE(read(pref(1, file_header(6.3, 6.8)), values));
    EXPECT_EQ(values.VersionNumber, 6.8);
    EXPECT_EQ(values.settings.KnownVersionNumber, 1.5);
}

TEST(PreferencesStream, UnknownAndLongerChunksArePassedOver)
{
    const std::string warn = chunk("warn", 0, boolean(true) + std::string(7, '\0') + "appended by a newer version");
    const std::string bytes = pref(4,
        file_header(6.3, 7.0) + chunk("zzzz", 2, chunk("aaaa", 0, "x") + chunk("bbbb", 0, "")) + warn
            + chunk("brnm", 0, i32(1) + str("Album")) + chunk("xprt", 1, chunk("head", 0, i32(1) + i32(2) + i32(3))));
    PreferencesValues values;
    ASSERT_TRUE(read(bytes, values));
    EXPECT_TRUE(values.settings.never_show_report_import);
    EXPECT_EQ(values.settings.BatchRename_Criteria[0], "Album");
    EXPECT_EQ(values.settings.CustomSettingsColumnWidth, 140) << "past the root's child count: not read";
}

TEST(PreferencesStream, MainHeadGroupsAndOlderVersions)
{
    struct Case {
        const char* name;
        double version;
        int groups;
        std::int32_t info_view;
        std::int32_t expected_info_view;
        bool playlist_size;
        bool gray_icons;
        std::int32_t authors_folder;
        bool native_full_screen;
    };
    const Case cases[] = {
        { "36-byte head keeps the later defaults", 6.5, 1, 0, 0, true, true, 1, true },
        { "second group read", 6.5, 2, 2, 2, true, false, 1, true },
        { "third group read", 6.5, 3, 2, 2, true, false, 7, true },
        { "all four groups", 6.5, 4, 2, 2, true, false, 7, false },
        { "version 5.9 turns older settings over", 5.9, 2, 2, 2, false, true, 1, true },
        { "version 6.0 takes them as stored", 6.0, 2, 2, 2, true, false, 1, true },
        { "info view 1 reads as 2", 6.5, 1, 1, 2, true, true, 1, true },
        { "info view 0xFF reads as -1", 6.5, 1, -1, -1, true, true, 1, true },
    };
    for (const Case& c : cases) {
        PreferencesValues values;
        values.settings.NewScrollers = false;
        ASSERT_TRUE(read(pref(2, file_header(6.3, c.version) + main_head(100, c.info_view, true, c.groups)), values)) << c.name;
        EXPECT_EQ(values.window.InfoView, c.expected_info_view) << c.name;
        if (c.info_view == 1) {
            EXPECT_EQ(values.window.InfoControlOffset, -40) << c.name;
        }
        EXPECT_EQ(values.settings.ShowPlaylistSize, c.playlist_size) << c.name;
        EXPECT_EQ(values.settings.GrayIcons, c.gray_icons) << c.name;
        EXPECT_EQ(values.settings.NewScrollers, c.groups >= 2) << c.name;
        EXPECT_EQ(values.ShowAuthorsFolder, c.authors_folder) << c.name;
        EXPECT_EQ(values.settings.UseNativeFullScreen, c.native_full_screen) << c.name;
        EXPECT_TRUE(values.window.InfoPaneEnlarged) << c.name;
        ASSERT_TRUE(values.window.frame) << c.name;
        EXPECT_EQ(values.window.frame->width, 900) << c.name;
    }
}

TEST(PreferencesStream, LegacyViewSettingsInAnyOrder)
{
    const std::string view = i32(2) + std::string(16, '\x01');
    const std::string glbv = chunk("glbv", 4,
        chunk("sort", 0, i32(9) + i32(3) + i32(5) + boolean(true) + i16(0) + i8(0)) + chunk("view", 0, view)
            + chunk("xyzw", 0, i32(77)) + chunk("head", 0, i32(140)));
    PreferencesValues values;
    ASSERT_TRUE(read(pref(1, glbv), values));
    const auto& legacy = values.legacy_view;
    EXPECT_EQ(legacy.thumbnail_size, 140);
    ASSERT_TRUE(legacy.view);
    EXPECT_EQ(legacy.view->ViewType, 2);
    EXPECT_TRUE(legacy.view->ShowFormats);
    EXPECT_TRUE(legacy.view->ShowExtensions);
    ASSERT_TRUE(legacy.sort);
    EXPECT_EQ(legacy.sort->GallerySortType, 5);
    EXPECT_TRUE(legacy.sort->SortReversed);

    PreferencesValues written_back;
    ASSERT_TRUE(read(written(values), written_back));
    EXPECT_FALSE(written_back.legacy_view.view) << "the writer never writes 'glbv'";
}

TEST(PreferencesStream, BatchRenameRowCounts)
{
    struct Case {
        std::int32_t stored;
        std::int32_t count;
        const char* second_row;
    };
    const Case cases[] = {
        { 9, 6, "row 2" },
        { 1, 1, "2-digit number (01)" },
        { 0, 0, "2-digit number (01)" },
        { -3, -3, "2-digit number (01)" },
    };
    for (const Case& c : cases) {
        std::string body = i32(c.stored);
        for (int row = 1; row <= std::max(c.stored, 0); ++row)
            body += str("row " + std::to_string(row));
        PreferencesValues values;
        ASSERT_TRUE(read(pref(1, chunk("brnm", 0, body)), values)) << c.stored;
        EXPECT_EQ(values.settings.BatchRename_NumCriteria, c.count) << c.stored;
        EXPECT_EQ(values.settings.BatchRename_Criteria[1], c.second_row) << c.stored;
    }

    // A count of rows that 'brnm' cannot hold is damage, not a cue to read
    // the next chunk's bytes as rows.
    // (The next chunk's header reads as an empty MacRoman string.)
    PreferencesValues overrun;
    EXPECT_FALSE(read(pref(2, chunk("brnm", 0, i32(2) + str("row 1")) + chunk("xprt", 0, "")), overrun));
    EXPECT_EQ(overrun.settings.BatchRename_Criteria[1], "2-digit number (01)");

    PreferencesValues values;
    values.settings.BatchRename_NumCriteria = 3;
    values.settings.BatchRename_Criteria = { "a", "b", "c", "d", "e", "f" };
    const std::string bytes = written(values);
    EXPECT_EQ(to_hex(fields_of(bytes, find(children_of(bytes, 0), "brnm"))), to_hex(i32(3) + str("a") + str("b") + str("c")));
}

TEST(PreferencesStream, SharingHeadInAnyOrderAndOlderPassword)
{
    const std::string head = chunk("head", 0, boolean(true) + boolean(true) + boolean(false) + boolean(true) + str("Den") + str("old secret"));
    const std::string gipf = chunk("gipf", 1, chunk("giph", 1, chunk("head", 0, i32(2))));
    PreferencesValues values;
    values.sharing.ShareLocalNetwork = false;
    ASSERT_TRUE(read(pref(1, chunk("shre", 3, gipf + chunk("abcd", 0, "") + head)), values));
    EXPECT_TRUE(values.DisplayShared);
    EXPECT_TRUE(values.ShareMovies);
    EXPECT_TRUE(values.sharing.ShareLocalNetwork);
    EXPECT_TRUE(values.sharing.RequirePassword);
    EXPECT_EQ(values.sharing.ShareName, "Den");
    EXPECT_EQ(values.sharing.SharedPassword, "old secret");
    EXPECT_FALSE(values.password_in_keychain);
    EXPECT_EQ(values.peers.connection_counter, 2);
}

TEST(PreferencesStream, SoftwareUpdateSignExtends)
{
    PreferencesValues values;
    ASSERT_TRUE(read(pref(1, chunk("updt", 0, boolean(true) + u8(0xFF) + i16(-1) + f64(123.5))), values));
    EXPECT_EQ(values.settings.SoftwareUpdateCheckPeriod, -1);
    EXPECT_EQ(values.settings.SoftwareUpdateLastError, -1);
    EXPECT_EQ(values.settings.SoftwareUpdateLastCheck, 123.5);
}

TEST(PreferencesStream, PrivateFolderCounts)
{
    const std::string entry = str("Disk:Private:") + i32(0);
    struct Case {
        const char* name;
        std::string body;
        bool loads;
        std::size_t entries;
    };
    const Case cases[] = {
        { "count 0 empties the list", i32(0), true, 0 },
        { "count 2", i32(2) + entry + entry, true, 2 },
        { "count below 0 empties the list", i32(-4), true, 0 },
        { "count larger than the entries", i32(3) + entry + entry, false, 2 },
        { "count the chunk cannot hold", i32(1'000'000'000) + entry, false, 0 },
    };
    for (const Case& c : cases) {
        PreferencesValues values;
        values.settings.PrivateFolders.resize(5);
        EXPECT_EQ(read(pref(1, chunk("priv", 0, c.body)), values), c.loads) << c.name;
        EXPECT_EQ(values.settings.PrivateFolders.size(), c.entries) << c.name;
        for (const auto& location : values.settings.PrivateFolders)
            EXPECT_EQ(location.path, "Disk:Private:") << c.name;
    }
}
