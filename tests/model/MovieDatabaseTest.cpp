#include "model/MovieDatabase.h"

#include "model/fakes/ModelTest.h"

#include <gtest/gtest.h>

#include <vector>

using movarn::model::ListBoxHeading;
using movarn::model::MovieDatabase;

namespace {

class MovieDatabaseTest : public movarn::test::ModelTest {
protected:
    // Column codes with their widths and visibility, in order.
    struct Column {
        std::int32_t code;
        std::int32_t width;
        bool visible;
        bool operator==(const Column&) const = default;
    };

    static std::vector<Column> columns_of(const MovieDatabase& row)
    {
        std::vector<Column> columns;
        for (const ListBoxHeading& heading : row.list_headings)
            columns.push_back({ heading.type, heading.width, heading.visible });
        return columns;
    }

    static const ListBoxHeading& column(const MovieDatabase& row, std::int32_t code)
    {
        for (const ListBoxHeading& heading : row.list_headings) {
            if (heading.type == code)
                return heading;
        }
        throw std::runtime_error("no column " + std::to_string(code));
    }
};

TEST_F(MovieDatabaseTest, NewRowWithTheMainWindowClosed)
{
    const MovieDatabase row(false);
    const std::vector<Column> expected {
        { 1, 350, true },
        { 2, 65, true },
        { 3, 79, true },
        { 6, 175, true },
        { 7, 175, true },
        { 8, 100, true },
        { 5, 80, true },
        { 15, 130, true },
        { 4, 80, true },
        { 12, 130, true },
        { 11, 95, true },
        { 17, 80, false },
        { 14, 130, false },
        { 10, 250, true },
        { 13, 450, true },
    };
    EXPECT_EQ(columns_of(row), expected);
    EXPECT_EQ(row.view_type, 0);
    EXPECT_EQ(row.thumbnail_sort_type, 16);
    EXPECT_EQ(row.list_sort_type, 2);
    EXPECT_EQ(row.gallery_sort_type, 16);
    EXPECT_FALSE(row.thumbnail_sort_reversed || row.list_sort_reversed || row.gallery_sort_reversed);
    EXPECT_EQ(row.thumbnail_size, 0);
    EXPECT_TRUE(row.visible);
    EXPECT_EQ(row.indentation, -1);
    EXPECT_EQ(row.child_count, -1);
    EXPECT_EQ(row.num_start, -1);
    EXPECT_EQ(row.num_end, -1);
}

TEST_F(MovieDatabaseTest, ValueListsOnlyWhenAskedFor)
{
    const MovieDatabase plain(false);
    EXPECT_FALSE(plain.sorted_albums || plain.sorted_authors || plain.sorted_genres || plain.sorted_keywords);

    const MovieDatabase holder(true);
    ASSERT_TRUE(holder.sorted_albums && holder.sorted_authors && holder.sorted_genres && holder.sorted_keywords);
    EXPECT_NE(holder.sorted_albums, holder.sorted_authors);
    EXPECT_NE(holder.sorted_genres, holder.sorted_keywords);
    EXPECT_NE(holder.sorted_albums, holder.sorted_keywords);
}

TEST_F(MovieDatabaseTest, WhileLaunchingTakesTheProgramWideViewSettings)
{
    globals().MainWindow_launching = true;
    globals().ShowDates = false;
    globals().ShowFormats = true;
    globals().ShowNames = false;
    globals().ShowExtensions = true;
    main_window->slider_value = 140;

    const MovieDatabase row(false);
    EXPECT_EQ(row.thumbnail_size, 140);
    EXPECT_FALSE(row.show_dates);
    EXPECT_TRUE(row.show_formats);
    EXPECT_TRUE(row.show_extensions);
    EXPECT_FALSE(column(row, 12).visible);
    EXPECT_TRUE(column(row, 17).visible);
    // The Name column is not governed by the flags once made.
    EXPECT_TRUE(column(row, 1).visible);
}

TEST_F(MovieDatabaseTest, OnceOpenCopiesTheViewOfTheSelectedRow)
{
    auto shown = add_row("Shown");
    shown->thumbnail_sort_type = 3;
    shown->thumbnail_sort_reversed = true;
    shown->gallery_sort_type = 12;
    shown->list_sort_type = 5;
    sidebar->current = 0;
    globals().MainWindow_launched = true;
    globals().ViewType = 1;
    globals().SortType = 9;
    globals().SortReversed = true;
    globals().ShowKeywords = false;
    main_window->slider_value = 90;
    main_window->headings = { ListBoxHeading(1, 200, true), ListBoxHeading(6, 120, false) };

    MovieDatabase row(false);
    EXPECT_EQ(row.view_type, 1);
    EXPECT_EQ(row.list_sort_type, 9);
    EXPECT_TRUE(row.list_sort_reversed);
    EXPECT_EQ(row.thumbnail_sort_type, 3);
    EXPECT_TRUE(row.thumbnail_sort_reversed);
    EXPECT_EQ(row.gallery_sort_type, 12);
    EXPECT_FALSE(row.gallery_sort_reversed);
    EXPECT_EQ(row.thumbnail_size, 90);
    EXPECT_FALSE(row.show_keywords);
    EXPECT_EQ(columns_of(row), (std::vector<Column> { { 1, 200, true }, { 6, 120, false } }));

    row.list_headings[0].width = 300;
    EXPECT_EQ(main_window->headings[0].width, 200);
}

TEST_F(MovieDatabaseTest, WithoutASelectedRowKeepsTheDefaults)
{
    add_row("Library");
    globals().MainWindow_launched = true;
    globals().ViewType = 2;
    main_window->headings = { ListBoxHeading(1, 200, true) };
    for (const std::int32_t selected : { -1, 1 }) {
        sidebar->current = selected;
        const MovieDatabase row(false);
        EXPECT_EQ(row.view_type, 0);
        EXPECT_EQ(row.list_headings.size(), 15u);
    }
}

TEST_F(MovieDatabaseTest, SyncListHeadingChangesTheLastColumnOrAppends)
{
    MovieDatabase row(false);
    row.list_headings = { ListBoxHeading(6, 100, true), ListBoxHeading(7, 100, true), ListBoxHeading(6, 200, true) };

    row.sync_list_heading(6, false);
    EXPECT_EQ(columns_of(row), (std::vector<Column> { { 6, 100, true }, { 7, 100, true }, { 6, 200, false } }));

    row.sync_list_heading(10, true);
    EXPECT_EQ(columns_of(row).back(), (Column { 10, 250, true }));

    row.sync_list_heading(16, true);
    EXPECT_EQ(columns_of(row).back(), (Column { 16, 0, true }));
}

TEST_F(MovieDatabaseTest, SyncListHeadingsFollowsTheGlobalsNotTheRow)
{
    MovieDatabase row(false);
    row.show_dates = true;
    globals().ShowDates = false;
    row.sync_list_headings();
    EXPECT_FALSE(column(row, 12).visible);

    row.show_dates = false;
    globals().ShowDates = true;
    row.sync_list_headings();
    EXPECT_TRUE(column(row, 12).visible);
}

TEST_F(MovieDatabaseTest, SyncSettingsCopiesTheViewButNoWidths)
{
    MovieDatabase other(false);
    other.scrollPosition = 40;
    other.scrollPositionX = 7;
    other.view_type = 2;
    other.gallery_sort_type = 5;
    other.gallery_sort_reversed = true;
    other.thumbnail_size = 80;
    other.show_names = false;
    other.show_authors = false;
    other.show_formats = true;
    other.list_headings[3].width = 300;   // Author

    MovieDatabase row(false);
    row.list_headings[0].visible = true;
    row.sync_settings(other);

    EXPECT_EQ(row.scrollPosition, 40);
    EXPECT_EQ(row.scrollPositionX, 7);
    EXPECT_EQ(row.view_type, 2);
    EXPECT_EQ(row.gallery_sort_type, 5);
    EXPECT_TRUE(row.gallery_sort_reversed);
    EXPECT_EQ(row.thumbnail_size, 80);
    EXPECT_FALSE(row.show_names);
    EXPECT_FALSE(column(row, 6).visible);
    EXPECT_EQ(column(row, 6).width, 175);
    EXPECT_TRUE(column(row, 17).visible);
    EXPECT_TRUE(column(row, 1).visible);
    EXPECT_EQ(other.list_headings[3].width, 300);
}

TEST_F(MovieDatabaseTest, IndexByIdentity)
{
    auto library = add_row("Library");
    auto folder = add_row("Folder");
    auto child = add_row("Child", 2);
    auto stale = add_row("Stale", 3);   // its parent link points past itself
    auto removed = std::make_shared<MovieDatabase>(false);

    EXPECT_EQ(library->index(), 0);
    EXPECT_EQ(folder->index(), 1);
    EXPECT_EQ(child->index(), 2);
    stale->parent = 4;
    EXPECT_EQ(stale->index(), 3);
    EXPECT_EQ(removed->index(), -1);
    rows().erase(rows().begin() + 1);
    EXPECT_EQ(folder->index(), -1);
}

TEST_F(MovieDatabaseTest, ParentsFollowTheirRowsAcrossAReordering)
{
    add_row("Library");
    auto top = add_row("Top");
    auto folder = add_row("Folder");
    auto first = add_row("First", 3);
    auto second = add_row("Second", 3);
    auto last = add_row("Last");

    MovieDatabase::setTempParents();
    // Move the folder with its children to the end.
    rows() = { rows()[0], top, last, folder, first, second };
    MovieDatabase::setParents();

    EXPECT_EQ(first->parent, 4);
    EXPECT_EQ(second->parent, 4);
    EXPECT_EQ(folder->parent, 0);
    EXPECT_EQ(last->parent, 0);
    EXPECT_EQ(top->parent, 0);
    EXPECT_FALSE(first->temp_parent);
}

TEST_F(MovieDatabaseTest, BrokenParentLinksBecomeTopLevel)
{
    add_row("Library");
    auto self = add_row("Self", 2);   // its own parent
    auto a = add_row("A", 4);
    auto b = add_row("B", 3);   // A and B are each other's parent
    auto below = add_row("Below", 3);
    auto outside = add_row("Outside", 99);

    MovieDatabase::setTempParents();
    MovieDatabase::setParents();

    EXPECT_EQ(self->parent, 0);
    EXPECT_EQ(outside->parent, 0);
    // The cycle is cut at its later row; the rest of the tree stays.
    EXPECT_EQ(b->parent, 0);
    EXPECT_EQ(a->parent, 4);
    EXPECT_EQ(below->parent, 3);
}

TEST_F(MovieDatabaseTest, ChildrenOfARemovedParentBecomeTopLevel)
{
    add_row("Library");
    auto folder = add_row("Folder");
    auto child = add_row("Child", 2);

    MovieDatabase::setTempParents();
    rows().erase(rows().begin() + 1);
    MovieDatabase::setParents();

    EXPECT_EQ(child->parent, 0);
}

}
