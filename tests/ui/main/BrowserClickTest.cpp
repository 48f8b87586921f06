#include "BrowserInputFixture.h"

#include "framework/gui/Picture.h"
#include "model/ListBoxHeading.h"
#include "model/MovieDatabase.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace movarn::test {
namespace {

using Positions = std::vector<std::int32_t>;

// A point inside the picture of the grid cell at a position.
int cell_x(int position) { return 24 + (position - 1) % 4 * 144 + 10; }
int cell_y(int position) { return 15 + (position - 1) / 4 * 127 + 10; }

class BrowserClickTest : public BrowserInputTest {
protected:
    // A press far enough in time from the last one never to complete a
    // double click.
    void fresh_click(int x, int y, Modifiers keys = {})
    {
        wait(5);
        click(x, y, keys);
    }
    void click_position(int position, Modifiers keys = {}) { fresh_click(cell_x(position), cell_y(position), keys); }
    // The position a plain press selects alone, with nothing selected.
    std::optional<std::int32_t> hit(int x, int y)
    {
        selection().clear();
        fresh_click(x, y);
        if (selection().empty())
            return std::nullopt;
        EXPECT_EQ(selection().size(), 1U);
        return selection().front();
    }
    ui::BrowserSelectionState& press_state() { return window->state.selection; }
};

TEST_F(BrowserClickTest, APressInTheGridHitsTheCellUnderItsPictureAndCaption)
{
    show_videos(12);
    scroll_bar("ScrollBar1").SetMaximum(1000);
    struct Case {
        int scroll, x, y;
        std::optional<std::int32_t> position;
    };
    const Case cases[] = {
        { 0, 30, 20, 1 },
        { 0, 10, 20, std::nullopt },    // left margin
        { 0, 143, 20, 1 },              // last pixel of the first cell
        { 0, 144, 20, std::nullopt },   // the gap between columns
        { 0, 170, 150, 6 },             // row 1, column 1: the cell from (168, 142)
        { 0, 170, 140, std::nullopt },  // between rows
        { 0, 590, 20, std::nullopt },   // right of the last column
        { 0, 30, 126, 1 },              // the caption under the picture
        { 100, 30, 30, std::nullopt },
        { 100, 30, 50, 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " at " << c.x << ", " << c.y);
        scroll_bar("ScrollBar1").SetValue(c.scroll);
        EXPECT_EQ(hit(c.x, c.y), c.position);
    }
}

TEST_F(BrowserClickTest, APressInTheGridPastTheLastVideoHitsNothing)
{
    show_videos(5);
    EXPECT_EQ(hit(cell_x(5), cell_y(5)), 5);
    EXPECT_EQ(hit(cell_x(6), cell_y(6)), std::nullopt);
}

TEST_F(BrowserClickTest, ABrowserNarrowerThanAThumbnailHitsOneColumn)
{
    show_videos(3);
    // One column across 600 pixels: gaps of 240 either side.
    window->state.browser.NumMoviesX = 0;
    EXPECT_EQ(hit(30, 20), std::nullopt);
    EXPECT_EQ(hit(250, 20), 1);
    EXPECT_EQ(hit(250, 150), 2);
}

TEST_F(BrowserClickTest, OnlyAPressOnTheThumbnailItselfMayStartADrag)
{
    show_videos(2);
    video(1).pic = std::make_shared<fw::Picture>(160, 90);   // scaled to 120 by 67.5, 11 down
    video(2).pic = std::make_shared<fw::Picture>(80, 60);    // unscaled, 20 right and 15 down
    const auto& values = Variables::sidebar_values();
    struct Case {
        int x, y;
        bool may_drag;
        int offset_x, offset_y;
    };
    const Case cases[] = {
        { 30, 40, true, 6, 14 },
        { 30, 25, false, 0, 0 },     // above the picture
        { 30, 100, false, 0, 0 },    // below it, on the caption
        { 168 + 20, 15 + 15, true, 0, 0 },
        { 168 + 19, 15 + 15, false, 0, 0 },
        { 168 + 99, 15 + 74, true, 79, 59 },
        { 168 + 100, 15 + 74, false, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        selection().clear();
        wait(5);
        press(c.x, c.y);
        EXPECT_EQ(press_state().AllowDrag, c.may_drag);
        if (c.may_drag) {
            EXPECT_EQ(values.DragOffsetX, c.offset_x);
            EXPECT_EQ(values.DragOffsetY, c.offset_y);
        }
        release(c.x, c.y);
        EXPECT_EQ(selection().size(), 1U);
    }
}

TEST_F(BrowserClickTest, AListPressHitsTheRowAtAnyXAndAGalleryPressTheItem)
{
    show_videos(3);
    scroll_bar("ScrollBar1").SetMaximum(1000);
    Variables::state().ViewType = 1;
    struct Case {
        int scroll, y;
        std::optional<std::int32_t> position;
    };
    for (const Case& c : { Case { 0, 0, std::nullopt }, Case { 0, 1, 1 }, Case { 0, 18, 1 }, Case { 0, 19, 2 },
             Case { 0, 54, 3 }, Case { 0, 55, std::nullopt }, Case { 40, 0, 3 } }) {
        scroll_bar("ScrollBar1").SetValue(c.scroll);
        EXPECT_EQ(hit(590, c.y), c.position) << "list y " << c.y << " scroll " << c.scroll;
    }

    Variables::state().ViewType = 2;
    scroll_bar("ScrollBar1").SetValue(0);
    const int item = window->GetPicture_gallery_offset(-1);
    ASSERT_GT(item, 20);
    ASSERT_LT(item * 2, kHeight);
    for (const auto& [y, position] : { std::pair<int, std::optional<std::int32_t>> { 0, std::nullopt },
             { 1, 1 }, { item, 1 }, { item + 1, 2 } })
        EXPECT_EQ(hit(10, y), position) << "gallery y " << y;
}

TEST_F(BrowserClickTest, ShiftCtrlAndPlainClicksFollowTheSelectionRules)
{
    show_videos(12);
    const Modifiers shift { .shift = true };
    const Modifiers ctrl { .ctrl = true };
    struct Case {
        const char* what;
        Positions before;
        int position;
        Modifiers keys;
        Positions after;
    };
    const Case cases[] = {
        { "shift inside the range shrinks it", { 3, 7 }, 5, shift, { 3, 4, 5 } },
        { "shift below extends to the top", { 3, 7 }, 9, shift, { 3, 4, 5, 6, 7, 8, 9 } },
        { "shift above runs to the largest", { 3, 7 }, 1, shift, { 1, 2, 3, 4, 5, 6, 7 } },
        { "ctrl on a selected video removes it", { 2, 5 }, 5, ctrl, { 2 } },
        { "ctrl on another adds it last", { 2, 5 }, 8, ctrl, { 2, 5, 8 } },
        { "plain on the only selected keeps it", { 5 }, 5, {}, { 5 } },
        { "plain on another selects it alone", { 5 }, 2, {}, { 2 } },
        { "plain on one of several keeps one after the release", { 2, 5 }, 5, {}, { 5 } },
        { "plain with nothing selected", {}, 4, {}, { 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selection() = c.before;
        click_position(c.position, c.keys);
        EXPECT_EQ(selection(), c.after);
        // The release never sets up a rectangle or a rating.
        EXPECT_FALSE(press_state().SelectionBox);
        EXPECT_FALSE(press_state().DragRating);
    }
}

TEST_F(BrowserClickTest, WhatThePressLeavesForTheRelease)
{
    show_videos(12);
    // A plain press on one of two selected videos changes nothing yet.
    selection() = { 2, 5 };
    wait(5);
    press(cell_x(5), cell_y(5));
    EXPECT_EQ(selection(), (Positions { 2, 5 }));
    EXPECT_EQ(press_state().ClickedMovie, 5);
    release(cell_x(5), cell_y(5));

    // A plain press on the only selected video may become an edit.
    wait(5);
    press(cell_x(5), cell_y(5));
    EXPECT_EQ(press_state().ClickedMovie, -2);
    release(cell_x(5), cell_y(5));

    // A Ctrl press that removes a video never drags.
    selection() = { 2, 5 };
    wait(5);
    press(cell_x(5), cell_y(5), { .ctrl = true });
    EXPECT_FALSE(press_state().AllowDrag);
    EXPECT_TRUE(window->state.browser.MainCanvasDragging);
    release(cell_x(5), cell_y(5));
    EXPECT_FALSE(window->state.browser.MainCanvasDragging);
}

TEST_F(BrowserClickTest, APressOnEmptySpaceEmptiesTheSelectionUnlessShiftOrCtrlIsHeld)
{
    show_videos(12);
    struct Case {
        Modifiers keys;
        Positions after, kept_for_the_band;
    };
    for (const Case& c : { Case { {}, {}, {} }, Case { { .shift = true }, { 2, 5 }, { 2, 5 } },
             Case { { .ctrl = true }, { 2, 5 }, { 2, 5 } } }) {
        selection() = { 2, 5 };
        wait(5);
        press(10, 20, c.keys);
        EXPECT_EQ(selection(), c.after);
        EXPECT_EQ(press_state().SelectedBoxMovies, c.kept_for_the_band);
        release(10, 20);
    }
    // In the list a held key keeps the selection without noting it.
    Variables::state().ViewType = 1;
    selection() = { 2, 5 };
    wait(5);
    press(10, 300, { .ctrl = true });
    EXPECT_EQ(selection(), (Positions { 2, 5 }));
    EXPECT_TRUE(press_state().SelectedBoxMovies.empty());
    release(10, 300);
}

TEST_F(BrowserClickTest, TwoPressesOnOneVideoWithinASecondPlayIt)
{
    show_videos(12);
    struct Case {
        const char* what;
        int first, second;
        double apart;
        bool played;
    };
    const Case cases[] = {
        { "0.8 s apart", 4, 4, 0.8, true },
        { "1.2 s apart", 4, 4, 1.2, false },
        { "on two videos", 4, 5, 0.5, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selection().clear();
        sidebar_later.plays.clear();
        click_position(c.first);
        wait(c.apart);
        press(cell_x(c.second), cell_y(c.second));
        EXPECT_EQ(press_state().DoubleClick, c.played);
        if (c.played) {
            EXPECT_EQ(press_state().DoubleClickedMovie, c.second);
        }
        release(cell_x(c.second), cell_y(c.second));
        EXPECT_EQ(sidebar_later.plays, c.played ? std::vector<bool> { false } : std::vector<bool> {});
        EXPECT_FALSE(press_state().DoubleClick);
    }
}

TEST_F(BrowserClickTest, ASecondCtrlClickWithinTheSecondIsADoubleClickThatKeepsTheVideo)
{
    show_videos(12);
    selection() = { 2 };
    click_position(4, { .ctrl = true });
    EXPECT_EQ(selection(), (Positions { 2, 4 }));
    wait(0.3);
    click(cell_x(4), cell_y(4), { .ctrl = true });
    EXPECT_EQ(selection(), (Positions { 2, 4 }));
    EXPECT_EQ(sidebar_later.plays.size(), 1U);
}

TEST_F(BrowserClickTest, AContextualClickSelectsAnUnselectedVideoAndShowsTheMenu)
{
    show_videos(12);
    selection() = { 2 };
    wait(5);
    press(cell_x(6), cell_y(6), {}, MouseButton::Right);
    EXPECT_EQ(selection(), (Positions { 6 }));
    ASSERT_EQ(later.menus.size(), 1U);
    EXPECT_EQ(later.menus[0], std::make_pair(window->Left() + kLeft + cell_x(6) + 2, window->Top() + kTop + cell_y(6) + 2));
    EXPECT_EQ(Variables::sidebar_values().DragMovie, -2);
    release(cell_x(6), cell_y(6));

    selection() = { 2, 5 };
    wait(5);
    press(cell_x(2), cell_y(2), {}, MouseButton::Right);
    EXPECT_EQ(selection(), (Positions { 2, 5 }));
    EXPECT_EQ(press_state().ClickedMovie, 0);
    release(cell_x(2), cell_y(2));
    EXPECT_EQ(selection(), (Positions { 2, 5 }));

    // A command chosen from the menu ends the press there.
    later.menu_runs_command = true;
    wait(5);
    press(cell_x(2), cell_y(2), {}, MouseButton::Right);
    EXPECT_FALSE(window->state.browser.MainCanvasDragging);
    release(cell_x(2), cell_y(2));

    // Ctrl is the Command key, never the contextual click.
    later.menus.clear();
    click_position(3, { .ctrl = true });
    EXPECT_TRUE(later.menus.empty());
    EXPECT_EQ(selection(), (Positions { 2, 5, 3 }));
}

TEST_F(BrowserClickTest, APressInAnEmptyViewOrWhileTheDragWindowIsOpenSelectsNothing)
{
    selection().clear();
    wait(5);
    press(30, 20);
    EXPECT_EQ(Variables::sidebar_values().DragMovie, -1);
    EXPECT_FALSE(press_state().AllowDrag);
    EXPECT_TRUE(window->state.browser.MainCanvasDragging);
    release(30, 20);

    show_videos(3);
    Variables::helpers().DragWinOpen = true;
    wait(5);
    press(30, 20);
    EXPECT_TRUE(selection().empty());
    EXPECT_FALSE(window->state.browser.MainCanvasDragging);
    release(30, 20);
    Variables::helpers().DragWinOpen = false;
}

// A shown number that names no video (the list and the videos out of step)
// takes no press, no rating and no drag: nothing happens there, as nothing
// is drawn there.
TEST_F(BrowserClickTest, AShownNumberThatNamesNoVideoTakesNoPressOrRating)
{
    show_videos(8);
    window->state.search.SearchNames[2] = 99;
    struct Case {
        const char* what;
        std::int32_t view;
        int x, y;
    };
    const Case cases[] = {
        { "grid picture", 0, cell_x(3), cell_y(3) },
        { "grid stars", 0, cell_x(3) + 50, cell_y(3) + 104 },
        { "list row", 1, 30, 2 * 18 + 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Variables::state().ViewType = c.view;
        selection() = { 3 };
        video(1).rating = 0;
        wait(5);
        // The handlers themselves, so that what they throw reaches the test.
        EXPECT_NO_THROW(window->MainCanvas_MouseDown(c.x, c.y));
        EXPECT_NO_THROW(window->MainCanvas_MouseDrag(c.x + 30, c.y + 30));
        EXPECT_NO_THROW(window->MainCanvas_MouseUp(c.x + 30, c.y + 30));
        EXPECT_FALSE(press_state().DragRating);
        for (int position = 1; position <= 8; ++position)
            EXPECT_EQ(video(position).rating, 0) << position;
    }
}

TEST_F(BrowserClickTest, TheSelectionTestFindsAnyEntry)
{
    selection() = { 4, 9, 2 };
    for (const auto& [position, selected] : { std::pair { 4, true }, { 2, true }, { 9, true }, { 3, false } })
        EXPECT_EQ(window->MovieSelected(position), selected) << position;
    selection().clear();
    EXPECT_FALSE(window->MovieSelected(4));
}

// Stars: the press on the stars of a selected video sets its rating.
class BrowserStarsTest : public BrowserClickTest {
protected:
    // Presses at the point with the video at the position selected alone;
    // answers whether the press was a rating press and leaves the rating.
    bool star_press(int position, int x, int y)
    {
        video(position).rating = 0;
        selection() = { position };
        wait(5);
        press(x, y);
        const bool rating_press = press_state().DragRating;
        release(x, y);
        return rating_press;
    }
};

TEST_F(BrowserStarsTest, TheGridsStarsLieCentredInTheBottomOfTheCell)
{
    show_videos(4);
    // The first cell spans x 24 to 143 and y 15 to 126: the strip x 49 to
    // 118, y 114 to 126.
    struct Case {
        int x, y;
        std::int32_t rating;   // 0: not a rating press
    };
    for (const Case& c : { Case { 49, 120, 1 }, Case { 63, 120, 1 }, Case { 64, 120, 2 }, Case { 118, 126, 5 },
             Case { 100, 114, 4 }, Case { 48, 120, 0 }, Case { 119, 120, 0 }, Case { 80, 113, 0 } }) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(star_press(1, c.x, c.y), c.rating > 0);
        EXPECT_EQ(video(1).rating, c.rating);
        EXPECT_EQ(selection(), (Positions { 1 }));
    }
}

TEST_F(BrowserStarsTest, TheListsStarsLieInTheVisibleRatingColumn)
{
    show_videos(3);
    Variables::state().ViewType = 1;
    auto& columns = window->state.list_view.ListBoxHeadings;
    // Wider than the canvas, so the list scrolls sideways.
    columns = { model::ListBoxHeading(1, 200, true), model::ListBoxHeading(2, 70, false),
        model::ListBoxHeading(3, 80, true), model::ListBoxHeading(4, 90, true), model::ListBoxHeading(5, 1000, true) };
    // The widths as given, whatever the kinds' limits.
    for (const auto& [column, width] : { std::pair { 0, 200 }, { 1, 70 }, { 2, 80 }, { 3, 90 }, { 4, 1000 } })
        columns[static_cast<std::size_t>(column)].width = width;
    scroll_bar("ScrollBar4").SetMaximum(500);
    struct Case {
        int scroll, x;
        std::int32_t rating;
    };
    for (const Case& c : { Case { 0, 200, 0 }, Case { 0, 201, 1 }, Case { 0, 219, 1 }, Case { 0, 220, 2 },
             Case { 0, 261, 4 }, Case { 0, 262, 5 }, Case { 0, 279, 5 }, Case { 0, 280, 0 }, Case { 50, 170, 2 },
             Case { 50, 150, 0 } }) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " scroll " << c.scroll);
        scroll_bar("ScrollBar4").SetValue(c.scroll);
        EXPECT_EQ(star_press(2, c.x, 27), c.rating > 0);
        EXPECT_EQ(video(2).rating, c.rating);
    }

    scroll_bar("ScrollBar4").SetValue(0);
    columns[2].visible = false;
    EXPECT_FALSE(star_press(2, 230, 27));
    // Moved to the end, after "File Size": from 290, the strip from 295.
    columns[2].visible = true;
    std::rotate(columns.begin() + 2, columns.begin() + 3, columns.begin() + 4);
    EXPECT_FALSE(star_press(2, 290, 27));
    EXPECT_TRUE(star_press(2, 296, 27));
    EXPECT_EQ(video(2).rating, 1);
}

TEST_F(BrowserStarsTest, TheGallerysStarsLieAtTheRightOfTheItemsTop)
{
    show_videos(2);
    Variables::state().ViewType = 2;
    // The strip: the 70 pixels before the canvas's last 8, x 522 to 591.
    struct Case {
        int x, y;
        std::int32_t rating;
    };
    for (const Case& c : { Case { 522, 1, 1 }, Case { 536, 10, 1 }, Case { 537, 10, 2 }, Case { 579, 10, 5 },
             Case { 591, 20, 5 }, Case { 521, 10, 0 }, Case { 592, 10, 0 }, Case { 550, 21, 0 } }) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(star_press(1, c.x, c.y), c.rating > 0);
        EXPECT_EQ(video(1).rating, c.rating);
    }
}

TEST_F(BrowserStarsTest, ARatingPressCapturesTheChangeAndNeverSelectsOrCompletesADoubleClick)
{
    show_videos(4);
    selection() = { 1, 2 };
    video(1).rating = 2;
    video(1).drawPicture = std::make_shared<fw::Picture>(4, 4);
    wait(5);
    press(100, 120);
    EXPECT_EQ(video(1).rating, 4);
    EXPECT_EQ(later.undo_captures, (std::vector<std::pair<std::string, std::int32_t>> { { "Video 1", 7 } }));
    EXPECT_EQ(video(1).drawPicture, nullptr);
    EXPECT_EQ(selection(), (Positions { 1, 2 }));
    EXPECT_FALSE(press_state().AllowDrag);
    EXPECT_EQ(Variables::sidebar_values().DragMovie, 0);   // the video's number
    release(100, 120);
    EXPECT_EQ(selection(), (Positions { 1, 2 }));

    // The same star again: no new capture, still a rating press, and no
    // double click.
    wait(0.2);
    press(100, 120);
    EXPECT_TRUE(press_state().DragRating);
    EXPECT_FALSE(press_state().DoubleClick);
    EXPECT_EQ(later.undo_captures.size(), 1U);
    release(100, 120);
    EXPECT_TRUE(sidebar_later.plays.empty());
}

TEST_F(BrowserStarsTest, StarsTakeNoPressOnAnUnselectedVideoWithRatingsHiddenOrInAnotherComputersPlaylist)
{
    show_videos(4);
    // Unselected: the press selects the video.
    selection() = { 2 };
    wait(5);
    click(100, 120);
    EXPECT_EQ(selection(), (Positions { 1 }));
    EXPECT_EQ(video(1).rating, 0);

    Variables::state().ShowRating = false;
    EXPECT_FALSE(star_press(1, 100, 120));
    Variables::state().ShowRating = true;

    const std::int32_t remote = LibraryRows::add_row(9);
    auto& shared = *LibraryRows::rows()[static_cast<std::size_t>(remote)];
    shared.rendezvous = std::make_shared<model::RendezvousItem>();
    shared.itemMovs = LibraryRows::library().itemMovs;
    sidebar.row = remote;
    EXPECT_FALSE(star_press(1, 100, 120));
    EXPECT_EQ(video(1).rating, 0);
}

}
}
