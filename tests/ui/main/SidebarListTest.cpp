#include "SidebarFixture.h"

#include "framework/gui/Keys.h"
#include "model/SidebarServices.h"
#include "store/SidebarServices.h"

#include <string>
#include <vector>

using movarn::test::SidebarTest;

namespace {

using SidebarListTest = SidebarTest;

TEST_F(SidebarListTest, DisplayOrderPutsTheTrashAfterTheFixedRows)
{
    std::vector<std::int32_t> shown;
    for (std::int32_t position = 0; position <= 9; ++position)
        shown.push_back(list().display_row(position));
    EXPECT_EQ(shown, (std::vector<std::int32_t> { 0, 1, 2, 3, 4, 9, 5, 6, 7, 8 }));

    const std::pair<std::int32_t, std::int32_t> visible_indexes[] = {
        { 0, 0 }, { 3, 3 }, { 4, 4 }, { 9, 5 }, { 5, 6 }, { 6, 7 }, { 8, 9 },
    };
    for (const auto& [row, index] : visible_indexes)
        EXPECT_EQ(list().getVisibleIndex(row), index) << row;
}

TEST_F(SidebarListTest, SectionsAndContentHeight)
{
    // LIBRARY, SHARED before Remote, PLAYLISTS before Playlist.
    std::int32_t head = 0;
    const std::pair<std::int32_t, std::int32_t> head_offsets[] = { { 0, 21 }, { 9, 21 }, { 5, 47 }, { 6, 73 }, { 8, 73 } };
    for (const auto& [row, offset] : head_offsets) {
        (void)list().getVisibleIndex(row, head);
        EXPECT_EQ(head, offset) << row;
    }
    list().updateContentHeight();
    EXPECT_EQ(list().contentHeight, 21 + 2 * 26 + 10 * 20);

    // No shared rows: one heading after LIBRARY.
    list().num_shared_playlists = 0;
    EXPECT_FALSE(list().new_group_index(6, 5));
    list().updateContentHeight();
    EXPECT_EQ(list().contentHeight, 21 + 26 + 10 * 20);

    // All shared rows hidden: still one heading, before the first user row.
    list().num_shared_playlists = 1;
    row(5).visible = false;
    list().updateContentHeight();
    EXPECT_EQ(list().contentHeight, 21 + 26 + 9 * 20);

    // The Trash never starts a section.
    EXPECT_FALSE(list().new_group_index(9, 4));
}

TEST_F(SidebarListTest, CollapsedAndHiddenRowsTakeTheirChildren)
{
    row(2).expanded = false;
    EXPECT_FALSE(list().isVisible(3));
    EXPECT_TRUE(list().isVisible(2));
    EXPECT_EQ(list().getVisibleIndex(4), 3);
    EXPECT_EQ(list().visibleListCount(), 9);

    row(7).visible = false;
    EXPECT_FALSE(list().isVisible(8));
    EXPECT_EQ(list().visibleListCount(), 7);
    EXPECT_EQ(list().numberOfChildren(0), 4);
    EXPECT_EQ(list().numberOfChildren(7), 1);
    EXPECT_EQ(list().numberOfVisibleChildren(0), 4);
}

TEST_F(SidebarListTest, IndentationGrowsByTenPerLevel)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = { { -1, 18 }, { 0, 18 }, { 1, 28 }, { 3, 38 }, { 8, 28 }, { 9, 18 } };
    for (const auto& [position, indentation] : cases)
        EXPECT_EQ(list().getIndentation(position), indentation) << position;
    // Cached until reload.
    row(0).expanded = false;
    EXPECT_EQ(list().getIndentation(3), 38);
    list().reload();
    EXPECT_EQ(list().getIndentation(3), 18 + 10);
}

TEST_F(SidebarListTest, PositionsOutsideTheRowsAnswerNothing)
{
    EXPECT_FALSE(list().isVisible(-1));
    EXPECT_FALSE(list().isVisible(10));
    EXPECT_EQ(list().getIndentation(12), -1);
    EXPECT_EQ(list().numberOfChildren(-3), -1);
    EXPECT_EQ(list().numberOfVisibleChildren(40), 0);
    EXPECT_EQ(list().getPreviousVisibleRow(0), -1);
    EXPECT_EQ(list().getNextVisibleRow(10), 10);
}

TEST_F(SidebarListTest, NeighboursFollowTheDisplayOrder)
{
    const std::pair<std::int32_t, std::int32_t> next[] = { { -1, 0 }, { 3, 4 }, { 4, 9 }, { 9, 5 }, { 7, 8 } };
    for (const auto& [from, to] : next)
        EXPECT_EQ(list().getNextVisibleRow(from), to) << from;
    const std::pair<std::int32_t, std::int32_t> previous[] = { { 1, 0 }, { 9, 4 }, { 5, 9 }, { 8, 7 } };
    for (const auto& [from, to] : previous)
        EXPECT_EQ(list().getPreviousVisibleRow(from), to) << from;

    row(2).expanded = false;
    EXPECT_EQ(list().getNextVisibleRow(2), 4);
    EXPECT_EQ(list().getPreviousVisibleRow(4), 2);
}

TEST_F(SidebarListTest, HitTestFindsTheRowUnderAPoint)
{
    std::int32_t head = 0;
    // Rows are 20 high: the library row from 21, the Trash from 121, Remote
    // (after SHARED) from 167, Playlist (after PLAYLISTS) from 213, Child
    // from 253 to 272.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        { 20, -1 }, { 21, 0 }, { 40, 0 }, { 41, 1 }, { 121, 9 }, { 150, -1 }, { 167, 5 }, { 213, 6 }, { 272, 8 }, { 273, -1 },
    };
    for (const auto& [y, expected] : cases)
        EXPECT_EQ(list().getListIndex(10, y, head), expected) << y;

    list().setScrollPosition(30);
    EXPECT_EQ(list().getListIndex(10, 21 - 30 + 20, head), 1);
}

TEST_F(SidebarListTest, DropPositionByHalfAndDepth)
{
    std::int32_t head = 0;
    std::int32_t insert_position = 0;
    std::int32_t insert_parent = -7;
    std::int32_t y_in_row = 0;
    struct Case {
        int x, y;
        std::int32_t row, position, parent, y_in_row;
    };
    const Case cases[] = {
        { 0, 223, 6, 7, 0, 10 },   // half a row is the lower half
        { 0, 222, 6, 6, 0, 9 },
        { 0, 243, 7, 8, 8, 10 },   // lower half of an expanded folder: inside it
        { 500, 243, 7, 8, 8, 10 },
        { 25, 263, 8, 9, 0, 10 },   // x below 26 asks for the top level
        { 26, 263, 8, 9, 8, 10 },
        { 500, 263, 8, 9, 8, 10 },
        { 0, 21, 0, -10, 0, 0 },   // upper half of the library row
        { 0, 131, 9, 10, 0, 10 },   // lower half of the Trash
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list().getListIndex(c.x, c.y, head, insert_position, insert_parent, y_in_row), c.row) << c.y;
        EXPECT_EQ(insert_position, c.position) << c.x << "," << c.y;
        EXPECT_EQ(insert_parent, c.parent) << c.x << "," << c.y;
        EXPECT_EQ(y_in_row, c.y_in_row) << c.y;
    }

    // Upper half of a row after a collapsed folder: the folder is the row above.
    row(7).expanded = false;
    add_row("After");
    std::swap(movarn::Variables::state().MovieData[9], movarn::Variables::state().MovieData[10]);
    list().reload();
    // Playlist 213, Folder 233, After 253.
    EXPECT_EQ(list().getListIndex(100, 253, head, insert_position, insert_parent, y_in_row), 9);
    EXPECT_EQ(insert_position, 9);
    EXPECT_EQ(insert_parent, 0);
}

TEST_F(SidebarListTest, SelectionRaisesChangeOnlyWhenItMoves)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;   // new row, last row during Change
    list().Change = [&] { changes.emplace_back(list().listIndex(), list().getLastIndex()); };

    list().setListIndex(2);
    list().setListIndex(2);
    EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 2, -1 } }));
    list().forceSetListIndex(2);
    list().setListIndex(-5);
    list().setListIndex(100);
    EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 2, -1 }, { 2, 2 }, { 0, 2 }, { 9, 0 } }));
    EXPECT_EQ(list().getLastIndex(), 9);
    EXPECT_EQ(list().text(), "Trash");
}

TEST_F(SidebarListTest, AnswersForTheSidebarWhileItExists)
{
    list().setListIndex(6);
    EXPECT_EQ(movarn::model::sidebar().listIndex(), 6);
    movarn::store::sidebar().Setnum_shared_playlists(3);
    EXPECT_EQ(list().num_shared_playlists, 3);

    window->Close();
    window.reset();
    EXPECT_EQ(movarn::model::sidebar().listIndex(), -1);
}

TEST_F(SidebarListTest, DoubleClickOnlyOnTheSelectedRowSoonAndNear)
{
    int double_clicks = 0;
    list().DoubleClicked = [&] { ++double_clicks; };
    struct Case {
        std::int64_t pause_microseconds;
        int moved;
        int expected;
    };
    const Case cases[] = { { 500'000, 0, 1 }, { 600'000, 0, 0 }, { 500'000, 11, 0 }, { 500'000, 10, 1 } };
    for (const Case& c : cases) {
        double_clicks = 0;
        list().LastClick = 0;
        list().callMouseDown(10, 50);   // selects Updates
        list().callMouseUp(10, 50);
        clock.advance_microseconds(c.pause_microseconds);
        list().callMouseDown(10, 50);
        list().callMouseDrag(10 + c.moved, 50);
        list().callMouseUp(10 + c.moved, 50);
        EXPECT_EQ(double_clicks, c.expected) << c.pause_microseconds << " " << c.moved;
        EXPECT_EQ(list().listIndex(), 1);
        clock.advance_microseconds(1'000'000);
    }

    // A double click makes the next press a first one.
    list().callMouseDown(10, 50);
    list().callMouseUp(10, 50);
    clock.advance_microseconds(100'000);
    list().callMouseDown(10, 50);
    list().callMouseUp(10, 50);
    clock.advance_microseconds(100'000);
    double_clicks = 0;
    list().callMouseDown(10, 50);
    list().callMouseUp(10, 50);
    EXPECT_EQ(double_clicks, 0);
}

TEST_F(SidebarListTest, PressesBelowTheRowsSelectOnlyWhenAllowed)
{
    list().setListIndex(6);
    list().callMouseDown(10, 390);
    EXPECT_EQ(list().listIndex(), 6);
    list().AllowNoSelection = true;
    list().callMouseDown(10, 390);
    EXPECT_EQ(list().listIndex(), 0);
}

TEST_F(SidebarListTest, ArrowKeysMoveInDisplayOrder)
{
    namespace keys = fw::keys;
    struct Case {
        std::int32_t from;
        std::string_view key;
        std::int32_t to;
        bool taken;
    };
    const Case cases[] = {
        { 0, keys::UpArrow, 0, true },
        { 9, keys::UpArrow, 4, true },
        { 4, keys::DownArrow, 9, true },
        { 9, keys::DownArrow, 5, true },
        { 8, keys::DownArrow, 8, true },   // the last row shown
        { 6, keys::LeftArrow, 6, false },   // not a folder
        { 6, keys::RightArrow, 6, false },
        { 7, keys::RightArrow, 7, false },   // already open
    };
    for (const Case& c : cases) {
        list().setListIndex(c.from);
        EXPECT_EQ(list().handleKeyPress(std::string(c.key)), c.taken) << c.from;
        EXPECT_EQ(list().listIndex(), c.to) << c.from;
    }

    // Left and right close and open the selected group; the library row too.
    list().setListIndex(0);
    EXPECT_TRUE(list().handleKeyPress(std::string(keys::LeftArrow)));
    EXPECT_FALSE(row(0).expanded);
    EXPECT_EQ(list().transitioning, -1);
    EXPECT_TRUE(list().handleKeyPress(std::string(keys::DownArrow)));
    EXPECT_EQ(list().listIndex(), 9);
    list().setListIndex(0);
    EXPECT_TRUE(list().handleKeyPress(std::string(keys::RightArrow)));
    EXPECT_TRUE(row(0).expanded);

    // While a triangle is held down the list leaves every key alone.
    list().toggleLeft = 4;
    EXPECT_FALSE(list().handleKeyPress(std::string(keys::DownArrow)));
}


TEST_F(SidebarListTest, ChoosingARowTakesTheFocusFromTheNameEditor)
{
    bool focused = false;
    list().InlineEditorFocused = [&focused] { return focused; };
    list().setListIndex(2);
    EXPECT_NE(window->Focus(), &list());
    focused = true;
    list().setListIndex(2);
    EXPECT_NE(window->Focus(), &list()) << "the same row: nothing happens";
    list().setListIndex(6);
    EXPECT_EQ(window->Focus(), &list());
}

}
