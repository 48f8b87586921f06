#include "StoreTest.h"
#include "core/SortedList.h"
#include "framework/time/Clock.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "store/RepairDatabase.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

using movarn::model::MovieDatabase;
using movarn::model::MovieObject;
using movarn::model::SmartDataClass;

namespace {

class DatabaseRoundTripTest : public movarn::test::StoreTest {
protected:
    // A library of playlists in a folder, a smart playlist whose rules name
    // a playlist, fixed rows, another computer's playlist and trashed videos
    // with put-back entries.
    void make_library()
    {
        globals().ImportsFolder = insert_row("Updates", 3, 1);
        globals().UnsupportedFolder = insert_row("Other", 2);
        insert_row("Own shared", 1)->sharing = true;
        insert_row("Remote", 1)->rendezvous = std::make_shared<movarn::model::RendezvousItem>();
        folder = insert_row("Projects", 3);
        folder->expanded = true;
        folder->note = "work";
        first = insert_row("First", 1, folder->index() + 1);
        second = insert_row("Second", 1, folder->index() + 1);
        smart = insert_row("Smart", 2);
        smart->smartAny = 1;
        smart->smart_live_update = true;
        SmartDataClass group;
        group.act = 27;
        group.crit = 2;
        group.num = 1;
        SmartDataClass member;
        member.act = 212;
        member.num = second->id;
        member.dat = "ignored";
        member.alias = fw::MemoryBlock(4);
        smart->smartClass = { group, member };
        smart->list_headings.erase(smart->list_headings.begin() + 2);
        smart->view_type = 2;
        smart->gallery_sort_type = 12;

        std::int32_t position = 0;
        for (int n = 0; n < 5; ++n) {
            auto movie = make_video("video " + std::to_string(n));
            movie->date = 3'400'000'000.0 + n;
            movie->rating = n;
            movie->notes = n % 2 ? "odd" : "";
            library->sorted_authors->add_record(n % 2 ? "Ann" : "Bob", position);
            movie->author_item = library->sorted_authors->items[static_cast<std::size_t>(position)];
            library->sorted_keywords->add_record("tag " + std::to_string(n % 3), position);
            movie->keyword_items.push_back(library->sorted_keywords->items[static_cast<std::size_t>(position)]);
            library->itemMovs.push_back(movie);
        }
        library->itemNums = { 4, 3, 2, 1, 0 };
        first->itemNums = { 0, 2 };
        second->itemNums = { 4 };
        smart->itemNums = { 4, 1 };
        for (int n = 0; n < 2; ++n) {
            auto movie = make_video("trashed " + std::to_string(n));
            movie->put_back_order = n;
            movie->put_back_into_playlists = { std::make_shared<movarn::model::PutBackIntoPlaylist>(first->id, n),
                std::make_shared<movarn::model::PutBackIntoPlaylist>(library->id, 3) };
            trash->itemMovs.push_back(movie);
        }
        trash->itemNums = { 1, 0 };
    }

    std::shared_ptr<MovieDatabase> folder, first, second, smart;
};

TEST_F(DatabaseRoundTripTest, ALibraryReadsBackAsWritten)
{
    make_library();
    std::vector<std::shared_ptr<MovieDatabase>> written;
    for (const auto& row : rows()) {
        if (!row->rendezvous)
            written.push_back(row);
    }
    const std::string bytes = write_database();
    ASSERT_TRUE(load(bytes));
    movarn::Variables::RepairDatabase();

    ASSERT_EQ(rows().size(), written.size());
    for (std::size_t n = 0; n < written.size(); ++n) {
        const MovieDatabase& before = *written[n];
        const MovieDatabase& after = *rows()[n];
        const bool named = n != 0 && n + 1 != written.size() && before.name != "Updates" && before.name != "Own shared";
        EXPECT_EQ(after.name, named ? before.name : n == 0 ? "All Videos" : n + 1 == written.size() ? "Trash" : "");
        EXPECT_EQ(after.type, before.type) << before.name;
        EXPECT_EQ(after.expanded, before.expanded) << before.name;
        EXPECT_EQ(after.note, before.note) << before.name;
        EXPECT_EQ(after.itemNums, before.itemNums) << before.name;
        EXPECT_EQ(after.view_type, before.view_type) << before.name;
        EXPECT_EQ(after.gallery_sort_type, before.gallery_sort_type) << before.name;
        EXPECT_EQ(after.list_headings.size(), 15u) << before.name;
    }
    // Parents and references name the same rows under their new ids.
    const auto row_named = [&](const std::string& name) {
        for (const auto& row : rows()) {
            if (row->name == name)
                return row;
        }
        return std::shared_ptr<MovieDatabase>();
    };
    EXPECT_EQ(row_named("First")->parent, row_named("Projects")->index() + 1);
    EXPECT_EQ(row_named("Second")->parent, row_named("Projects")->index() + 1);
    EXPECT_EQ(row_named("Projects")->parent, 0);
    EXPECT_EQ(rows()[1]->parent, 1);   // the Updates row stays in the library row
    const auto& rules = row_named("Smart")->smartClass;
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].num, row_named("Second")->id);
    EXPECT_EQ(rules[1].alias.Size(), 4);
    EXPECT_EQ(row_named("Smart")->list_headings[2].type, 6);   // the stored order, the missing column last
    EXPECT_FALSE(row_named("Smart")->list_headings.back().visible);
    for (const auto& movie : rows().back()->itemMovs) {
        ASSERT_EQ(movie->put_back_into_playlists.size(), 2u);
        EXPECT_EQ(movie->put_back_into_playlists[0]->playlist_ID, row_named("First")->id);
        EXPECT_EQ(movie->put_back_into_playlists[1]->playlist_ID, rows().front()->id);
    }

    // The same videos, linked to the same values.
    const auto& before_videos = written.front()->itemMovs;
    const auto& videos = rows().front()->itemMovs;
    ASSERT_EQ(videos.size(), before_videos.size());
    for (std::size_t n = 0; n < videos.size(); ++n) {
        EXPECT_EQ(videos[n]->name, before_videos[n]->name);
        EXPECT_EQ(videos[n]->display_name, before_videos[n]->display_name);
        EXPECT_EQ(videos[n]->date, before_videos[n]->date);
        EXPECT_EQ(videos[n]->rating, before_videos[n]->rating);
        EXPECT_EQ(videos[n]->notes, before_videos[n]->notes);
        EXPECT_EQ(videos[n]->author(), before_videos[n]->author());
        EXPECT_EQ(videos[n]->keywordString(), before_videos[n]->keywordString());
        ASSERT_EQ(videos[n]->locations.size(), 1u);
        EXPECT_EQ(videos[n]->locations[0].path, before_videos[n]->locations[0].path);
    }
    EXPECT_EQ(rows().back()->itemMovs.size(), 2u);
    EXPECT_EQ(rows().back()->itemMovs[1]->display_name, "trashed 1");

}

TEST_F(DatabaseRoundTripTest, ReferencesToTheTrashLeadNowhere)
{
    auto smart = insert_row("Smart", 2);
    SmartDataClass rule;
    rule.act = 212;
    rule.num = trash->id;
    smart->smartClass = { rule };
    auto movie = make_video("trashed");
    movie->put_back_into_playlists = { std::make_shared<movarn::model::PutBackIntoPlaylist>(trash->id, 0),
        std::make_shared<movarn::model::PutBackIntoPlaylist>(smart->id, 1) };
    trash->itemMovs = { movie };
    ASSERT_TRUE(load(write_database()));
    EXPECT_EQ(rows()[1]->smartClass[0].num, -1);
    const auto& entries = trash->itemMovs[0]->put_back_into_playlists;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->playlist_ID, rows()[1]->id);
    EXPECT_EQ(entries[0]->position, 1);
}

TEST_F(DatabaseRoundTripTest, AReadLibraryWritesTheSameFileAgain)
{
    fw::ManualClock clock;   // the value lists store the time of saving
    fw::ScopedOverride scoped(fw::clock_in_use, clock);
    make_library();
    // Once read, the library has gained its missing list column.
    ASSERT_TRUE(load(write_database()));
    const auto write_again = [&] {
        globals().ImportsFolder = rows()[1];
        globals().UnsupportedFolder = rows()[2];
        return write_database();
    };
    const std::string once = write_again();
    ASSERT_TRUE(load(once));
    EXPECT_EQ(movarn::test::to_hex(write_again()), movarn::test::to_hex(once));
}

}
