#include "ui/main/ViewSwitchFixture.h"

#include "framework/gui/MouseCursor.h"
#include "framework/gui/Picture.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/listview/ColumnLayout.h"
#include "ui/main/listview/ListCellRefit.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

using model::ListBoxHeading;
namespace art = artwork;
constexpr int kParked = -1000000;

ListBoxHeading column(std::int32_t type, std::int32_t width, bool visible = true)
{
    return ListBoxHeading(type, width, visible);
}

// --- Where the handles go ---

TEST(ColumnLayout, HandlesStraddleTheVisibleEdgesInsideTheHeader)
{
    // 100, a hidden 50, 200, 100; the header at 10, 400 wide.
    const std::vector<ListBoxHeading> columns
        = { column(1, 100), column(2, 50, false), column(6, 200), column(7, 100) };
    struct Case {
        int scroll;
        std::array<int, 4> lefts;
    };
    const Case cases[] = {
        { 0, { 107, kParked, 307, kParked } },   // the last edge at 400: past the margin
        { 6, { 101, kParked, 301, 401 } },       // 394 is just inside
        { 5, { 102, kParked, 302, kParked } },   // 395 is not
        { 94, { 13, kParked, 213, 313 } },       // 6 is just inside
        { 95, { kParked, kParked, 212, 312 } },  // 5 is not
        { 450, { kParked, kParked, kParked, kParked } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        const auto lefts = ui::resize_handle_lefts(columns, c.scroll, 10, 400, true);
        for (std::size_t i = 0; i < c.lefts.size(); ++i)
            EXPECT_EQ(lefts[i], c.lefts[i]) << i;
        for (std::size_t i = c.lefts.size(); i < lefts.size(); ++i)
            EXPECT_EQ(lefts[i], kParked) << "no column: " << i;
    }
    for (const int left : ui::resize_handle_lefts(columns, 0, 10, 400, false))
        EXPECT_EQ(left, kParked) << "a hidden header parks them all";
}

TEST(ColumnLayout, TheWaysAnEdgeMayMoveFollowTheLimits)
{
    struct Case {
        std::int32_t type, width;
        ui::ResizeWays ways;
    };
    // Name 70 to 500, My Rating fixed at 79.
    const Case cases[] = {
        { 1, 70, ui::ResizeWays::grow_only },
        { 1, 500, ui::ResizeWays::shrink_only },
        { 1, 71, ui::ResizeWays::both },
        { 3, 79, ui::ResizeWays::none },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::resize_ways(column(c.type, c.width)), c.ways) << c.type << " " << c.width;
}

TEST(ListCellRefit, CellsAreDrawnAgainOnlyWhereTheNewWidthChangesThem)
{
    struct Case {
        const char* name;
        std::int32_t type;
        int text_width;
        bool truncated;
        int old_width, new_width;
        bool refit;
    };
    const Case cases[] = {
        { "a cut text may show more", 6, 90, true, 100, 150, true },
        { "a whole text that still fits", 6, 90, false, 100, 92, false },
        { "a whole text that no longer fits", 6, 90, false, 100, 91, true },
        { "a name beside its icon", 1, 90, false, 200, 114, false },
        { "a name no longer fitting beside its icon", 1, 90, false, 200, 113, true },
        { "a date passing 120", 12, 60, false, 125, 120, true },
        { "a date staying above 120", 12, 60, false, 125, 121, false },
        { "an import date passing 120", 14, 60, false, 110, 130, true },
        { "a last played date passing 120", 15, 60, false, 110, 130, true },
    };
    for (const Case& c : cases) {
        model::ListViewImage cell;
        cell.width = c.text_width;
        cell.truncated = c.truncated;
        EXPECT_EQ(ui::list_cell_needs_refit(cell, c.type, c.old_width, c.new_width), c.refit) << c.name;
    }
}

// --- The handles in the window ---

// The list view with Name (150), Time (80), My Rating (79) and a hidden
// Date (130); the header at left 200, top 40, 400 wide.
class ColumnResizeTest : public ViewSwitchFixture {
protected:
    ColumnResizeTest()
    {
        window->ChangeView(1, false);
        window->state.list_view.ListBoxHeadings
            = { column(1, 150), column(2, 80), column(3, 79), column(12, 130, false) };
        auto& header = control("HeaderCanvas");
        header.SetBounds(200, 40, 400, 17);
        header.SetVisible(true);
        auto& scroller = window->control_as<ui::NewScrollBar>("ScrollBar4");
        scroller.set_width(400);
        paint_header();
        window->HeaderCanvas_MouseEnter();
    }

    fw::Control& control(const char* name) const { return window->control_as<fw::Control>(name); }
    ui::FixedCanvas& handle(int index) const
    {
        return window->control_as<ui::FixedCanvas>("ResizeHeaderCanvas", index);
    }
    std::int32_t width(int index) const
    {
        return window->state.list_view.ListBoxHeadings.at(static_cast<std::size_t>(index)).width;
    }
    void paint_header()
    {
        fw::Picture picture(400, 17);
        window->HeaderCanvas_Paint(picture.Graphics());
    }
    // Drags the pressed handle until the pointer stands at window x.
    void drag_to(int index, int window_x) { handle(index).callMouseDrag(window_x - handle(index).Left(), 8); }
};

TEST_F(ColumnResizeTest, TheHeaderPaintPutsTheHandlesOnTheEdgesAndThePointerBringsThemWithinReach)
{
    const int lefts[] = { 347, 427, 506, kParked, kParked };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(handle(i).Left(), lefts[i]) << i;
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(handle(i).Top(), 40) << i;

    window->HeaderCanvas_MouseExit();
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(handle(i).Top(), kParked) << i;
    EXPECT_EQ(handle(0).Left(), 347) << "leaving keeps the places";
}

TEST_F(ColumnResizeTest, ADragFollowsThePointerWithinTheColumnsLimits)
{
    struct Step {
        int travel;
        std::int32_t width;
        fw::MouseCursor cursor;
    };
    // Name: 70 to 500, 150 at the press.
    const Step steps[] = {
        { 30, 180, art::ResizeLeftRightCursor() },
        { -100, 70, art::ResizeRightCursor() },
        { -79, 71, art::ResizeLeftRightCursor() },
        { 400, 500, art::ResizeLeftCursor() },
        { 0, 150, art::ResizeLeftRightCursor() },
    };
    // A press 2 pixels left of the edge: the width does not jump.
    ASSERT_TRUE(handle(0).callMouseDown(1, 8));
    EXPECT_EQ(width(0), 150);
    const int pressed_at = 347 + 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.travel);
        drag_to(0, pressed_at + s.travel);
        EXPECT_EQ(width(0), s.width);
        EXPECT_TRUE(handle(0).MouseCursor() == s.cursor);
    }
    handle(0).callMouseUp(0, 8);
    EXPECT_FALSE(window->state.list_view.DraggingHeader);
    EXPECT_EQ(window->state.list_view.DraggingHeader_index, -1);
}

TEST_F(ColumnResizeTest, WideningAColumnMovesTheHandlesToItsRight)
{
    ASSERT_TRUE(handle(0).callMouseDown(3, 8));
    drag_to(0, 350 + 40);
    paint_header();
    EXPECT_EQ(handle(0).Left(), 387);
    EXPECT_EQ(handle(1).Left(), 467);
    EXPECT_EQ(handle(2).Left(), 546);
}

TEST_F(ColumnResizeTest, EscapePutsTheWidthBackAndTheGestureResizesNoMore)
{
    ASSERT_TRUE(handle(1).callMouseDown(3, 8));
    drag_to(1, 430 - 10);
    EXPECT_EQ(width(1), 70);
    window->cancel_column_resize();
    EXPECT_EQ(width(1), 80);
    EXPECT_EQ(handle(1).MouseCursor().shape(), fw::MouseCursor::Shape::Arrow);
    drag_to(1, 430 + 15);
    EXPECT_EQ(width(1), 80);
    EXPECT_EQ(window->state.list_view.DraggingHeader_index, 1) << "keys stay taken until the release";
    handle(1).callMouseUp(0, 8);
    EXPECT_EQ(window->state.list_view.DraggingHeader_index, -1);
}

TEST_F(ColumnResizeTest, AFixedWidthColumnTakesNoPressAndKeepsItsCursor)
{
    handle(2).SetMouseCursor(art::GrabCursor());
    handle(2).MouseEnter();
    EXPECT_TRUE(handle(2).MouseCursor() == art::GrabCursor());
    EXPECT_FALSE(handle(2).callMouseDown(3, 8));
    EXPECT_FALSE(window->state.list_view.DraggingHeader);
    drag_to(2, 600);
    EXPECT_EQ(width(2), 79);
}

TEST_F(ColumnResizeTest, EnteringAHandleShowsTheWaysItsEdgeMayMove)
{
    struct Case {
        int index;
        std::int32_t width;
        fw::MouseCursor cursor;
    };
    const Case cases[] = {
        { 0, 70, art::ResizeRightCursor() },
        { 0, 500, art::ResizeLeftCursor() },
        { 1, 80, art::ResizeLeftRightCursor() },
        { 2, 79, art::GrabCursor() },   // fixed: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        window->state.list_view.ListBoxHeadings[static_cast<std::size_t>(c.index)].width = c.width;
        handle(c.index).SetMouseCursor(art::GrabCursor());
        handle(c.index).MouseEnter();
        EXPECT_TRUE(handle(c.index).MouseCursor() == c.cursor);
        handle(c.index).MouseExit();
        EXPECT_EQ(handle(c.index).MouseCursor().shape(), fw::MouseCursor::Shape::Arrow);
    }
}

TEST_F(ColumnResizeTest, AHandleWithoutAColumnGoesOutOfReach)
{
    EXPECT_FALSE(handle(7).callMouseDown(3, 8));
    EXPECT_EQ(handle(7).Top(), kParked);
    EXPECT_FALSE(window->state.list_view.DraggingHeader);
    handle(8).MouseEnter();
    EXPECT_EQ(handle(8).Top(), kParked);
}

TEST_F(ColumnResizeTest, TheSidewaysRangeFollowsTheColumnsWithoutJumping)
{
    auto& scroller = window->control_as<ui::NewScrollBar>("ScrollBar4");
    window->state.list_view.ListBoxHeadings = { column(1, 300), column(13, 274) };
    struct Step {
        std::int32_t name_width;
        std::int32_t value;
        std::int32_t maximum;
    };
    const Step steps[] = {
        { 300, 0, 174 },     // 574 in 400
        { 301, 150, 175 },
        { 200, 150, 150 },   // 474 would give 74: held at the value
        { 350, 150, 224 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name_width);
        scroller.set_value(s.value);
        window->ResizeListViewHeading(0, s.name_width);
        EXPECT_EQ(scroller.Maximum(), s.maximum);
        EXPECT_EQ(scroller.Value(), s.value);
    }
}

TEST_F(ColumnResizeTest, ANewWidthDropsTheCellsItRefits)
{
    auto& videos = Variables::state().MovieData.front()->itemMovs;
    auto cut = std::make_shared<model::ListViewImage>();
    cut->width = 60;
    cut->truncated = true;
    auto whole = std::make_shared<model::ListViewImage>();
    whole->width = 60;
    videos[0]->list_view_images[0] = cut;
    videos[1]->list_view_images[0] = whole;
    videos[2]->list_view_images[1] = cut;   // another column

    window->ResizeListViewHeading(0, 170);
    EXPECT_FALSE(videos[0]->list_view_images[0]);
    EXPECT_TRUE(videos[1]->list_view_images[0]);
    EXPECT_TRUE(videos[2]->list_view_images[1]);
}

}
}
