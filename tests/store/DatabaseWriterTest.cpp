#include "ChunkDump.h"
#include "StoreTest.h"
#include "core/SortedList.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <sstream>

using movarn::model::MovieDatabase;
using movarn::model::SmartDataClass;
using movarn::store::DatabaseStream;
using movarn::test::Chunk;
using movarn::test::hex_bytes;
using movarn::test::parse_chunks;
using movarn::test::to_hex;

namespace {

class DatabaseWriterTest : public movarn::test::StoreTest {
protected:
    // A row that stands for another computer's shared playlist.
    std::shared_ptr<MovieDatabase> insert_remote_row(const std::string& name)
    {
        auto row = insert_row(name, 1);
        row->rendezvous = std::make_shared<movarn::model::RendezvousItem>();
        return row;
    }
};

std::string payload_hex(const Chunk& chunk)
{
    return to_hex(chunk.payload);
}

TEST_F(DatabaseWriterTest, LibraryOfTwoRows)
{
    globals().globalBatchImportNum = 9;
    globals().NumRecentImports = 7;
    globals().ShowAuthorsFolder = 0;
    globals().ShowUnsupportedFolder = 1;
    globals().DisplayShared = true;
    sidebar->current = 1;

    const Chunk file = parse_chunks(write_database());
    EXPECT_EQ(file.tag, "mvlb");
    EXPECT_EQ(file.child_tags(), "head plya beta pref");
    EXPECT_EQ(file.child("plya").child_tags(), "play play");
    EXPECT_EQ(file.child("head").size, 40u);
    EXPECT_EQ(payload_hex(file.child("head")), to_hex(hex_bytes("00000000 00000009 00000007 00000001 401C147AE147AE14")));
    EXPECT_EQ(file.child("beta").size, 20u);
    EXPECT_EQ(payload_hex(file.child("beta")), "00 00 00 01");
    EXPECT_EQ(file.child("pref").size, 16u + 9 * 4 + 2);
    EXPECT_EQ(payload_hex(file.child("pref")),
        to_hex(hex_bytes("00000000 00000001 00000001 00000001 00000001 00000007 00000002 00000002 00000001 00 01")));
}

TEST_F(DatabaseWriterTest, VersionIsAtLeastTheLoadedOne)
{
    const struct {
        double loaded;
        const char* written;
    } cases[] = { { 0, "40 1C 14 7A E1 47 AE 14" }, { 7.5, "40 1E 00 00 00 00 00 00" }, { 6.5, "40 1C 14 7A E1 47 AE 14" } };
    for (const auto& c : cases) {
        DatabaseStream::CurrentVersionNumber() = c.loaded;
        const std::string head = parse_chunks(write_database()).child("head").payload;
        EXPECT_EQ(to_hex(head.substr(16)), c.written) << c.loaded;
    }
}

TEST_F(DatabaseWriterTest, HeadCountsTheVideosOfLibraryAndTrash)
{
    for (int n = 0; n < 3; ++n)
        library->itemMovs.push_back(make_video("v" + std::to_string(n)));
    for (int n = 0; n < 2; ++n)
        trash->itemMovs.push_back(make_video("t" + std::to_string(n)));
    const std::string head = parse_chunks(write_database()).child("head").payload;
    EXPECT_EQ(to_hex(head.substr(0, 4)), "00 00 00 05");
}

TEST_F(DatabaseWriterTest, RowsOfOtherComputersAreLeftOutAndPositionsFollow)
{
    globals().ImportsFolder = insert_row("Updates", 3);
    globals().UnsupportedFolder = insert_row("Other", 1);
    insert_row("Own shared", 1);   // index 3, the first row after the fixed ones
    insert_remote_row("Remote 1");
    insert_remote_row("Remote 2");
    insert_row("Folder", 3);   // index 6
    insert_row("Child", 1, 7);
    sidebar->current = 7;

    const Chunk file = parse_chunks(write_database());
    const auto& played = file.child("plya").children;
    ASSERT_EQ(played.size(), 7u);
    EXPECT_EQ(to_hex(file.child("head").payload.substr(12, 4)), "00 00 00 07");

    const auto name_of = [&](std::size_t position) {
        movarn::core::HierarchyStream in(played[position].child("head").payload);
        return in.readString();
    };
    EXPECT_EQ(name_of(1), "");   // the Updates row is named on loading
    EXPECT_EQ(name_of(2), "Other");
    EXPECT_EQ(name_of(3), "");   // so is the own shared playlist
    EXPECT_EQ(name_of(4), "Folder");
    EXPECT_EQ(name_of(5), "Child");
    // The parent is the folder's position among the written rows, plus one.
    const std::string head = played[5].child("head").payload;
    EXPECT_EQ(to_hex(head.substr(head.size() - 12, 4)), "00 00 00 05");
}

TEST_F(DatabaseWriterTest, ParentLinksThatLeadNowhereAreStoredAsTopLevel)
{
    insert_remote_row("Remote");
    insert_row("Orphan", 1, 2);   // its parent is the remote row
    insert_row("Lost", 1, 40);
    const auto played = written_rows();
    for (const std::size_t position : { 1u, 2u }) {
        const std::string head = played[position].child("head").payload;
        EXPECT_EQ(to_hex(head.substr(head.size() - 12, 4)), "00 00 00 00") << position;
    }
}

TEST_F(DatabaseWriterTest, PlayChildrenByRowKind)
{
    insert_row("Playlist", 1);
    insert_row("Smart", 2);
    insert_row("Folder", 3);
    insert_row("Never typed", 0);
    const auto played = written_rows();
    ASSERT_EQ(played.size(), 6u);
    EXPECT_EQ(played[0].child_tags(), "head plfp plvw mvdb plin");
    EXPECT_EQ(played[1].child_tags(), "head plvw plin");
    EXPECT_EQ(played[2].child_tags(), "head plsp plvw plin");
    EXPECT_EQ(played[3].child_tags(), "head plfp plvw plin");
    EXPECT_EQ(played[4].child_tags(), "head plsp plvw plin");
    EXPECT_EQ(played[5].child_tags(), "head plvw mvdb plin");
}

TEST_F(DatabaseWriterTest, RowHeadFields)
{
    auto row = insert_row("Road trips", 1, 1);
    row->scrollPosition = 300;
    row->scrollPositionX = -2;
    row->sharing = true;
    row->expanded = true;
    row->note = "ab";
    const auto played = written_rows();
    EXPECT_EQ(payload_hex(played[1].child("head")),
        to_hex(hex_bytes("00000100 00000000 00000002 0000000A 526F6164 20747269 7073 0000"
                         "0000012C FFFFFFFE 0001 01 00 00000001 00000100 00000000 00000002 00000002 61620000")));
}

TEST_F(DatabaseWriterTest, SharingField)
{
    const struct {
        bool library_row;
        bool sharing;
        bool share_manually;
        const char* stored;
    } cases[] = {
        { false, true, false, "00 01" },
        { false, false, true, "00 00" },
        { false, true, true, "00 01" },
        { true, true, true, "00 02" },
        { true, true, false, "00 01" },
    };
    for (const auto& c : cases) {
        rows() = { library, trash };
        auto row = c.library_row ? library : insert_row("Row", 1);
        row->sharing = c.sharing;
        row->share_manually = c.share_manually;
        const std::string head = written_rows()[c.library_row ? 0 : 1].child("head").payload;
        // After the name ("All Videos" or "Row") and the two scroll positions.
        EXPECT_EQ(to_hex(head.substr(c.library_row ? 28 + 8 : 20 + 8, 2)), c.stored) << c.library_row << c.sharing;
        row->sharing = row->share_manually = false;
    }
}

TEST_F(DatabaseWriterTest, FolderNumber)
{
    insert_row("2009", 3)->smart_limit = 2009.75;
    EXPECT_EQ(payload_hex(written_rows()[1].child("plfp")), "00 00 07 D9");
}

TEST_F(DatabaseWriterTest, ViewSettings)
{
    library->thumbnail_size = 128;
    library->view_type = 1;
    library->thumbnail_sort_type = 7;
    library->list_sort_type = 2;
    library->gallery_sort_type = 9;
    library->list_headings.clear();
    library->list_headings.emplace_back(1, 200, true);
    library->list_headings.emplace_back(17, -1, false);
    // Every flag off but three, to see where each goes.
    for (bool* flag : { &library->show_names, &library->show_times, &library->show_ratings, &library->show_authors,
             &library->show_albums, &library->show_genres, &library->show_play_counts, &library->show_file_sizes,
             &library->show_notes, &library->show_dates, &library->show_keywords, &library->show_dimensions,
             &library->show_extended_info, &library->show_file_paths, &library->show_last_played })
        *flag = false;
    library->show_ratings = true;
    library->list_sort_reversed = true;
    library->show_formats = true;

    const Chunk view = written_rows()[0].child("plvw");
    EXPECT_EQ(view.child_tags(), "head pcla");
    EXPECT_EQ(view.child("head").size, 60u);
    EXPECT_EQ(payload_hex(view.child("head")),
        to_hex(hex_bytes("00000000 0080 00000001 00000000 00000000 00000000 00010000 0100 00000001 00000007 00000002 "
                         "00000009")));
    const Chunk& columns = view.child("pcla");
    ASSERT_EQ(columns.children.size(), 2u);
    EXPECT_EQ(columns.children[0].size, 24u);
    EXPECT_EQ(payload_hex(columns.children[0]), "00 00 00 01 00 C8 01 00");
    EXPECT_EQ(payload_hex(columns.children[1]), "00 00 00 11 00 50 00 00");
}

TEST_F(DatabaseWriterTest, EmptyListsAndVideoNumbers)
{
    auto row = insert_row("Empty", 1);
    row->list_headings.clear();
    auto numbers = insert_row("Numbers", 1);
    numbers->itemNums = { 4, 0, -1 };
    const auto played = written_rows();
    EXPECT_EQ(played[1].child("plvw").child("pcla").size, 16u);
    EXPECT_EQ(payload_hex(played[1].child("plin")), "00 00 00 00");
    EXPECT_EQ(payload_hex(played[2].child("plin")), to_hex(hex_bytes("00000003 00000004 00000000 FFFFFFFF")));
}

TEST_F(DatabaseWriterTest, SmartSettingsAndRules)
{
    auto smart = insert_row("Smart", 2);
    smart->smart_live_update = true;
    smart->smart_should_limit = false;
    smart->smart_limit_sort_opposite = true;
    smart->smart_limit = 25;
    smart->smartAny = 2;
    smart->smart_limit_type = 3;
    smart->smart_selected_by = 23;
    SmartDataClass group;
    group.act = 27;
    group.crit = 2;
    group.num = 3;
    smart->smartClass.push_back(group);
    SmartDataClass empty;
    smart->smartClass.push_back(empty);
    insert_row("Plain smart", 2);

    const auto played = written_rows();
    const Chunk& settings = played[1].child("plsp");
    EXPECT_EQ(settings.child_tags(), "head spca");
    EXPECT_EQ(payload_hex(settings.child("head")),
        to_hex(hex_bytes("00 01 00 00 00 00 00 01 4039000000000000 00000002 00000003 00000017")));
    const Chunk& rules = settings.child("spca");
    ASSERT_EQ(rules.children.size(), 2u);
    EXPECT_EQ(payload_hex(rules.children[0]),
        to_hex(hex_bytes("001B 0002 00 000000 00000000 FFFFFFFF 00000000 00000000 FFFFFFFF 00000000 "
                         "4008000000000000 0000000000000000 00000000")));
    EXPECT_EQ(rules.children[1].size, 68u);
    EXPECT_EQ(played[2].child("plsp").child("spca").size, 16u);
}

TEST_F(DatabaseWriterTest, PlaylistRulesStoreRowPositions)
{
    insert_remote_row("Remote");   // not written: the rows after it move up
    insert_row("A", 1);
    auto target = insert_row("B", 1);
    auto smart = insert_row("Smart", 2);
    const auto rule_for = [](double id) {
        SmartDataClass rule;
        rule.act = 212;
        rule.num = id;
        return rule;
    };
    smart->smartClass = { rule_for(target->id), rule_for(-1), rule_for(globals().global_playlist_id + 2),
        rule_for(rows()[1]->id) };
    const auto rules = written_rows()[3].child("plsp").child("spca").children;
    ASSERT_EQ(rules.size(), 4u);
    const auto value_of = [](const Chunk& rule) { return to_hex(rule.payload.substr(rule.payload.size() - 20, 8)); };
    EXPECT_EQ(value_of(rules[0]), "40 00 00 00 00 00 00 00");   // the third written row, position 2
    EXPECT_EQ(value_of(rules[1]), "BF F0 00 00 00 00 00 00");
    EXPECT_EQ(value_of(rules[2]), "BF F0 00 00 00 00 00 00");
    EXPECT_EQ(value_of(rules[3]), "BF F0 00 00 00 00 00 00");   // the remote row is not written
}

TEST_F(DatabaseWriterTest, IdTableCoversEveryIdGivenOut)
{
    insert_remote_row("Remote")->id = 5;
    globals().global_playlist_id = 12;
    library->id = 3;
    trash->id = 12;
    DatabaseStream out { std::string_view() };
    out.save_database();
    ASSERT_EQ(out.playlist_id_mapping.size(), 14u);
    for (std::size_t id = 0; id < out.playlist_id_mapping.size(); ++id)
        EXPECT_EQ(out.playlist_id_mapping[id], id == 3 ? 0 : id == 12 ? 1 : -1) << id;
}

TEST_F(DatabaseWriterTest, VideosAndValueListsOfTheHolderRows)
{
    std::int32_t position = 0;
    for (const char* author : { "Zed", "Abe" })
        library->sorted_authors->add_record(author, position);
    auto movie = make_video("clip");
    library->sorted_authors->add_record("Zed", position);
    movie->author_item = library->sorted_authors->items[static_cast<std::size_t>(position)];
    library->itemMovs.push_back(movie);
    trash->sorted_albums.reset();
    trash->sorted_authors.reset();
    trash->sorted_genres.reset();
    trash->sorted_keywords.reset();

    const auto played = written_rows();
    const Chunk& videos = played[0].child("mvdb");
    EXPECT_EQ(videos.child_tags(), "moba mdac");
    EXPECT_EQ(videos.child("mdac").child_tags(), "acr2 aca2 acg2 ack2");
    ASSERT_EQ(videos.child("moba").children.size(), 1u);
    // The list was renumbered first: "Zed" stands at position 1.
    EXPECT_EQ(payload_hex(videos.child("moba").children[0].child("moei").child("mdri")), "00 00 00 01 00 00 00 00");
    EXPECT_EQ(played[1].child("mvdb").child("mdac").size, 16u);
}

TEST_F(DatabaseWriterTest, AFailedWriteIsReported)
{
    for (int n = 0; n < 3; ++n)
        library->itemMovs.push_back(make_video("video " + std::to_string(n)));
    DatabaseStream out(fw::FolderItem("/dev/full"), DatabaseStream::Create);
    ASSERT_TRUE(out.stream);
    out.save_database();
    out.close();
    EXPECT_FALSE(out.write_complete());
}

TEST_F(DatabaseWriterTest, AMissingRowRaisesBeforeAnythingIsWritten)
{
    rows().insert(rows().begin() + 1, nullptr);
    DatabaseStream out { std::string_view() };
    EXPECT_THROW(out.save_database(), fw::NilObjectException);
    EXPECT_TRUE(out.stream->memory_contents().empty());
}

TEST_F(DatabaseWriterTest, ChunkDumpShowsAWrittenLibrary)
{
    library->itemMovs.push_back(make_video("clip"));
    std::ostringstream dump;
    movarn::tools::dump_chunks(write_database(), dump);
    EXPECT_EQ(dump.str().rfind("'mvlb' size ", 0), 0u) << dump.str();
    for (const char* line : { "\n  'plya' size", "\n    'play' size", "\n          'mobj' size", "\n  'pref' size 54, 0 children" })
        EXPECT_NE(dump.str().find(line), std::string::npos) << line << "\n" << dump.str();
}

}
