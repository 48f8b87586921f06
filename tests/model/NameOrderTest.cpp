#include "model/NameOrder.h"

#include "framework/base/Exceptions.h"
#include "model/fakes/ModelTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>

namespace Variables = movarn::Variables;
using movarn::model::RendezvousItem;

namespace {

std::vector<std::int32_t> numbers(std::int32_t count)
{
    std::vector<std::int32_t> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// The library row, a playlist, another computer's playlist and the Trash.
class NameOrderTest : public movarn::test::ModelTest {
protected:
    NameOrderTest()
    {
        library = add_row("All Videos");
        playlist = add_row("Playlist");
        remote = add_row("Remote");
        remote->rendezvous = std::make_shared<RendezvousItem>();
        trash = add_row("Trash");
        trash->IsTrash = true;
        globals().MainWinOpen = true;
    }

    void fill(movarn::model::MovieDatabase& holder, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            holder.itemMovs.push_back(video(name));
    }

    std::vector<std::string> names_of(const movarn::model::MovieDatabase& holder)
    {
        std::vector<std::string> names;
        for (const auto& movie : holder.itemMovs)
            names.push_back(movie->display_name);
        return names;
    }

    std::shared_ptr<movarn::model::MovieDatabase> library, playlist, remote, trash;
};

TEST_F(NameOrderTest, CompareDisplayNames)
{
    EXPECT_LT(Variables::compare_display_names("clip 2", "Clip 3"), 0);
    EXPECT_LT(Variables::compare_display_names("Clip 3", "clip 10"), 0);
    EXPECT_EQ(Variables::compare_display_names("CLIP 10", "clip 10"), 0);
    EXPECT_EQ(Variables::compare_display_names("caf\u00e9", "cafe\u0301"), 0);
}

TEST_F(NameOrderTest, PlaceOfANewVideo)
{
    struct Case {
        std::vector<std::string> stored;
        std::string name;
        std::int32_t place;
    };
    const Case cases[] = {
        { {}, "anything", 0 },
        { { "clip 2", "clip 10" }, "Clip 3", 1 },
        { { "clip 2", "clip 10" }, "CLIP 10", 1 },
        { { "clip 2", "clip 10" }, "clip 2", 0 },
        { { "clip 2", "clip 10" }, "zebra", 2 },
        { { "clip 2", "clip 10" }, "a", 0 },
        { { "b", "d", "f", "h", "j" }, "g", 3 },
    };
    for (const Case& c : cases) {
        library->itemMovs.clear();
        fill(*library, c.stored);
        EXPECT_EQ(Variables::InsertMovieIntoDatabase_binary_insert_value(*video(c.name), 0), c.place) << c.name;
    }
    EXPECT_THROW((void)Variables::InsertMovieIntoDatabase_binary_insert_value(*video("x"), 4),
        fw::OutOfBoundsException);
}

TEST_F(NameOrderTest, InsertingIntoTheLibraryRenumbersEveryListPointingIntoIt)
{
    fill(*library, { "a", "c", "e" });
    library->itemNums = { 0, 1, 2 };
    playlist->itemNums = { 2, 0, 1 };
    remote->itemNums = { 0, 1 };
    trash->itemNums = { 1, 2 };
    sidebar->current = 1;   // the playlist: its holder is the library
    main_window->search_names = { 2, 0, 1 };
    globals().WatchMovies = { 1, 2 };

    EXPECT_EQ(Variables::InsertMovieIntoDatabase(video("b"), 0), 1);

    EXPECT_EQ(names_of(*library), (std::vector<std::string> { "a", "b", "c", "e" }));
    EXPECT_EQ(library->itemNums, (std::vector<std::int32_t> { 0, 2, 3 }));
    EXPECT_EQ(playlist->itemNums, (std::vector<std::int32_t> { 3, 0, 2 }));
    EXPECT_EQ(main_window->search_names, (std::vector<std::int32_t> { 3, 0, 2 }));
    EXPECT_EQ(globals().WatchMovies, (std::vector<std::int32_t> { 2, 3 }));
    EXPECT_EQ(remote->itemNums, (std::vector<std::int32_t> { 0, 1 }));
    EXPECT_EQ(trash->itemNums, (std::vector<std::int32_t> { 1, 2 }));
}

TEST_F(NameOrderTest, InsertingIntoTheTrashRenumbersOnlyItsOwnLists)
{
    fill(*trash, { "a", "c" });
    trash->itemNums = { 0, 1 };
    library->itemNums = { 0, 1 };
    playlist->itemNums = { 1 };
    sidebar->current = 1;
    main_window->search_names = { 1 };
    globals().WatchMovies = { 0, 1 };

    EXPECT_EQ(Variables::InsertMovieIntoDatabase(video("b"), 3), 1);
    EXPECT_EQ(trash->itemNums, (std::vector<std::int32_t> { 0, 2 }));
    EXPECT_EQ(library->itemNums, (std::vector<std::int32_t> { 0, 1 }));
    EXPECT_EQ(playlist->itemNums, (std::vector<std::int32_t> { 1 }));
    EXPECT_EQ(main_window->search_names, (std::vector<std::int32_t> { 1 }));
    EXPECT_EQ(globals().WatchMovies, (std::vector<std::int32_t> { 0, 1 }));

    sidebar->current = 3;   // now the shown list and the queue are the Trash's
    main_window->search_names = { 0, 1, 2 };
    globals().WatchMovies = { 2 };
    EXPECT_EQ(Variables::InsertMovieIntoDatabase(video("0"), 3), 0);
    EXPECT_EQ(main_window->search_names, (std::vector<std::int32_t> { 1, 2, 3 }));
    EXPECT_EQ(globals().WatchMovies, (std::vector<std::int32_t> { 3 }));
}

// Video 10 of a hundred is renamed so that it sorts to place 50, while the
// browser (not the player) is shown and the queue holds every video in order.
TEST_F(NameOrderTest, RenamedVideoMovesAndEveryListStillNamesTheSameVideos)
{
    for (int n = 0; n < 100; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "video %03d", n);
        library->itemMovs.push_back(video(name));
    }
    const auto renamed = library->itemMovs[10];
    renamed->display_name = "video 050a";
    library->itemNums = numbers(100);
    playlist->itemNums = { 10, 11, 50, 51 };
    sidebar->current = 1;
    main_window->search_names = { 10, 11, 50, 51 };
    globals().WatchMovies = numbers(100);
    globals().SortType = 9;

    EXPECT_EQ(Variables::ResortNameAfterRenaming(0, 10), 50);

    EXPECT_EQ(library->itemMovs[50], renamed);
    std::vector<std::int32_t> queue = numbers(100);
    queue.erase(queue.begin() + 10);
    queue.insert(queue.begin() + 10, 50);
    for (int n = 11; n <= 50; ++n)
        queue[static_cast<std::size_t>(n)] = n - 1;
    EXPECT_EQ(globals().WatchMovies, queue);
    EXPECT_EQ(library->itemNums, queue);
    EXPECT_EQ(playlist->itemNums, (std::vector<std::int32_t> { 50, 10, 49, 51 }));
    EXPECT_EQ(main_window->search_names, (std::vector<std::int32_t> { 50, 10, 49, 51 }));
    // Each list still names the same videos.
    EXPECT_EQ(library->itemMovs[49]->display_name, "video 050");
    EXPECT_EQ(library->itemMovs[51]->display_name, "video 051");
    EXPECT_EQ(main_window->sorted_by, (std::vector<std::int32_t> { 9 }));
}

TEST_F(NameOrderTest, RenameThatKeepsThePlaceChangesNoList)
{
    fill(*library, { "a", "c", "e" });
    library->itemNums = { 0, 1, 2 };
    playlist->itemNums = { 2, 1 };
    globals().WatchMovies = { 1, 0 };
    library->itemMovs[1]->display_name = "d";

    EXPECT_EQ(Variables::ResortNameAfterRenaming(0, 1), 1);
    EXPECT_EQ(library->itemNums, (std::vector<std::int32_t> { 0, 1, 2 }));
    EXPECT_EQ(playlist->itemNums, (std::vector<std::int32_t> { 2, 1 }));
    EXPECT_EQ(globals().WatchMovies, (std::vector<std::int32_t> { 1, 0 }));
}

TEST_F(NameOrderTest, RenameOutsideTheHolderIsAnError)
{
    fill(*library, { "a" });
    EXPECT_THROW((void)Variables::ResortNameAfterRenaming(0, 1), fw::OutOfBoundsException);
    EXPECT_THROW((void)Variables::ResortNameAfterRenaming(9, 0), fw::OutOfBoundsException);
    EXPECT_EQ(library->itemMovs.size(), 1u);
}

}
