#include "BrowserInputFixture.h"

#include "framework/runtime/bzTimer.h"
#include "model/ListBoxHeading.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace movarn::test {
namespace {

// The browser's redraw requests, wheel, focus, scroll bar and hover tag.
class BrowserRedrawTest : public BrowserInputTest {
protected:
    BrowserRedrawTest()
    {
        show_videos(16);
        scroll_bar("ScrollBar1").SetMaximum(1000);
        scroll_bar("ScrollBar1").SetLineStep(20);
        window->control_as<fw::Control>("WatchCanvas").SetVisible(true);
        GuiDriver::run_pending();
    }

    // Redraw requests that reached the canvas, counted by its update.
    int repaints_after(const std::function<void()>& action)
    {
        canvas().needs_update = false;
        handlers.clear();
        record_handlers();
        action();
        ui::main_state().handler_observer = nullptr;
        return canvas().needs_update ? 1 : 0;
    }
    int polls_seen() const { return static_cast<int>(std::count(handlers.begin(), handlers.end(), "MainCanvas_Poll")); }
    [[nodiscard]] fw::Control& tag() const { return window->control_as<fw::Control>("HelpTagRect"); }
    // Columns wider than the canvas, so that the list scrolls sideways.
    void widen_the_list()
    {
        model::ListBoxHeading wide(1, 2000, true);
        wide.width = 2000;
        window->state.list_view.ListBoxHeadings = { wide };
    }
};

TEST_F(BrowserRedrawTest, ARedrawAskedForDuringAnUpdateComesOnceWhenTheLastHoldEnds)
{
    auto& browser = window->state.browser;
    EXPECT_EQ(repaints_after([&] { canvas().poll(); }), 1);

    browser.MainCanvas_can_update = 2;
    EXPECT_EQ(repaints_after([&] {
        canvas().poll();
        canvas().poll();
        canvas().poll();
        window->release_browser_redraw();
    }), 0);
    EXPECT_EQ(repaints_after([&] { window->release_browser_redraw(); }), 1);
    EXPECT_EQ(polls_seen(), 1);
    EXPECT_EQ(browser.MainCanvas_can_update, 0);

    // Nothing asked, nothing drawn; and a later hold starts clean.
    browser.MainCanvas_can_update = 1;
    EXPECT_EQ(repaints_after([&] { window->release_browser_redraw(); }), 0);

    // A hidden canvas drops its requests.
    browser.MainCanvas_can_update = 1;
    canvas().SetVisible(false);
    canvas().poll();
    canvas().SetVisible(true);
    EXPECT_EQ(repaints_after([&] { window->release_browser_redraw(); }), 0);
}

TEST_F(BrowserRedrawTest, TheWheelScrollsByLineStepsAndIsAlwaysTaken)
{
    auto& bar = scroll_bar("ScrollBar1");
    auto& sideways = scroll_bar("ScrollBar4");
    widen_the_list();
    sideways.SetMaximum(500);
    sideways.SetLineStep(10);
    sideways.SetVisible(true);
    struct Case {
        const char* what;
        int start, notches_x, notches_y;
        int value, sideways_value;
    };
    const Case cases[] = {
        { "three down", 100, 0, 3, 160, 100 },
        { "two up", 100, 0, -2, 60, 100 },
        { "at the bottom", 1000, 0, 3, 1000, 100 },
        { "sideways", 100, 2, 0, 100, 120 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.SetValue(c.start);
        sideways.SetValue(100);
        driver.wheel(*window, kLeft + 50, kTop + 50, c.notches_x, c.notches_y);
        EXPECT_EQ(bar.Value(), c.value);
        EXPECT_EQ(sideways.Value(), c.sideways_value);
    }
    EXPECT_TRUE(window->MainCanvas_MouseWheel(0, 0, 0, 1));
}

// The sideways wheel over the browser or its header (Shift with the wheel
// too) scrolls a list wider than the canvas to its last column, and keeps
// what a swipe past the ends will ask.
TEST_F(BrowserRedrawTest, TheSidewaysWheelScrollsAWideListWithinItsRange)
{
    auto& sideways = scroll_bar("ScrollBar4");
    widen_the_list();
    sideways.SetMaximum(300);
    sideways.SetLineStep(10);
    sideways.SetVisible(true);
    auto& slide = window->state.slide;
    struct Case {
        const char* what;
        int start, notches_x;
        bool shift;
        int value, threshold;
    };
    const Case cases[] = {
        { "to the right", 0, 3, false, 30, 3 },
        { "Shift with the wheel", 0, 0, true, 30, 3 },
        { "to the left", 100, -2, false, 80, 2 },
        { "held at the right end", 295, 3, false, 300, 2 },
        { "a soft step at the left end", 5, -1, false, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sideways.SetValue(c.start);
        slide.HorizontalScrollLastThreshold = 2;
        if (c.shift)
            driver.wheel(*window, kLeft + 50, kTop + 50, 0, 3, { .shift = true });
        else
            driver.wheel(*window, kLeft + 50, kTop + 50, c.notches_x, 0);
        EXPECT_EQ(sideways.Value(), c.value);
        EXPECT_EQ(slide.HorizontalScrollLastThreshold, c.threshold);
    }
    EXPECT_TRUE(window->HeaderCanvas_MouseWheel(0, 0, -3, 0));
    EXPECT_EQ(sideways.Value(), 0) << "the header scrolls the list too";

    // Nothing moves while videos are dragged.
    Variables::helpers().DragWinOpen = true;
    sideways.SetValue(100);
    window->HorizontalScrollTest(5);
    EXPECT_EQ(sideways.Value(), 100);
    Variables::helpers().DragWinOpen = false;
}

TEST_F(BrowserRedrawTest, TheWheelDoesNotScrollOverAnEditorThePlayerOrTheOverlayPanel)
{
    auto& bar = scroll_bar("ScrollBar1");
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        { "inline editor", [this](bool on) { window->NameField2().SetVisible(on); } },
        { "player", [this](bool on) { window->control_as<fw::Control>("WatchCanvas").SetVisible(!on); } },
        { "overlay panel", [this](bool on) { window->state.overlay.OverlayOpacity = on ? 255 : 0; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar.SetValue(100);
        auto& sideways = scroll_bar("ScrollBar4");
        widen_the_list();
        sideways.SetMaximum(500);
        sideways.SetVisible(true);
        sideways.SetValue(100);
        c.set(true);
        EXPECT_TRUE(window->MainCanvas_MouseWheel(10, 10, 1, 3));
        EXPECT_EQ(bar.Value(), 100);
        EXPECT_EQ(sideways.Value(), 100);
        c.set(false);
        EXPECT_TRUE(window->MainCanvas_MouseWheel(10, 10, 1, 3));
        EXPECT_EQ(bar.Value(), 160);
    }
}

TEST_F(BrowserRedrawTest, TheWheelOverTheScrollBarScrollsTheListSidewaysOnlyWhileItsBarShows)
{
    auto& vertical = scroll_bar("ScrollBar1");
    auto& horizontal = scroll_bar("ScrollBar4");
    // Columns wider than the canvas, so the list scrolls sideways.
    model::ListBoxHeading wide(1, 2000, true);
    wide.width = 2000;
    window->state.list_view.ListBoxHeadings = { wide };
    horizontal.SetMaximum(500);
    horizontal.SetLineStep(10);
    vertical.SetValue(100);
    for (const bool list : { true, false }) {
        horizontal.SetVisible(list);
        horizontal.SetValue(100);
        EXPECT_TRUE(window->ScrollBar1_MouseWheel(0, 0, 3, 1));
        EXPECT_EQ(horizontal.Value(), list ? 130 : 100) << list;
    }
    EXPECT_EQ(vertical.Value(), 140);
    window->state.overlay.OverlayOpacity = 100;
    EXPECT_TRUE(window->ScrollBar1_MouseWheel(0, 0, 3, 1));
    EXPECT_EQ(vertical.Value(), 140);
}

TEST_F(BrowserRedrawTest, MovingTheScrollBarRepaintsAndCancelsAnEditUnlessTheCodeScrollsItself)
{
    auto& bar = scroll_bar("ScrollBar1");
    for (const bool can_update : { true, false }) {
        window->state.browser.CanUpdate = can_update;
        const int cancelled = sidebar_later.cancelled_edits;
        EXPECT_EQ(repaints_after([&] { bar.SetValue(bar.Value() + 40); }), can_update ? 1 : 0);
        EXPECT_EQ(sidebar_later.cancelled_edits - cancelled, can_update ? 1 : 0);
    }
    window->SetFocus();
    EXPECT_FALSE(window->ScrollBar1_MouseDown(3, 3));
    EXPECT_TRUE(canvas().has_focus());
}

TEST_F(BrowserRedrawTest, GainingTheFocusEndsTypingAndTheDoubleClickAndTakesItFromTheSidebar)
{
    auto& sidebar_list = window->control_as<ui::MainSidebar>("ListBox1");
    sidebar_list.SetFocus();
    sidebar_list.hasFocus = true;
    auto& press = window->state.selection;
    press.LastKey = 3;
    press.FastSearch = "mo";
    press.DoubleClick = true;
    window->state.activity.FocusOn = 0;
    canvas().SetFocus();
    GuiDriver::run_pending();
    EXPECT_FALSE(sidebar_list.hasFocus);
    EXPECT_EQ(window->state.activity.FocusOn, 1);
    EXPECT_EQ(press.LastKey, 0);
    EXPECT_TRUE(press.FastSearch.empty());
    EXPECT_FALSE(press.DoubleClick);
}

TEST_F(BrowserRedrawTest, WithTheAddressPanelShowingTheFocusGoesBackToItsField)
{
    window->state.overlay.OverlayOpacity = 255;
    auto& address = window->control_as<fw::Control>("OnlineField");
    window->control_as<fw::Control>("OnlinePanel").SetVisible(true);
    address.SetVisible(true);
    window->state.activity.FocusOn = 0;
    canvas().SetFocus();
    GuiDriver::run_pending();
    EXPECT_TRUE(address.has_focus());
    EXPECT_EQ(window->state.activity.FocusOn, 0);
}

TEST_F(BrowserRedrawTest, AfterTheFocusLeftAndCameBackTheFirstPressIsNoSecondClick)
{
    auto& press = window->state.selection;
    click(30, 20);
    window->control_as<ui::MainSidebar>("ListBox1").SetFocus();
    GuiDriver::run_pending();
    EXPECT_EQ(press.LastClick, 0);
    canvas().SetFocus();
    GuiDriver::run_pending();
    wait(0.2);
    click(30, 20);
    EXPECT_TRUE(sidebar_later.plays.empty());
}

TEST_F(BrowserRedrawTest, ThePointerOverTheBrowserShowsTheScrollBarsKnobs)
{
    window->MainCanvas_MouseEnter();
    EXPECT_TRUE(scroll_bar("ScrollBar1").mouse_inside);
    EXPECT_TRUE(scroll_bar("ScrollBar4").mouse_inside);
    window->MainCanvas_MouseExit();
    EXPECT_FALSE(scroll_bar("ScrollBar1").mouse_inside);
    EXPECT_FALSE(scroll_bar("ScrollBar4").mouse_inside);
}

// The hover tag over thumbnails and gallery items while names are hidden.
class BrowserHoverTagTest : public BrowserRedrawTest {
protected:
    BrowserHoverTagTest()
    {
        Variables::state().ShowNames = false;
        tag().SetBounds(0, -100000, 120, 90);
        tag().SetVisible(false);
        video(1).date = 3'600 * 24 * 365;
        video(1).size = 2.5;
    }
    // The tag after the timer's tick with the mouse at a canvas point.
    void hover(int x, int y)
    {
        driver.mouse_move(*window, kLeft + x, kTop + y);
        window->HelpTagTimer_Action();
    }
    std::string description(int position) const
    {
        const auto& v = video(position);
        return v.display_name + "\n" + window->GetDateString(v.date, true) + "\n" + window->GetSize(v.size);
    }
};

TEST_F(BrowserHoverTagTest, TheTagCoversTheThumbnailUnderTheMouse)
{
    struct Case {
        const char* what;
        int scroll, x, y;
        bool shown;
        int left, top;
    };
    const Case cases[] = {
        { "first picture", 0, 30, 20, true, 225, 54 },
        { "the caption counts", 0, 30, 120, true, 225, 54 },
        { "sixth", 0, 170, 150, true, 369, 181 },
        { "gap between columns", 0, 150, 20, false, 0, 0 },
        { "band above a row", 0, 30, 135, false, 0, 0 },
        { "too near the bottom", 0, 30, 399, false, 0, 0 },
        { "cut by the bottom: pulled up", 50, 30, 350, true, 225, 352 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scroll_bar("ScrollBar1").SetValue(c.scroll);
        hover(30, 20);
        hover(c.x, c.y);
        EXPECT_EQ(tag().Visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tag().Left(), c.left);
            EXPECT_EQ(tag().Top(), c.top);
        }
    }
    scroll_bar("ScrollBar1").SetValue(0);
    hover(30, 20);
    EXPECT_EQ(tag().HelpTag(), description(1));

    // On the canvas's right edge the tag is left as it is.
    hover(kWidth, 300);
    EXPECT_TRUE(tag().Visible());
    EXPECT_EQ(tag().Left(), 225);

    // Past the last video.
    window->state.search.SearchNames.resize(5);
    hover(170, 150);
    EXPECT_FALSE(tag().Visible());
}

TEST_F(BrowserHoverTagTest, AThumbnailWhoseNumberNamesNoVideoGetsNoTag)
{
    hover(170, 150);
    ASSERT_TRUE(tag().Visible());
    const std::string before = tag().HelpTag();
    window->state.search.SearchNames[0] = 99;
    hover(30, 20);
    EXPECT_EQ(tag().HelpTag(), before) << "no text for a number that names nothing";
}

TEST_F(BrowserHoverTagTest, AnAuthorAndAnAlbumTakeALineEachAfterTheName)
{
    video(1).author_item = LibraryRows::item("Jane");
    hover(30, 20);
    const std::string facts = window->GetDateString(video(1).date, true) + "\n" + window->GetSize(video(1).size);
    EXPECT_EQ(tag().HelpTag(), "Video 1\nJane\n" + facts);
    video(1).album_item = LibraryRows::item("Summer");
    hover(30, 20);
    EXPECT_EQ(tag().HelpTag(), "Video 1\nJane\nSummer\n" + facts);
}

TEST_F(BrowserHoverTagTest, TheOverlayPanelListAndShownNamesHideTheTag)
{
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        { "overlay panel", [this](bool on) { window->state.overlay.OverlayOpacity = on ? 1 : 0; } },
        { "list view", [](bool on) { Variables::state().ViewType = on ? 1 : 0; } },
        { "names shown", [](bool on) { Variables::state().ShowNames = on; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hover(30, 20);
        ASSERT_TRUE(tag().Visible());
        c.set(true);
        hover(30, 20);
        EXPECT_FALSE(tag().Visible());
        c.set(false);
    }
}

TEST_F(BrowserHoverTagTest, InTheGalleryTheTagCoversTheRowUnderTheMouseUpToTheBottomEdge)
{
    Variables::state().ViewType = 2;
    const int item = window->GetPicture_gallery_offset(-1);
    for (int row = 0; row * item + 5 < kHeight; ++row) {
        SCOPED_TRACE(row);
        hover(300, row * item + 5);
        EXPECT_TRUE(tag().Visible());
        EXPECT_EQ(tag().Left(), kLeft);
        EXPECT_EQ(tag().Top(), std::min(kTop + row * item, kTop + kHeight - item));
        EXPECT_EQ(tag().HelpTag(), description(row + 1));
    }
    // Below the last item.
    window->state.search.SearchNames.resize(1);
    hover(300, item + 5);
    EXPECT_FALSE(tag().Visible());
}

}
}
