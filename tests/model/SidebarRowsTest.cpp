#include "model/SidebarRows.h"

#include "framework/base/Exceptions.h"
#include "model/fakes/ModelTest.h"

#include <gtest/gtest.h>

namespace Variables = movarn::Variables;
using movarn::model::RendezvousItem;

namespace {

// Library, two fixed rows with the Other row last, the own shared playlist,
// a playlist of another computer, two user rows, the Trash.
class SidebarRowsTest : public movarn::test::ModelTest {
protected:
    SidebarRowsTest()
    {
        add_row("All Videos");
        add_row("Updates");
        globals().UnsupportedFolder = add_row("Other");
        add_row("Shared");
        add_row("Remote")->rendezvous = std::make_shared<RendezvousItem>();
        add_row("Playlist");
        add_row("Folder");
        add_row("Trash")->IsTrash = true;
    }
};

TEST_F(SidebarRowsTest, HolderRows)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 4 }, { 5, 0 }, { 6, 0 }, { 7, 7 }, { -1, 0 }, { 8, 0 },
    };
    for (const auto& [row, holder] : cases)
        EXPECT_EQ(Variables::GetCorrectIndex(row), holder) << row;

    sidebar->current = 4;
    EXPECT_EQ(Variables::GetCorrectIndex(), 4);
    sidebar->current = -1;
    EXPECT_EQ(Variables::GetCorrectIndex(), 0);
}

TEST_F(SidebarRowsTest, HolderRowOfAnEmptySidebarIsTheLibraryPosition)
{
    rows().clear();
    for (const std::int32_t row : { -1, 0, 1 })
        EXPECT_EQ(Variables::GetCorrectIndex(row), 0) << row;
}

TEST_F(SidebarRowsTest, NameOfAVideo)
{
    rows()[7]->itemMovs = { video("gone") };
    rows()[0]->itemMovs = { video("kept") };
    EXPECT_EQ(Variables::GetName(0, 7), "gone.mov");
    sidebar->current = 5;
    EXPECT_EQ(Variables::GetName(0), "kept.mov");
    EXPECT_THROW((void)Variables::GetName(1, 7), fw::OutOfBoundsException);
    EXPECT_THROW((void)Variables::GetName(0, 8), fw::OutOfBoundsException);
    EXPECT_THROW((void)Variables::GetName(-1, 0), fw::OutOfBoundsException);
}

TEST_F(SidebarRowsTest, UntitledNames)
{
    struct Case {
        std::vector<std::string> names;
        std::string expected;
    };
    const Case cases[] = {
        { {}, "untitled folder" },
        { { "untitled folder", "untitled folder 2" }, "untitled folder 3" },
        { { "untitled folder", "untitled folder 3" }, "untitled folder 2" },
        { { "untitled folder 2" }, "untitled folder" },
        { { "Untitled Folder" }, "untitled folder 2" },
    };
    for (const Case& c : cases) {
        for (std::size_t n = 0; n < c.names.size(); ++n)
            rows()[5 + n]->name = c.names[n];
        EXPECT_EQ(Variables::GetUntitledFolderName(), c.expected);
        rows()[5]->name = "Playlist";
        rows()[6]->name = "Folder";
    }

    rows()[0]->name = "untitled folder";
    rows()[7]->name = "untitled folder";
    EXPECT_EQ(Variables::GetUntitledFolderName(), "untitled folder");

    rows()[5]->name = "untitled playlist";
    EXPECT_EQ(Variables::GetUntitledPlaylistName(), "untitled playlist");
}

TEST_F(SidebarRowsTest, RemovedPlaylistLowersTheLaterParentLinks)
{
    rows()[5]->parent = 0;
    rows()[6]->parent = 6;
    rows()[1]->parent = 1;
    Variables::RemovedPlaylist(4);
    EXPECT_EQ(rows()[6]->parent, 5);
    EXPECT_EQ(rows()[5]->parent, 0);
    EXPECT_EQ(rows()[1]->parent, 1);

    Variables::RemovedPlaylist(7);
    EXPECT_EQ(rows()[6]->parent, 5);
}

TEST_F(SidebarRowsTest, NewRowIdsCountUp)
{
    EXPECT_EQ(Variables::GetNewPlaylistID(), 1);
    EXPECT_EQ(Variables::GetNewPlaylistID(), 2);
    EXPECT_EQ(globals().global_playlist_id, 2);
}

TEST_F(SidebarRowsTest, SortAndViewCodes)
{
    struct Case {
        std::int32_t code;
        bool sort_type;
        bool view_type;
    };
    const Case cases[] = {
        { -2, false, false }, { -1, false, false }, { 0, false, true }, { 1, true, true }, { 2, true, true },
        { 3, true, false }, { 7, true, false }, { 13, true, false }, { 14, true, false }, { 15, false, false },
        { 16, true, false }, { 17, false, false }, { 18, true, false }, { 19, false, false }, { 20, true, false },
        { 21, false, false }, { 22, false, false }, { 200, false, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Variables::valid_sort_type(c.code), c.sort_type) << c.code;
        EXPECT_EQ(Variables::valid_view_type(c.code), c.view_type) << c.code;
    }
}

TEST_F(SidebarRowsTest, FixedRowsEndWithTheOtherRow)
{
    EXPECT_EQ(Variables::getNumberOfDefaultPlaylists(), 3);
    globals().UnsupportedFolder = nullptr;
    EXPECT_THROW((void)Variables::getNumberOfDefaultPlaylists(), fw::NilObjectException);
}

TEST_F(SidebarRowsTest, RowsAPlaylistRuleMayName)
{
    const bool expected[] = { false, false, false, false, false, true, true, false };
    for (std::int32_t row = 0; row < 8; ++row)
        EXPECT_EQ(Variables::can_use_playlist_for_smart_playlist(row), expected[row]) << row;
    EXPECT_THROW((void)Variables::can_use_playlist_for_smart_playlist(8), fw::OutOfBoundsException);
}

}
