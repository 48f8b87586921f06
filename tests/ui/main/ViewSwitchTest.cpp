#include "ui/main/ViewSwitchFixture.h"

#include "framework/gui/Picture.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "support/EventLoop.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/ThumbnailResize.h"
#include "ui/main/browser/ViewSwitch.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"

#include <gtest/gtest.h>

namespace movarn::test {
namespace {

using Numbers = std::vector<std::int32_t>;

class ViewSwitchTest : public ViewSwitchFixture {
protected:
    ViewSwitchTest()
    {
        auto& sorts = window->state.sort;
        sorts.ThumbnailSortType = 6;
        sorts.ListSortType = 16;
        sorts.ListSortReversed = true;
        sorts.GallerySortType = 6;
        window->ChangeView(0, true);
        areas.cleared_pictures = 0;
        player.calls.clear();
        window->state.browser.ScaleScroll = "nothing!";
    }

    fw::Control& control(const char* name) const { return window->control_as<fw::Control>(name); }
    ui::FixedCanvas& view_switch() const { return window->control_as<ui::FixedCanvas>("ViewCanvas"); }
    ui::GraySlider& slider() const { return window->control_as<ui::GraySlider>("MainSlider"); }
    fw::Timer& resize_timer() const { return window->member_as<fw::Timer>("ThumbnailResizeTimer"); }
    // A press and release on the view switch, without moving between.
    void click_segment(int x)
    {
        ASSERT_TRUE(view_switch().callMouseDown(x, 10));
        view_switch().callMouseUp(x, 10);
    }
};

// --- Switching views ---

TEST_F(ViewSwitchTest, EachViewTakesItsOwnSortAndMarks)
{
    struct Case {
        std::int32_t view;
        std::int32_t sort;
        bool reversed;
        Numbers shown;
    };
    // Thumbnails and gallery keep the stored order; the list sorts by path
    // (the name for videos without a file), reversed.
    const Case cases[] = {
        { 1, 16, true, { 1, 0, 2 } },
        { 2, 6, false, { 0, 1, 2 } },
        { 0, 6, false, { 0, 1, 2 } },
    };
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        window->ChangeView(c.view, false);
        EXPECT_EQ(Variables::state().ViewType, c.view);
        EXPECT_EQ(Variables::state().SortType, c.sort);
        EXPECT_EQ(Variables::state().SortReversed, c.reversed);
        EXPECT_EQ(window->state.search.SearchNames, c.shown);
        EXPECT_EQ(bar.ViewasThumbnails->checked(), c.view == 0);
        EXPECT_EQ(bar.ViewasList->checked(), c.view == 1);
        EXPECT_EQ(bar.ViewasGallery->checked(), c.view == 2);
        EXPECT_EQ(bar.ArrangeMoviesbyFilePath->checked(), c.sort == 16);
        EXPECT_EQ(bar.ArrangeMoviesManually->checked(), c.sort == 6);
        EXPECT_EQ(bar.ViewShowExtendedInfo->visible(), c.view == 2);
        EXPECT_EQ(bar.ViewShowDates->visible(), c.view == 1);
        EXPECT_EQ(bar.ViewShowNames->visible(), c.view != 1);
    }
}

TEST_F(ViewSwitchTest, TheScrollModeHandedToTheLayoutFollowsTheCause)
{
    struct Case {
        const char* name;
        bool row_selected, opening, can_update, loading, selection;
        const char* mode;
    };
    const Case cases[] = {
        { "command while opening", false, true, false, false, true, "switch views! and change!" },
        { "command with a selection", false, false, true, false, true, "scroll movie" },
        { "command", false, false, true, false, false, "switch views!" },
        { "row while updating", true, false, true, false, true, "switch views! and change!" },
        { "row while loading", true, false, false, true, false, "switch views! and change!" },
        { "row with a selection", true, false, false, false, true, "scroll movie" },
        { "row", true, false, false, false, false, "nothing!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->ChangeView(0, true);
        Variables::start_assets().Opening = c.opening;
        window->state.browser.CanUpdate = c.can_update;
        window->state.activity.LoadingPart1 = c.loading;
        Variables::state().SelectedMovies = c.selection ? Numbers { 2 } : Numbers {};
        window->state.browser.ScaleScroll = "unset";
        // The search after the sort runs once without its layout pass,
        // which would take the mode handed to it.
        window->state.search.UpdateSearch = false;
        // A command switches to another view; a row may keep the view.
        window->ChangeView(c.row_selected ? 0 : 2, c.row_selected);
        EXPECT_EQ(window->state.browser.ScaleScroll, c.mode);
    }
}

// The list shows its header and hides the thumbnail slider and Show Names;
// the other views the reverse, also when a selected video is scrolled to.
TEST_F(ViewSwitchTest, TheSliderAndTheHeaderFollowTheViewWhateverTheSelection)
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    for (const Numbers& selection : { Numbers {}, Numbers { 2 } }) {
        SCOPED_TRACE(selection.empty() ? "nothing selected" : "a video selected");
        for (const std::int32_t view : { 1, 0, 1, 2 }) {
            SCOPED_TRACE(view);
            Variables::state().SelectedMovies = selection;
            window->ChangeView(view, false);
            EXPECT_EQ(slider().Visible(), view != 1);
            EXPECT_EQ(control("SmallCanvas").Visible(), view != 1);
            EXPECT_EQ(control("HeaderCanvas").Visible(), view == 1);
            EXPECT_EQ(bar.ViewShowNames->visible(), view != 1);
        }
    }
}

TEST_F(ViewSwitchTest, TheSameViewOnlyRefreshesTheMenusAndClosesThePlayer)
{
    control("BackButton").SetVisible(true);
    window->state.search.SearchNames = { 2 };
    window->ChangeView(0, false);
    EXPECT_EQ(window->state.search.SearchNames, Numbers { 2 }) << "nothing re-sorted";
    EXPECT_EQ(areas.cleared_pictures, 0);
    EXPECT_EQ(window->state.browser.ScaleScroll, "nothing!");
    EXPECT_EQ(player.calls, std::vector<std::string> { "GoToList" });
    EXPECT_TRUE(ui::carbon_menu_bar().ViewasThumbnails->checked());
}

TEST_F(ViewSwitchTest, ARowChosenWhileThePlayerShowsKeepsItAndTheListScrollerHidden)
{
    control("BackButton").SetVisible(true);
    window->ChangeView(1, true);
    EXPECT_TRUE(player.calls.empty()) << "the player stays open";
    EXPECT_FALSE(window->control_as<ui::NewScrollBar>("ScrollBar4").Visible());
    EXPECT_EQ(areas.cleared_pictures, 1) << "a new view drops the cached pictures";

    control("BackButton").SetVisible(false);
    window->ChangeView(0, false);
    window->ChangeView(1, false);
    EXPECT_TRUE(window->control_as<ui::NewScrollBar>("ScrollBar4").Visible());
}

TEST_F(ViewSwitchTest, TheSameViewForAChosenRowReSortsButKeepsPicturesAndHoverTag)
{
    window->state.search.SearchNames = { 2 };
    auto& hover = window->member_as<fw::bzTimer>("HelpTagTimer");
    hover.set_mode(2);
    window->ChangeView(0, true);
    EXPECT_EQ(window->state.search.SearchNames, (Numbers { 0, 1, 2 }));
    EXPECT_EQ(areas.cleared_pictures, 0);
    EXPECT_EQ(hover.mode(), 2);
}

TEST_F(ViewSwitchTest, TheHoverTagRunsOnlyInTheGridAndGalleryWithNamesHidden)
{
    struct Case {
        std::int32_t view;
        bool names;
        std::int32_t mode;
    };
    const Case cases[] = { { 2, false, 2 }, { 1, false, 0 }, { 0, false, 2 }, { 2, true, 0 } };
    auto& hover = window->member_as<fw::bzTimer>("HelpTagTimer");
    auto& tag = control("HelpTagRect");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Variables::state().ShowNames = c.names;
        tag.SetTop(50);
        window->ChangeView(c.view == 0 ? 1 : 0, false);
        window->ChangeView(c.view, false);
        EXPECT_EQ(hover.mode(), c.mode);
        if (c.mode == 0) {
            EXPECT_FALSE(tag.Visible());
            EXPECT_EQ(tag.Top(), -100000);
        }
    }
}

TEST_F(ViewSwitchTest, LeavingTheListParksItsResizeHandles)
{
    window->ChangeView(1, false);
    for (int i = 0; i < 15; ++i)
        window->control_as<fw::Control>("ResizeHeaderCanvas", i).SetLeft(200 + i);
    window->ChangeView(2, false);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(window->control_as<fw::Control>("ResizeHeaderCanvas", i).Left(), -1000000) << i;
}

TEST_F(ViewSwitchTest, TheViewMenuReachesTheSwitchAndExtendedInformation)
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    const std::pair<ui::Item, std::int32_t> views[]
        = { { bar.ViewasList, 1 }, { bar.ViewasGallery, 2 }, { bar.ViewasThumbnails, 0 } };
    for (const auto& [item, view] : views) {
        window->MenuBar1_Action(item);
        EXPECT_EQ(Variables::state().ViewType, view);
    }

    struct Case {
        std::int32_t view;
        int cleared;
    };
    for (const Case& c : { Case { 0, 0 }, Case { 1, 0 }, Case { 2, 1 } }) {
        SCOPED_TRACE(c.view);
        window->ChangeView(c.view, false);
        areas.cleared_pictures = 0;
        const bool before = Variables::state().ShowExtendedInfo;
        window->MenuBar1_Action(bar.ViewShowExtendedInfo);
        EXPECT_EQ(Variables::state().ShowExtendedInfo, !before);
        EXPECT_EQ(bar.ViewShowExtendedInfo->checked(), !before);
        EXPECT_EQ(areas.cleared_pictures, c.cleared) << "only the gallery shows the details";
    }
}

// --- The view switch control ---

TEST(ViewSwitchSegments, PressesAndDragsFindTheirSegment)
{
    struct Case {
        int x;
        std::int32_t pressed;
    };
    for (const Case& c : { Case { 0, 1 }, Case { 29, 1 }, Case { 30, 2 }, Case { 59, 2 }, Case { 60, 3 },
             Case { 89, 3 }, Case { 90, 4 }, Case { 119, 4 }, Case { 500, 4 } })
        EXPECT_EQ(ui::pressed_view_segment(c.x), c.pressed) << c.x;

    struct DragCase {
        std::int32_t segment;
        int x;
        bool inside;
    };
    for (const DragCase& c : { DragCase { 2, 30, true }, DragCase { 2, 60, false }, DragCase { 2, 29, false },
             DragCase { 4, 119, true }, DragCase { 4, 120, false }, DragCase { 1, -1, false } })
        EXPECT_EQ(ui::in_view_segment(c.segment, c.x, 120), c.inside) << c.segment << " " << c.x;
}

TEST(ViewSwitchSegments, HelpTagsNameTheSegmentUnderThePointer)
{
    struct Case {
        int x;
        bool browser;
        const char* play_tag;
        const char* tag;
    };
    const Case cases[] = {
        { 10, true, "", "View as thumbnails" },
        { 40, true, "", "View as list" },
        { 70, true, "", "View as gallery" },
        { 100, true, "Play Videos", "Play these videos" },
        { 100, true, "Play Video", "Play this video" },
        { 100, true, "Play Playlist", "Play this playlist" },
        { 100, true, "Something else", "Something else" },
        { 100, false, "Close this video", "Close this video" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::view_switch_help_tag(c.x, 120, c.browser, c.play_tag), c.tag) << c.x << c.play_tag;
    EXPECT_FALSE(ui::view_switch_help_tag(120, 120, true, "Play Video")) << "right of the control: no change";
}

TEST(ViewSwitchSegments, TheLookChoosesThePictures)
{
    namespace art = artwork;
    fw::ScopedProgramContext context;
    const auto list = ui::view_switch_pictures(true, false, 1);
    ASSERT_TRUE(list);
    EXPECT_TRUE((*list)[0] == art::NewViewSwitchThumbnails());
    EXPECT_TRUE((*list)[1] == art::NewViewSwitchListSelected());
    EXPECT_TRUE((*list)[3] == art::NewViewSwitchWatch());
    const auto player = ui::view_switch_pictures(true, true, 1);
    EXPECT_TRUE((*player)[1] == art::NewViewSwitchList()) << "no view chosen while the player shows";
    EXPECT_TRUE((*player)[3] == art::NewViewSwitchBackSelected());
    const auto inactive = ui::view_switch_pictures(false, false, 0);
    EXPECT_TRUE((*inactive)[0] == art::NewViewSwitchThumbnailsDisabled()) << "the current view is not marked";
    EXPECT_TRUE((*inactive)[3] == art::NewViewSwitchWatchDisabled());
    EXPECT_TRUE((*ui::view_switch_pictures(false, true, 0))[3] == art::NewViewSwitchBackDisabled());
    EXPECT_FALSE(ui::view_switch_pictures(true, false, 7));
}

TEST_F(ViewSwitchTest, AClickOnASegmentSwitchesPlaysOrClosesThePlayer)
{
    click_segment(45);
    EXPECT_EQ(Variables::state().ViewType, 1);
    click_segment(75);
    EXPECT_EQ(Variables::state().ViewType, 2);
    click_segment(15);
    EXPECT_EQ(Variables::state().ViewType, 0);

    player.calls.clear();
    click_segment(150);   // beyond the control still presses the fourth
    EXPECT_EQ(player.calls, (std::vector<std::string> { "CancelEditingTimer", "MenuPlay false" }));

    player.calls.clear();
    control("WatchCanvas").SetVisible(false);
    control("BackButton").SetVisible(true);
    click_segment(100);
    EXPECT_EQ(player.calls, (std::vector<std::string> { "CancelEditingTimer", "GoToList" }));
    EXPECT_EQ(window->state.selection.ViewDown, 0);
    EXPECT_FALSE(window->state.selection.ViewPushed);
}

TEST_F(ViewSwitchTest, ThePressPictureFollowsThePointerAndAReleaseOutsideDoesNothing)
{
    auto& tap = control("ButtonTapCanvas");
    ASSERT_TRUE(view_switch().callMouseDown(45, 10));
    EXPECT_TRUE(tap.Visible());
    // Centred on the list segment: 73 + 45 - 39 / 2, and 2 + 22 / 2 - 39 / 2.
    EXPECT_EQ(tap.Left(), 98);
    EXPECT_EQ(tap.Top(), -6);

    view_switch().callMouseDrag(75, 10);
    EXPECT_FALSE(window->state.selection.ViewPushed);
    EXPECT_FALSE(tap.Visible());
    EXPECT_EQ(tap.Top(), -10000);
    view_switch().callMouseDrag(50, 30);
    EXPECT_FALSE(tap.Visible()) << "below the control is outside too";
    view_switch().callMouseDrag(50, 12);
    EXPECT_TRUE(window->state.selection.ViewPushed);
    EXPECT_TRUE(tap.Visible());
    EXPECT_EQ(tap.Top(), -6);
    view_switch().callMouseDrag(50, -1);
    EXPECT_FALSE(tap.Visible()) << "above the control as well";
    view_switch().callMouseDrag(50, 0);
    EXPECT_TRUE(tap.Visible());

    view_switch().callMouseDrag(80, 12);
    view_switch().callMouseUp(80, 12);
    EXPECT_EQ(Variables::state().ViewType, 0) << "released outside: nothing changes";
    EXPECT_EQ(window->state.selection.ViewDown, 0);
    EXPECT_FALSE(tap.Visible());
}

TEST_F(ViewSwitchTest, TheUsersMouseSwitchesOnlyWithAPlainReleaseInsideThePressedSegment)
{
    window->SetVisible(true);
    GuiDriver driver;
    const int left = view_switch().Left();
    const int top = view_switch().Top();
    driver.click(*window, left + 45, top + 10, MouseButton::Right);
    GuiDriver::run_pending();
    EXPECT_EQ(Variables::state().ViewType, 0) << "a contextual click";

    driver.mouse_down(*window, left + 45, top + 10);
    driver.mouse_move(*window, left + 75, top + 10);
    driver.mouse_up(*window, left + 75, top + 10);
    GuiDriver::run_pending();
    EXPECT_EQ(Variables::state().ViewType, 0) << "released on another segment";

    driver.click(*window, left + 75, top + 10);
    GuiDriver::run_pending();
    EXPECT_EQ(Variables::state().ViewType, 2);
}

TEST_F(ViewSwitchTest, AContextualClickIsRefused)
{
    view_switch().isContextualClick = true;
    EXPECT_FALSE(window->ViewCanvas_MouseDown(45, 10));
    EXPECT_EQ(window->state.selection.ViewDown, 0);
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(ViewSwitchTest, TheHelpTagIsWrittenOnlyWhenItChanges)
{
    control("WatchCanvas").SetHelpTag("Play Videos");
    window->ViewCanvas_MouseMove(100, 5);
    EXPECT_EQ(view_switch().HelpTag(), "Play these videos");
    window->ViewCanvas_MouseMove(40, 5);
    EXPECT_EQ(view_switch().HelpTag(), "View as list");
    view_switch().SetEnabled(false);
    window->ViewCanvas_MouseMove(40, 5);
    EXPECT_EQ(view_switch().HelpTag(), "");
}

// --- The thumbnail size slider ---

TEST(ThumbnailSizeWheel, NotchesMoveTheSizeTwoPixelsEach)
{
    struct Case {
        int deltaX, deltaY, step;
    };
    const Case cases[] = { { 0, 1, -2 }, { 3, 0, 6 }, { 3, -2, 6 }, { 2, 2, -4 }, { -2, 2, -4 }, { 0, -5, 10 } };
    for (const Case& c : cases)
        EXPECT_EQ(ui::thumbnail_size_wheel_step(c.deltaX, c.deltaY), c.step) << c.deltaX << " " << c.deltaY;
}

TEST_F(ViewSwitchTest, TheWheelOverTheSliderIsHeldInRangeAndIgnoredWhileBusy)
{
    slider().setMinimum(100);
    slider().setMaximum(240);
    struct Case {
        const char* name;
        std::int32_t start;
        int deltaX, deltaY;
        bool active;
        int overlay;
        std::int32_t expected;
    };
    const Case cases[] = {
        { "down", 150, 0, 1, true, 0, 148 },
        { "sideways", 150, 3, 0, true, 0, 156 },
        { "above the maximum", 238, 0, -4, true, 0, 240 },
        { "below the minimum", 101, 0, 3, true, 0, 100 },
        { "window inactive", 150, 0, 1, false, 0, 150 },
        { "overlay shown", 150, 0, 1, true, 128, 150 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider().setValue(c.start);
        window->state.activity.WindowActivated = c.active;
        window->state.overlay.OverlayOpacity = c.overlay;
        EXPECT_TRUE(window->MainSlider_MouseWheel(5, 5, c.deltaX, c.deltaY));
        EXPECT_EQ(slider().getValue(), c.expected);
    }
}

// The slider in the bottom bar of a laid-out window takes the user's press
// on its track, the drag of its knob and the wheel, in each view that shows
// it, wherever the status line beside it reaches.
TEST_F(ViewSwitchTest, TheSliderInTheBottomBarTakesThePressTheDragAndTheWheel)
{
    slider().setMinimum(100);
    slider().setMaximum(240);
    window->SetBounds(100, 100, 1300, 850);
    window->Show();
    for (const std::int32_t view : { 0, 2 }) {
        SCOPED_TRACE(view);
        window->ChangeView(view, false);
        window->ResizeWindow(false);
        GuiDriver::run_pending();
        ASSERT_TRUE(slider().Visible());
        const int y = slider().Top() + slider().Height() / 2;
        GuiDriver driver;

        slider().setValue(126);
        driver.click(*window, slider().Left() + slider().Width() - 2, y);
        EXPECT_EQ(slider().getValue(), 240) << "a press at the end of the track";

        const int knob = slider().Left() + slider().leftside + 5;
        driver.mouse_down(*window, knob, y);
        driver.mouse_move(*window, knob - 40, y);
        driver.mouse_up(*window, knob - 40, y);
        EXPECT_LT(slider().getValue(), 240) << "the knob dragged to the left";

        slider().setValue(150);
        driver.wheel(*window, slider().Left() + 20, y, 0, -2);
        EXPECT_EQ(slider().getValue(), 154) << "the wheel over the slider";
    }
}

TEST(ThumbnailResizeCurve, AReversedSwingGoesOnFromTheRatioReached)
{
    // A press from 1.0: 0.05 s later the ratio is 1 - sqrt(0.25).
    const double pressed = ui::resize_start_for_press(10.0, 1.0);
    const ui::ResizeStep half = ui::thumbnail_resize_step(10.05, pressed, true);
    EXPECT_NEAR(half.ratio, 0.5, 1e-9);
    EXPECT_FALSE(half.finished);
    // Released there, the climb starts at 0.5 without a jump.
    const double released = ui::resize_start_for_release(10.05, half.ratio);
    EXPECT_NEAR(ui::thumbnail_resize_step(10.05, released, false).ratio, 0.5, 1e-9);
    const ui::ResizeStep settled = ui::thumbnail_resize_step(10.05 + 0.2, released, false);
    EXPECT_DOUBLE_EQ(settled.ratio, 1.0);
    EXPECT_TRUE(settled.finished);
    EXPECT_TRUE(ui::thumbnail_resize_step(11.0, pressed, true).finished);
}

TEST_F(ViewSwitchTest, HoldingTheKnobEasesTheGridToTheSlidersSize)
{
    Variables::state().MainWinOpen = true;
    window->state.browser.ThumbnailResizeRatio = 1.0;
    window->MainSlider_Pushed();
    EXPECT_EQ(resize_timer().Mode(), fw::TimerMode::Multiple);
    let_time_pass(clock, 50);
    EXPECT_DOUBLE_EQ(window->state.browser.ThumbnailResizeRatio, 0.5);
    EXPECT_GT(areas.cleared_pictures, 0) << "each step redraws at the new size";

    window->MainSlider_Released();
    let_time_pass(clock, 10);
    EXPECT_GT(window->state.browser.ThumbnailResizeRatio, 0.5) << "climbs on from 0.5";
    EXPECT_LT(window->state.browser.ThumbnailResizeRatio, 0.7);
    let_time_pass(clock, 300);
    EXPECT_DOUBLE_EQ(window->state.browser.ThumbnailResizeRatio, 1.0);
    EXPECT_EQ(resize_timer().Mode(), fw::TimerMode::Off);
}

TEST_F(ViewSwitchTest, TheResizeWaitsForTheBrowsersButtonAndStopsOutsideTheGrid)
{
    Variables::state().MainWinOpen = true;
    window->state.browser.ThumbnailResizeRatio = 1.0;
    window->MainSlider_Pushed();
    window->state.browser.MainCanvasDragging = true;
    let_time_pass(clock, 100);
    EXPECT_DOUBLE_EQ(window->state.browser.ThumbnailResizeRatio, 1.0) << "held while the browser tracks a press";
    EXPECT_EQ(resize_timer().Mode(), fw::TimerMode::Multiple);

    window->state.browser.MainCanvasDragging = false;
    window->ChangeView(2, false);
    window->state.browser.ThumbnailResizeRatio = 0.3;
    areas.cleared_pictures = 0;
    let_time_pass(clock, 20);
    EXPECT_DOUBLE_EQ(window->state.browser.ThumbnailResizeRatio, 1.0);
    EXPECT_EQ(resize_timer().Mode(), fw::TimerMode::Off);
    EXPECT_EQ(areas.cleared_pictures, 0) << "no redraw";

    window->MainSlider_Pushed();
    window->MainSlider_Released();
    EXPECT_EQ(resize_timer().Mode(), fw::TimerMode::Off) << "no animation outside the grid";
}

TEST_F(ViewSwitchTest, ASizeChangeRedrawsOnlyWhileTheBrowserMay)
{
    slider().setMinimum(100);
    slider().setMaximum(240);
    slider().setValue(120);
    Variables::state().MainWinOpen = true;
    window->state.browser.ThumbnailSize = 0;
    window->state.browser.CanUpdate = false;
    areas.cleared_pictures = 0;
    slider().setValue(160);
    EXPECT_EQ(areas.cleared_pictures, 1);
    EXPECT_EQ(window->state.browser.ThumbnailSize, 0) << "no layout pass";

    window->state.browser.CanUpdate = true;
    slider().setValue(170);
    EXPECT_GE(areas.cleared_pictures, 2);
    EXPECT_NE(window->state.browser.ThumbnailSize, 0) << "laid out at the new size";
}

}
}
