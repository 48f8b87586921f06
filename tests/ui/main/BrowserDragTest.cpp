#include "BrowserInputFixture.h"

#include "framework/runtime/Timer.h"
#include "model/CellRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace movarn::test {
namespace {

using Positions = std::vector<std::int32_t>;

class BrowserDragTest : public BrowserInputTest {
protected:
    BrowserDragTest()
    {
        window->state.activity.WindowActivated = true;
        window->control_as<fw::Control>("WatchCanvas").SetVisible(true);
        show_videos(12);
        wait(5);
    }
    ui::BrowserSelectionState& press_state() { return window->state.selection; }
    [[nodiscard]] int vertical() const { return scroll_bar("ScrollBar1").Value(); }
};

TEST_F(BrowserDragTest, AMovePastFivePixelsFromThePressDragsTheSelectedVideos)
{
    struct Case {
        int dx, dy;
        bool drags;
    };
    const Case cases[] = { { 5, 0, false }, { 6, 0, true }, { 0, -5, false }, { 0, -6, true }, { -5, 5, false },
        { -6, 0, true }, { 0, 6, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        later.drags.clear();
        selection() = { 2, 5 };
        wait(5);
        // Video 5's cell: x 24 to 143, y 142 to 253.
        press(60, 180);
        move(60 + c.dx, 180 + c.dy);
        EXPECT_EQ(later.drags.size(), c.drags ? 1U : 0U);
        release(60 + c.dx, 180 + c.dy);
        // A drag carries the whole selection; a click reduces it.
        EXPECT_EQ(selection(), c.drags ? (Positions { 2, 5 }) : (Positions { 5 }));
    }
}

TEST_F(BrowserDragTest, APlainClickOnOneOfThreeSelectedKeepsItAloneButADragKeepsAll)
{
    selection() = { 1, 5, 9 };
    press(60, 180);
    EXPECT_EQ(selection(), (Positions { 1, 5, 9 }));
    release(60, 180);
    EXPECT_EQ(selection(), (Positions { 5 }));

    selection() = { 1, 5, 9 };
    wait(5);
    press(60, 180);
    move(80, 200);
    release(80, 200);
    EXPECT_EQ(selection(), (Positions { 1, 5, 9 }));
    ASSERT_EQ(later.drags.size(), 1U);
    EXPECT_EQ(later.drags[0], std::make_pair(80, 200));
}

TEST_F(BrowserDragTest, NoDragOfVideosStartsOffThePictureOrWhileTheWindowIsInactive)
{
    video(1).pic = std::make_shared<fw::Picture>(80, 60);   // 20 right and 15 down in its cell
    selection() = { 1 };
    press(30, 20);   // on the cell, beside the picture
    move(60, 60);
    release(60, 60);
    EXPECT_TRUE(later.drags.empty());

    window->state.activity.WindowActivated = false;
    wait(5);
    press(60, 50);
    move(90, 80);
    release(90, 80);
    EXPECT_TRUE(later.drags.empty());
}

TEST_F(BrowserDragTest, TheRubberBandStartsOnEmptyGridSpaceWhenTheMouseLeavesBothAxes)
{
    struct Case {
        int view;
        int x, y;
        bool band;
    };
    // From the left margin at (10, 200); one video, so that the list and
    // the gallery have empty space below it.
    window->state.search.SearchNames.resize(1);
    const Case cases[] = { { 0, 10, 250, false }, { 0, 60, 200, false }, { 0, 11, 201, true }, { 1, 40, 250, false },
        { 2, 40, 250, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " to " << c.x << ", " << c.y);
        Variables::state().ViewType = c.view;
        wait(5);
        // Below the last list row, and the gallery's, there is no video.
        const int y = c.view == 0 ? 200 : 390;
        press(10, y);
        move(c.x, c.y - 200 + y);
        EXPECT_EQ(press_state().SelectionBox, c.band);
        EXPECT_FALSE(press_state().AllowDrag && c.band);
        release(c.x, c.y - 200 + y);
        EXPECT_FALSE(press_state().SelectionBox);
        EXPECT_TRUE(later.drags.empty());
    }
}

TEST_F(BrowserDragTest, TheRubberBandScrollsByTheMousesDepthIntoTheEdgeBands)
{
    auto& bar = scroll_bar("ScrollBar1");
    bar.SetMaximum(1000);
    bar.SetValue(200);
    press(10, 200);
    const int edits_cancelled = sidebar_later.cancelled_edits;
    move(40, 230);
    ASSERT_TRUE(press_state().SelectionBox);
    EXPECT_EQ(vertical(), 200);   // between the bands

    struct Step {
        int y;
        int value;
    };
    // 5 above the top: 25 a step; 10 inside the top: 10; 15 inside the
    // bottom (400 high): 5 into its band, 5 down.
    for (const Step s : { Step { -5, 175 }, Step { -6, 149 }, Step { 10, 139 }, Step { 385, 144 }, Step { 200, 144 } }) {
        move(40, s.y);
        EXPECT_EQ(vertical(), s.value) << "mouse at " << s.y;
    }
    // The scroll bar's own change handler stays quiet meanwhile.
    EXPECT_EQ(sidebar_later.cancelled_edits, edits_cancelled);
    release(40, 200);

    // At the top nothing scrolls up.
    bar.SetValue(0);
    wait(5);
    press(10, 200);
    move(40, 230);
    move(40, -5);
    EXPECT_EQ(vertical(), 0);
    release(40, -5);
}

TEST_F(BrowserDragTest, DraggingAlongTheStarsChangesTheRatingLive)
{
    selection() = { 1 };
    // The strip of video 1 starts at x 49.
    press(50, 120);
    ASSERT_TRUE(press_state().DragRating);
    EXPECT_EQ(video(1).rating, 1);
    struct Step {
        int x;
        std::int32_t rating;
    };
    for (const Step s : { Step { 49 + 14, 1 }, Step { 49 + 15, 2 }, Step { 49 + 28, 2 }, Step { 49 + 29, 3 },
             Step { 49, 0 }, Step { 10, 0 }, Step { 49 + 71, 5 }, Step { 400, 5 } }) {
        move(s.x, 120);
        EXPECT_EQ(video(1).rating, s.rating) << "x " << s.x;
    }
    // One capture per change: the press's 1, then 2, 3, 0 and 5.
    EXPECT_EQ(later.undo_captures.size(), 5U);
    release(400, 120);
    EXPECT_TRUE(later.drags.empty());
    EXPECT_FALSE(press_state().SelectionBox);
    EXPECT_EQ(selection(), (Positions { 1 }));
}

TEST_F(BrowserDragTest, ReleasingOnAFieldOfTheOnlySelectedVideoStartsItsEditing)
{
    // The name field under video 1's picture as the paint recorded it.
    model::InlineEditRect name(1, 2, 11, false, 10, 80, 2, 14, 120, 0);
    name.image_left = 24;
    name.image_top = 15;
    video(1).inline_edits = { name };
    auto& timer = window->member_as<fw::Timer>("SelectForEditingTimer");
    struct Case {
        int x, y;
        bool edits;
    };
    // The field is 2 wide but takes 5: x 34 to 38, y 95 to 108.
    for (const Case c : { Case { 34, 96, true }, Case { 38, 108, true }, Case { 39, 96, false }, Case { 34, 109, false } }) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        timer.SetMode(fw::TimerMode::Off);
        window->state.editing.InlineEditMovie = nullptr;
        selection() = { 1 };
        wait(5);
        click(c.x, c.y);
        EXPECT_EQ(timer.Mode() == fw::TimerMode::Single, c.edits);
        EXPECT_EQ(window->state.editing.InlineEditMovie != nullptr, c.edits);
    }
    // Not after a double click.
    timer.SetMode(fw::TimerMode::Off);
    wait(0.3);
    click(34, 109);
    EXPECT_EQ(sidebar_later.plays.size(), 1U);
    EXPECT_EQ(timer.Mode(), fw::TimerMode::Off);
}

}
}

namespace movarn::test {
namespace {

TEST_F(BrowserDragTest, ARatingClickWhileArrangedByRatingSortsTheViewAgain)
{
    // Video 12's strip: cell left 456, bottom 380; x 481 to 550, y 368 to 380.
    for (const std::int32_t sort_type : { 6, 5 }) {
        SCOPED_TRACE(sort_type);
        Variables::state().SortType = sort_type;
        window->state.sort.ThumbnailSortType = 0;
        video(12).rating = 0;
        selection() = { 12 };
        wait(5);
        click(500, 375);
        EXPECT_EQ(video(12).rating, 2);
        // The sort keeps its code as the grid's.
        EXPECT_EQ(window->state.sort.ThumbnailSortType, sort_type == 5 ? 5 : 0);
        EXPECT_EQ(selection().size(), 1U);
    }
}

TEST_F(BrowserDragTest, TheReleaseOfARatingPressRecordsTheRatingForSharing)
{
    video(1).sharing = true;
    selection() = { 1 };
    press(100, 120);
    EXPECT_TRUE(video(1).sharing_values.empty());
    move(110, 120);
    release(110, 120);
    ASSERT_GE(video(1).sharing_values.size(), 7U);
    EXPECT_EQ(video(1).sharing_values[6].data, "5");
}

}
}
