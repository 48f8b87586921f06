#include "HandmadeLibrary.h"
#include "StoreTest.h"
#include "core/SortedList.h"
#include "framework/time/Clock.h"
#include "framework/time/Date.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "store/internal/ChunkTags.h"

#include <gtest/gtest.h>

using movarn::core::SortedList;
using movarn::model::MovieObject;
using movarn::test::Body;
using movarn::test::ChunkWriter;
using movarn::test::item;
using movarn::test::library_file;

namespace {

using DatabaseVideosTest = movarn::test::StoreTest;

double date_of(int year, int month, int day, int hour = 0, int minute = 0)
{
    fw::Date date = fw::Date::from_total_seconds(0);
    date.SetYear(year);
    date.SetMonth(month);
    date.SetDay(day);
    date.SetHour(hour);
    date.SetMinute(minute);
    return date.TotalSeconds();
}

// A 'mvdb' of the given records (written by the program's writer) and lists.
Body videos_chunk(std::vector<std::shared_ptr<MovieObject>> movies, std::vector<std::pair<std::uint32_t, SortedList>> lists,
    bool lists_first = false)
{
    return [=](ChunkWriter& w) {
        const auto write_records = [&] {
            w.chunk("moba", [&] {
                for (const auto& movie : movies)
                    w.out.save_movie_object(*movie, false);
            });
        };
        const auto write_lists = [&] {
            w.chunk("mdac", [&] {
                for (const auto& [tag, list] : lists) {
                    w.out.pushHierarchy(tag);
                    list.save_to(w.out);
                    w.out.popHierarchy();
                }
            });
        };
        w.chunk("mvdb", [&] {
            if (lists_first)
                write_lists();
            write_records();
            if (!lists_first)
                write_lists();
        });
    };
}

SortedList list_of(std::vector<std::string> values)
{
    SortedList list;
    for (const auto& value : values) {
        auto entry = std::make_shared<movarn::core::SortedItem>(value);
        list.items.push_back(entry);
    }
    return list;
}

TEST_F(DatabaseVideosTest, VideosGetIdsInStoredOrder)
{
    for (const char* name : { "a", "b", "c" })
        library->itemMovs.push_back(make_video(name));
    for (const char* name : { "x", "y" })
        trash->itemMovs.push_back(make_video(name));
    ASSERT_TRUE(load(write_database()));
    ASSERT_EQ(library->itemMovs.size(), 3u);
    ASSERT_EQ(trash->itemMovs.size(), 2u);
    EXPECT_EQ(library->itemMovs[2]->display_name, "c");
    for (std::int32_t n = 0; n < 3; ++n)
        EXPECT_EQ(library->itemMovs[static_cast<std::size_t>(n)]->id, n);
    EXPECT_EQ(trash->itemMovs[0]->id, 3);
    EXPECT_EQ(trash->itemMovs[1]->id, 4);
    EXPECT_EQ(globals().global_movie_id, 5);
}

TEST_F(DatabaseVideosTest, DatesOfAMisreadCenturyAreRepaired)
{
    const struct {
        double stored;
        double read;
    } cases[] = {
        { date_of(2063, 5, 1, 10, 30), date_of(1963, 5, 1, 10, 30) },
        { date_of(2149, 12, 31), date_of(2049, 12, 31) },
        { date_of(2050, 6, 1), date_of(1950, 6, 1) },
        { date_of(2050, 1, 1), date_of(2050, 1, 1) },
        { date_of(2012, 3, 4), date_of(2012, 3, 4) },
    };
    library->itemMovs.clear();
    for (const auto& c : cases) {
        auto movie = make_video("v");
        movie->date = c.stored;
        library->itemMovs.push_back(movie);
    }
    ASSERT_TRUE(load(write_database()));
    for (std::size_t n = 0; n < std::size(cases); ++n)
        EXPECT_EQ(library->itemMovs[n]->date, cases[n].read) << n;
}

TEST_F(DatabaseVideosTest, OnlineVideosWithoutImportDateGetOne)
{
    fw::ManualClock clock;
    fw::ScopedOverride scoped(fw::clock_in_use, clock);
    const double now = fw::Date().TotalSeconds();
    const double date = date_of(2010, 1, 1);
    const struct {
        const char* url;
        double date_added;
        double size;
        double expected;
    } cases[] = {
        { "http://v", 0, 0, now },
        { "http://v", 0, 1000, date },
        { "http://v", date_of(2070, 1, 1), 1000, date },
        { "http://v", date_of(2011, 1, 1), 0, date_of(2011, 1, 1) },
        { "", 0, 0, 0 },
    };
    for (const auto& c : cases) {
        auto movie = make_video("v");
        movie->url = c.url;
        movie->date = date;
        movie->date_added = c.date_added;
        movie->size = c.size;
        movie->width = 640;
        movie->height = 360;
        library->itemMovs.push_back(movie);
    }
    ASSERT_TRUE(load(write_database()));
    for (std::size_t n = 0; n < std::size(cases); ++n)
        EXPECT_EQ(library->itemMovs[n]->date_added, cases[n].expected) << n;
}

TEST_F(DatabaseVideosTest, VideosLinkToTheirListEntriesByPosition)
{
    const auto with_links = [](std::int32_t author, std::vector<std::int32_t> keywords) {
        auto m = video("v");
        m->author_item = std::make_shared<movarn::core::SortedItem>("?");
        m->author_item->index = author;
        for (const std::int32_t k : keywords) {
            m->keyword_items.push_back(k < 0 ? nullptr : std::make_shared<movarn::core::SortedItem>("?"));
            if (k >= 0)
                m->keyword_items.back()->index = k;
        }
        return m;
    };
    const std::vector movies { with_links(1, { 0, -1, 2, 7 }), with_links(2, {}), with_links(0, { 1 }) };
    const std::vector<std::pair<std::uint32_t, SortedList>> lists {
        { movarn::store::tag::acr2, list_of({ "Abe", "Zed" }) },
        { movarn::store::tag::ack2, list_of({ "k0", "k1", "k2" }) },
    };
    for (const bool lists_first : { false, true }) {
        ASSERT_TRUE(load(library_file({ item("library", 0, videos_chunk(movies, lists, lists_first)), item("Trash") })));
        const auto& read = library->itemMovs;
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[0]->author(), "Zed");
        EXPECT_EQ(read[0]->keywordString(), "k0, k2");
        EXPECT_FALSE(read[1]->author_item);   // past the list's end
        EXPECT_EQ(read[2]->author(), "Abe");
        EXPECT_EQ(read[2]->keywordString(), "k1");
        EXPECT_EQ(library->sorted_authors->items.size(), 2u);
        EXPECT_EQ(library->sorted_genres->items.size(), 0u);   // kept from before the load
    }
    // Without lists nothing is linked.
    ASSERT_TRUE(load(library_file({ item("library", 0, videos_chunk(movies, {})), item("Trash") })));
    EXPECT_FALSE(library->itemMovs[0]->author_item);
    EXPECT_TRUE(library->sorted_authors->items.empty());
}

TEST_F(DatabaseVideosTest, VideosOfAnyItemAndRepeatedChunks)
{
    const Body two_video_lists = [](ChunkWriter& w) {
        w.chunk("mvdb", [&] {
            w.chunk("moba", [&] {
                for (const char* name : { "first 1", "first 2", "first 3" })
                    w.out.save_movie_object(*video(name), false);
            });
            w.chunk("moba", [&] {
                for (const char* name : { "second 1", "second 2" })
                    w.out.save_movie_object(*video(name), false);
            });
        });
    };
    const Body numbers = [](ChunkWriter& w) {
        for (const std::vector<std::int32_t>& list : { std::vector { 1, 2 }, std::vector { 4, 4, 99 } }) {
            w.chunk("plin", [&] {
                w.data.WriteInt32(static_cast<std::int32_t>(list.size()));
                for (const std::int32_t number : list)
                    w.data.WriteInt32(number);
            });
        }
    };
    const Body no_numbers = [](ChunkWriter& w) { w.chunk("plin", [&] { w.data.WriteInt32(0); }); };
    library->itemNums = { 5 };
    ASSERT_TRUE(load(library_file({ item("library", 0, no_numbers), item("Playlist", 0, [&](ChunkWriter& w) {
        two_video_lists(w);
        numbers(w);
    }), item("Trash") })));
    EXPECT_TRUE(library->itemNums.empty());
    const auto& playlist = *rows()[1];
    ASSERT_EQ(playlist.itemMovs.size(), 2u);
    EXPECT_EQ(playlist.itemMovs[0]->display_name, "second 1");
    EXPECT_EQ(playlist.itemMovs[1]->id, 4);
    EXPECT_EQ(playlist.itemNums, (std::vector<std::int32_t> { 4, 4, 99 }));
}

}
