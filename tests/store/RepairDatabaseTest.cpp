#include "StoreTest.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/ModelState.h"
#include "store/RepairDatabase.h"

#include <gtest/gtest.h>

using Numbers = std::vector<std::int32_t>;

namespace {

using RepairDatabaseTest = movarn::test::StoreTest;

void give_videos(movarn::model::MovieDatabase& row, std::size_t count)
{
    row.itemMovs.clear();
    for (std::size_t n = 0; n < count; ++n)
        row.itemMovs.push_back(std::make_shared<movarn::model::MovieObject>());
}

TEST_F(RepairDatabaseTest, EveryRowIsCheckedAgainstItsHolder)
{
    const struct {
        std::size_t library_videos;
        Numbers library_numbers;
        Numbers playlist_numbers;
        std::size_t trash_videos;
        Numbers trash_numbers;
        Numbers library_after, playlist_after, trash_after;
    } cases[] = {
        { 3, { 2, 0, 2, 7 }, { 5, 1, 1, -1 }, 0, { 0, 3 }, { 0, 2, 1 }, { 1 }, {} },
        { 2, {}, { 0, 1 }, 2, { 1 }, { 1, 0 }, { 0, 1 }, { 1, 0 } },
        { 0, { 0 }, { 0, 1, 2 }, 1, { -1, 0, 0 }, {}, {}, { 0 } },
    };
    for (const auto& c : cases) {
        auto playlist = insert_row("Playlist", 1);
        give_videos(*library, c.library_videos);
        give_videos(*trash, c.trash_videos);
        library->itemNums = c.library_numbers;
        playlist->itemNums = c.playlist_numbers;
        trash->itemNums = c.trash_numbers;
        movarn::Variables::RepairDatabase();
        EXPECT_EQ(library->itemNums, c.library_after);
        EXPECT_EQ(playlist->itemNums, c.playlist_after);
        EXPECT_EQ(trash->itemNums, c.trash_after);
        rows() = { library, trash };
    }
}

TEST_F(RepairDatabaseTest, AnotherComputersPlaylistHoldsItsOwnVideos)
{
    give_videos(*library, 1);
    auto remote = insert_row("Remote", 1);
    remote->rendezvous = std::make_shared<movarn::model::RendezvousItem>();
    give_videos(*remote, 3);
    remote->itemNums = { 2, 0, 1, 3 };
    auto playlist = insert_row("Playlist", 1);
    playlist->itemNums = { 0, 2 };
    movarn::Variables::RepairDatabase();
    EXPECT_EQ(remote->itemNums, (Numbers { 2, 0, 1 }));
    EXPECT_EQ(playlist->itemNums, (Numbers { 0 }));
}

TEST_F(RepairDatabaseTest, NeedsTheLibraryRowAndTheTrash)
{
    rows() = { library };
    EXPECT_THROW(movarn::Variables::RepairDatabase(), fw::OutOfBoundsException);
}

}
