#include "StoreTest.h"
#include "core/FourCharCode.h"
#include "core/SortedItem.h"
#include "model/MovieObject.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

using movarn::core::four_char_code;
using movarn::core::SortedItem;
using movarn::core::StringBinaryStreamException;
using movarn::model::MovieObject;
using movarn::model::PutBackIntoPlaylist;
using movarn::store::DatabaseStream;
using movarn::test::Chunk;
using movarn::test::hex_bytes;
using movarn::test::parse_chunks;
using movarn::test::to_hex;

namespace {

using MovieRecordTest = movarn::test::StoreTest;

std::shared_ptr<SortedItem> entry(const std::string& value, std::int32_t index)
{
    auto item = std::make_shared<SortedItem>(value);
    item->index = index;
    return item;
}

// A video with every stored property set.
std::shared_ptr<MovieObject> full_video()
{
    auto movie = std::make_shared<MovieObject>();
    movie->name = "a.mov";
    movie->display_name = "A film";
    movie->date = 1234.75;
    movie->size = 1000;
    movie->time = 90.5;
    movie->width = 640;
    movie->height = 360;
    movie->rating = -1;
    movie->type = 300;
    movie->is_protected = true;
    movie->date_added = -0.5;
    movie->batchImportNum = 7;
    movie->id = 42;
    movie->notes = "n";
    movie->hash = 0x0102030405060708;
    movie->webloc_exists = true;
    movie->unsupported = true;
    movie->rotate = -1;
    movie->author_item = entry("Ann", 4);
    movie->album_item = entry("Best of", 0);
    movie->genre_item = entry("Jazz", 2);
    movie->keyword_items = { entry("x", 1), nullptr, entry("z", 3) };
    movarn::model::FileLocation location;
    location.path = "Disk:Movies:a.mov";
    location.alias = fw::MemoryBlock(3);
    movie->locations = { location, location };
    movie->bookmark_time = 12.25;
    movie->sound_track_index = 2;
    movie->play_count = 3;
    movie->last_played_time = 99999.9;
    movie->put_back_order = 5;
    movie->put_back_into_playlists = { std::make_shared<PutBackIntoPlaylist>(1, 4),
        std::make_shared<PutBackIntoPlaylist>(2, 0) };
    return movie;
}

// Record bytes made by hand, for forms the writer does not make.
template<typename Write>
std::string handmade(Write&& write)
{
    DatabaseStream out { std::string_view() };
    write(out);
    return out.stream->memory_contents();
}

// A 'head' chunk of the current form cut after notes, then the groups given.
void write_head(DatabaseStream& out, int optional_groups, const std::string& name = "clip.mov")
{
    out.pushHierarchy(four_char_code("head"));
    out.writeString(name);
    out.stream->Write(std::string(48, '\0'));
    out.stream->WriteInt32(0);
    out.writeString("");
    out.writeString("some notes");
    if (optional_groups >= 1)
        out.stream->WriteUInt64(77);
    if (optional_groups >= 2) {
        out.writeBooleanByte(true);
        out.writeBooleanByte(true);
    }
    if (optional_groups >= 3) {
        out.writeBooleanByte(true);
        out.stream->WriteInt8(2);
    }
    out.popHierarchy();
}

TEST_F(MovieRecordTest, HeadOfTheDatabaseVariant)
{
    const Chunk record = parse_chunks(record_bytes(*full_video(), false));
    EXPECT_EQ(record.child_tags(), "head moei mpbd");
    EXPECT_EQ(to_hex(record.child("head").payload),
        to_hex(hex_bytes("00000100 00000000 00000002 00000005 612E6D6F 76000000"
                         // fields 2 to 12: 48 bytes, dates truncated toward zero
                         "00000000000004D2 408F400000000000 4056A00000000000 00000280 00000168 FF 2C 01 00"
                         "0000000000000000 00000007"
                         "00000000 FFFFFFFF 00000000 00000100 00000000 00000002 00000001 6E000000"
                         "0102030405060708 01 00 01 FF 00")));
}

TEST_F(MovieRecordTest, SharingVariantLeavesOutTheFileData)
{
    const auto movie = full_video();
    const Chunk database = parse_chunks(record_bytes(*movie, false));
    const Chunk sharing = parse_chunks(record_bytes(*movie, true));
    EXPECT_EQ(sharing.child_tags(), "head moei");
    EXPECT_EQ(sharing.child("head").size, database.child("head").size);
    const std::string head = sharing.child("head").payload;
    EXPECT_EQ(to_hex(head.substr(24 + 44, 4)), "00 00 00 2A");   // the id, not the batch
    EXPECT_EQ(to_hex(head.substr(head.size() - 13)), to_hex(hex_bytes("0000000000000000 00 00 00 FF 00")));
    EXPECT_EQ(sharing.child("moei").child_tags(), "dnam mdar mdal mdgn mdkw mdpl");
    EXPECT_EQ(database.child("moei").child_tags(), "dnam mdri mdai mdgi mdki file mbk2 mdpl");
    EXPECT_EQ(to_hex(database.child("moei").child("mdki").payload),
        to_hex(hex_bytes("00000003 00000001 00000000 FFFFFFFF 00000000 00000003 00000000")));
}

TEST_F(MovieRecordTest, PlainVideoStoresOnlyWhatItHas)
{
    MovieObject movie;
    movie.name = "plain.mov";
    EXPECT_EQ(parse_chunks(record_bytes(movie, false)).child_tags(), "head moei");
    EXPECT_EQ(parse_chunks(record_bytes(movie, false)).child("moei").child_tags(), "dnam file mbk2");
    EXPECT_EQ(parse_chunks(record_bytes(movie, true)).child("moei").child_tags(), "dnam");
}

TEST_F(MovieRecordTest, PutBackEntriesStoreRowPositions)
{
    MovieObject movie;
    movie.put_back_order = 1;
    for (const std::int32_t id : { 2, 3, -1, 9 })
        movie.put_back_into_playlists.push_back(std::make_shared<PutBackIntoPlaylist>(id, 8));
    // Row id 2 is written at position 5; id 3 is not written; 9 is beyond the table.
    const std::vector<std::int32_t> mapping { -1, 0, 5, -1, 1 };
    EXPECT_EQ(to_hex(parse_chunks(record_bytes(movie, false, mapping)).child("mpbd").payload),
        to_hex(hex_bytes("00000001 00000004 00000005 00000008 FFFFFFFF 00000008 FFFFFFFF 00000008 FFFFFFFF 00000008")));
}

TEST_F(MovieRecordTest, DatabaseVariantRoundTrip)
{
    const auto movie = full_video();
    const auto read = read_record(record_bytes(*movie, false, { 0, 10, 11 }), false);
    EXPECT_EQ(read->name, movie->name);
    EXPECT_EQ(read->display_name, movie->display_name);
    EXPECT_EQ(read->date, 1234.0);
    EXPECT_EQ(read->date_added, 0.0);
    EXPECT_EQ(read->size, movie->size);
    EXPECT_EQ(read->time, movie->time);
    EXPECT_EQ(read->width, 640);
    EXPECT_EQ(read->height, 360);
    EXPECT_EQ(read->rating, -1);
    EXPECT_EQ(read->type, 44);
    EXPECT_TRUE(read->is_protected);
    EXPECT_FALSE(read->online_bookmark);
    EXPECT_EQ(read->batchImportNum, 7);
    EXPECT_EQ(read->id, 0);
    EXPECT_TRUE(read->old_keyword_system.empty());
    EXPECT_EQ(read->url, "");
    EXPECT_EQ(read->notes, "n");
    EXPECT_EQ(read->hash, movie->hash);
    EXPECT_TRUE(read->webloc_exists);
    EXPECT_FALSE(read->missing);
    EXPECT_TRUE(read->unsupported);
    EXPECT_EQ(read->rotate, -1);
    EXPECT_EQ(read->author_load_index, 4);
    EXPECT_EQ(read->album_load_index, 0);
    EXPECT_EQ(read->genre_load_index, 2);
    EXPECT_EQ(read->keyword_load_index, (std::vector<std::int32_t> { 1, -1, 3 }));
    ASSERT_EQ(read->locations.size(), 2u);
    EXPECT_EQ(read->locations[1].path, "Disk:Movies:a.mov");
    EXPECT_EQ(read->locations[1].alias.Size(), 3);
    EXPECT_EQ(read->bookmark_time, 12.25);
    EXPECT_EQ(read->sound_track_index, 2);
    EXPECT_EQ(read->play_count, 3);
    EXPECT_EQ(read->last_played_time, 99999.0);
    EXPECT_EQ(read->put_back_order, 5);
    ASSERT_EQ(read->put_back_into_playlists.size(), 2u);
    EXPECT_EQ(read->put_back_into_playlists[0]->playlist_ID, 10);
    EXPECT_EQ(read->put_back_into_playlists[0]->position, 4);
    EXPECT_EQ(read->put_back_into_playlists[1]->playlist_ID, 11);
}

TEST_F(MovieRecordTest, SharingVariantRoundTrip)
{
    const auto movie = full_video();
    const auto read = read_record(record_bytes(*movie, true), true);
    EXPECT_EQ(read->id, 42);
    EXPECT_EQ(read->batchImportNum, 0);
    EXPECT_EQ(read->hash, 0u);
    EXPECT_FALSE(read->webloc_exists || read->missing || read->unsupported);
    EXPECT_EQ(read->rotate, -1);
    EXPECT_EQ(read->author_load_value, "Ann");
    EXPECT_EQ(read->album_load_value, "Best of");
    EXPECT_EQ(read->genre_load_value, "Jazz");
    EXPECT_EQ(read->keyword_load_value, (std::vector<std::string> { "x", "", "z" }));
    EXPECT_EQ(read->author_load_index, -2);
    EXPECT_TRUE(read->locations.empty());
    EXPECT_EQ(read->bookmark_time, 0.0);
    EXPECT_EQ(read->play_count, 3);
    EXPECT_TRUE(read->put_back_into_playlists.empty());
    EXPECT_EQ(read->display_name, "A film");
}

TEST_F(MovieRecordTest, ShortHeadsOfOlderVersions)
{
    for (int groups = 0; groups <= 3; ++groups) {
        const auto read = read_record(handmade([&](DatabaseStream& out) {
            out.pushHierarchy(four_char_code("mobj"));
            write_head(out, groups);
            out.popHierarchy();
        }), false);
        EXPECT_EQ(read->notes, "some notes");
        EXPECT_EQ(read->hash, groups >= 1 ? 77u : 0u) << groups;
        EXPECT_EQ(read->missing, groups >= 2) << groups;
        EXPECT_EQ(read->unsupported, groups >= 3) << groups;
        EXPECT_EQ(read->rotate, groups >= 3 ? 2 : 0) << groups;
    }
}

TEST_F(MovieRecordTest, LegacyTagFlags)
{
    const auto read = read_record(handmade([](DatabaseStream& out) {
        out.pushHierarchy(four_char_code("mobj"));
        out.pushHierarchy(four_char_code("head"));
        out.writeString("clip.mov");
        out.stream->Write(std::string(48, '\0'));
        out.stream->WriteInt32(5);
        out.stream->Write(hex_bytes("01 00 02 01 00  00 00 00"));
        out.writeString("http://example.com/v");
        out.writeString("");
        out.popHierarchy();
        out.popHierarchy();
    }), false);
    EXPECT_EQ(read->old_keyword_system, (std::vector<bool> { true, false, true, true, false }));
    EXPECT_EQ(read->url, "http://example.com/v");
}

TEST_F(MovieRecordTest, LegacyChunksOfTheExtendedInfo)
{
    const auto leaf = [](DatabaseStream& out, const char(&name)[5], auto&& write) {
        out.pushHierarchy(four_char_code(name));
        write();
        out.popHierarchy();
    };
    const auto read = read_record(handmade([&](DatabaseStream& out) {
        out.pushHierarchy(four_char_code("mobj"));
        leaf(out, "xtra", [&] { out.stream->WriteInt32(1); });
        out.pushHierarchy(four_char_code("moei"));
        leaf(out, "mdlc", [&] { out.writeString("Disk:Old:one.mov"); });
        leaf(out, "mdlc", [&] { out.writeString("Disk:Old:two.mov"); });
        leaf(out, "mdbk", [&] { out.stream->WriteInt32(90500); });
        leaf(out, "zzzz", [&] { out.writeString("skipped"); });
        out.popHierarchy();
        leaf(out, "thmb", [&] { out.writeString("PNG bytes"); });
        leaf(out, "mpbd", [&] { out.stream->Write(hex_bytes("00000002 00000003 FFFFFFFF 00000001 00000004 00000002 "
                                                           "00000000 00000009")); });
        out.popHierarchy();
    }), false);
    ASSERT_EQ(read->locations.size(), 2u);
    EXPECT_EQ(read->locations[0].path, "Disk:Old:one.mov");
    EXPECT_EQ(read->locations[1].path, "Disk:Old:two.mov");
    EXPECT_EQ(read->bookmark_time, 90.5);
    EXPECT_EQ(pictures->decoded, (std::vector<std::string> { "image/png|PNG bytes" }));
    EXPECT_FALSE(read->pic);   // it did not decode
    EXPECT_EQ(read->put_back_order, 2);
    ASSERT_EQ(read->put_back_into_playlists.size(), 2u);
    EXPECT_EQ(read->put_back_into_playlists[0]->playlist_ID, 4);
    EXPECT_EQ(read->put_back_into_playlists[0]->position, 2);
    EXPECT_EQ(read->put_back_into_playlists[1]->playlist_ID, 0);
    EXPECT_EQ(read->put_back_into_playlists[1]->position, 9);
}

TEST_F(MovieRecordTest, AFileChunkReplacesEarlierLocations)
{
    MovieObject stored;
    stored.locations.resize(1);
    stored.locations[0].path = "Disk:New:clip.mov";
    const Chunk record = parse_chunks(record_bytes(stored, false));
    const auto read = read_record(handmade([&](DatabaseStream& out) {
        out.pushHierarchy(four_char_code("mobj"));
        out.pushHierarchy(four_char_code("moei"));
        out.pushHierarchy(four_char_code("mdlc"));
        out.writeString("Disk:Old:clip.mov");
        out.popHierarchy();
        out.pushHierarchy(four_char_code("file"));
        out.stream->Write(record.child("moei").child("file").payload);
        out.popHierarchy();
        out.popHierarchy();
        out.popHierarchy();
    }), false);
    ASSERT_EQ(read->locations.size(), 1u);
    EXPECT_EQ(read->locations[0].path, "Disk:New:clip.mov");
}

TEST_F(MovieRecordTest, DisplayNameFromTheFileName)
{
    const struct {
        const char* name;
        const char* display_name;
    } cases[] = { { "Holiday.mov", "Holiday" }, { "Holiday.MKV", "Holiday" }, { "Holiday.txt", "Holiday.txt" }, { "", "" } };
    for (const auto& c : cases) {
        const auto read = read_record(handmade([&](DatabaseStream& out) {
            out.pushHierarchy(four_char_code("mobj"));
            write_head(out, 3, c.name);
            out.popHierarchy();
        }), false);
        EXPECT_EQ(read->display_name, c.display_name) << c.name;
    }
}

TEST_F(MovieRecordTest, DamagedRecords)
{
    const std::string good = record_bytes(*full_video(), false);
    const auto patched = [&](std::size_t offset, const std::string& bytes) {
        std::string damaged = good;
        damaged.replace(offset, bytes.size(), bytes);
        return damaged;
    };
    const std::size_t moei = 16 + parse_chunks(good).child("head").size;
    const std::size_t mdki = [&] {
        const Chunk record = parse_chunks(good);
        std::size_t offset = moei + 16;
        for (const Chunk& c : record.child("moei").children) {
            if (c.tag == "mdki")
                return offset;
            offset += c.size;
        }
        return offset;
    }();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "record larger than the data", patched(0, hex_bytes("00 00 00 00 00 01 00 00")) },
        { "more children than fit", patched(12, hex_bytes("7F FF FF FF")) },
        { "tag flags beyond the head", patched(16 + 16 + 24 + 48, hex_bytes("00 10 00 00")) },
        { "tags beyond their chunk", patched(mdki + 16, hex_bytes("00 00 01 00")) },
        { "truncated", good.substr(0, good.size() - 5) },
    };
    for (const auto& c : cases) {
        DatabaseStream in { std::string_view(c.bytes) };
        MovieObject movie;
        EXPECT_THROW(in.load_movie_object(movie, false), StringBinaryStreamException) << c.what;
    }

    // A negative count is read as none.
    const auto read = read_record(patched(mdki + 16, hex_bytes("FF FF FF FF")), false);
    EXPECT_TRUE(read->keyword_load_index.empty());
    EXPECT_EQ(read->locations.size(), 2u);
}

}
