#include "LibraryRows.h"
#include "MainWindowTest.h"

#include "framework/gui/Keys.h"
#include "model/ModelState.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/GuiDriver.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserKeyServices.h"
#include "ui/main/browser/KeyboardNavigation.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace movarn::test {
namespace {

using ui::Arrow;
using Positions = std::vector<std::int32_t>;

// The arrow keys over a view of 12 videos, five to a grid row unless a
// case says otherwise.
TEST(KeyboardNavigation, ArrowKeysMoveAndExtendTheSelection)
{
    struct Case {
        const char* what;
        Arrow key;
        std::int32_t view_type;
        std::int32_t columns;
        bool shift;
        Positions before;
        Positions after;
        bool changed;
        std::int32_t sideways;
        std::int32_t count { 12 };
    };
    const Case cases[] = {
        // Left and Up start from the largest position, Right and Down from
        // the smallest.
        { "grid left", Arrow::left, 0, 5, false, { 3, 7 }, { 6 }, true, 0 },
        { "grid right", Arrow::right, 0, 5, false, { 3, 7 }, { 4 }, true, 0 },
        { "grid up", Arrow::up, 0, 5, false, { 3, 7 }, { 2 }, true, 0 },
        { "grid down", Arrow::down, 0, 5, false, { 3, 7 }, { 8 }, true, 0 },
        { "list up", Arrow::up, 1, 5, false, { 3, 7 }, { 2 }, true, 0 },
        { "list down", Arrow::down, 1, 5, false, { 3, 7 }, { 8 }, true, 0 },
        { "list shift up adds", Arrow::up, 1, 5, true, { 3, 7 }, { 3, 7, 2 }, true, 0 },
        { "list shift down adds", Arrow::down, 1, 5, true, { 3, 7 }, { 3, 7, 8 }, true, 0 },
        { "gallery down", Arrow::down, 2, 5, false, { 7, 3 }, { 8 }, true, 0 },
        { "gallery left", Arrow::left, 2, 5, false, { 7 }, { 7 }, false, -4 },
        { "gallery right", Arrow::right, 2, 5, false, { 7 }, { 7 }, false, 4 },
        // Grid edges: the key goes sideways, or with Shift does nothing.
        { "first column left", Arrow::left, 0, 5, false, { 6 }, { 6 }, false, -4 },
        { "first column shift left", Arrow::left, 0, 5, true, { 6 }, { 6 }, false, 0 },
        { "last column right", Arrow::right, 0, 5, false, { 5 }, { 5 }, false, 4 },
        { "last column shift right", Arrow::right, 0, 5, true, { 5 }, { 5 }, false, 0 },
        { "last video right", Arrow::right, 0, 5, false, { 12 }, { 12 }, false, 4 },
        { "top row up", Arrow::up, 0, 5, false, { 4 }, { 4 }, false, 0 },
        { "no video below", Arrow::down, 0, 5, false, { 9 }, { 9 }, false, 0 },
        // Shift in the grid extends from the position added last.
        { "shift left moves to end", Arrow::left, 0, 10, true, { 5, 6 }, { 6, 5 }, true, 0 },
        { "second shift left", Arrow::left, 0, 10, true, { 6, 5 }, { 6, 5, 4 }, true, 0 },
        { "shift up from last added", Arrow::up, 0, 5, true, { 3, 8 }, { 8, 3 }, true, 0 },
        { "shift up above the top", Arrow::up, 0, 5, true, { 8, 3 }, { 8, 3 }, false, 0 },
        { "shift down", Arrow::down, 0, 5, true, { 1, 2 }, { 1, 2, 7 }, true, 0 },
        // One column: sideways always leaves, up and down step by one.
        { "one column left", Arrow::left, 0, 1, false, { 3 }, { 3 }, false, -4 },
        { "one column right", Arrow::right, 0, 1, false, { 3 }, { 3 }, false, 4 },
        { "one column up", Arrow::up, 0, 1, false, { 3 }, { 2 }, true, 0 },
        { "one column down", Arrow::down, 0, 1, false, { 3 }, { 4 }, true, 0 },
        // A grid narrower than one thumbnail lays out no column: one.
        { "no columns up", Arrow::up, 0, 0, false, { 3 }, { 2 }, true, 0 },
        { "no columns left", Arrow::left, 0, 0, false, { 3 }, { 3 }, false, -4 },
        { "no columns shift down", Arrow::down, 0, 0, true, { 3 }, { 3, 4 }, true, 0 },
        // Nothing selected: the last video going back, the first going on.
        { "none up", Arrow::up, 0, 5, false, {}, { 12 }, true, 0 },
        { "none left", Arrow::left, 0, 5, false, {}, { 12 }, true, 0 },
        { "none down", Arrow::down, 1, 5, false, {}, { 1 }, true, 0 },
        { "none right", Arrow::right, 0, 5, false, {}, { 1 }, true, 0 },
        { "none gallery left", Arrow::left, 2, 5, false, {}, {}, false, -4 },
        // An empty view.
        { "empty up", Arrow::up, 0, 5, false, {}, {}, false, 0, 0 },
        { "empty down", Arrow::down, 1, 5, false, {}, {}, false, 0, 0 },
        { "empty left", Arrow::left, 0, 5, false, {}, {}, false, -4, 0 },
        { "empty right", Arrow::right, 0, 5, false, {}, {}, false, 4, 0 },
        // The first and last videos of the list.
        { "list first up", Arrow::up, 1, 5, false, { 1 }, { 1 }, false, 0 },
        { "list last down", Arrow::down, 1, 5, true, { 12 }, { 12 }, false, 0 },
    };
    for (const Case& c : cases) {
        Positions selection = c.before;
        const auto outcome = ui::move_selection(c.key, { c.view_type, c.count, c.columns, c.shift }, selection);
        EXPECT_EQ(selection, c.after) << c.what;
        EXPECT_EQ(outcome.selection_changed, c.changed) << c.what;
        EXPECT_EQ(outcome.sideways, c.sideways) << c.what;
    }
}

// What the keys hand to the parts of the window built later.
class LaterCalls final : public ui::SidebarLaterServices, public ui::BrowserKeyServices {
public:
    void MenuQuickLook() override { calls.emplace_back("quick look"); }
    void MenuPlay(bool from_start) override { calls.emplace_back(from_start ? "play from start" : "play"); }
    void DownBatchRating() override { calls.emplace_back("rating down"); }
    void UpBatchRating() override { calls.emplace_back("rating up"); }
    void cancel_column_move() override { calls.emplace_back("column move cancelled"); }
    void ResizeListViewHeading(std::int32_t index, std::int32_t width) override
    {
        calls.push_back("column " + std::to_string(index) + " width " + std::to_string(width));
    }

    std::vector<std::string> calls;
};

// A shown main window whose browser has the keys and shows the library's
// 12 videos, in the grid five to a row unless a test changes it:
//   1 alpha  2 mango  3 monkey  4 moon  5 orange  6 to 12 "video 6" ...
class BrowserKeysTest : public MainWindowTest {
protected:
    BrowserKeysTest()
    {
        install_unowned<ui::SidebarLaterServices>(later);
        install_unowned<ui::BrowserKeyServices>(later);
        for (const char* name : { "alpha", "mango", "monkey", "moon", "orange" })
            LibraryRows::add_video(name);
        for (int i = 6; i <= 12; ++i)
            LibraryRows::add_video("video " + std::to_string(i));
        made();
        select_row_without_switching(0);
        window->SetBounds(100, 100, 1000, 600);
        window->SetVisible(true);
        Variables::helpers().AppleSmoothScroll = false;
        Variables::state().ShowRating = false;
        Variables::state().ViewType = 0;
        window->state.search.SearchNames = LibraryRows::library().itemNums;
        window->state.browser.NumMoviesX = 5;
        window->state.browser.ThumbnailSize = 120;
        window->state.browser.RowHeight = 18;
        window->state.browser.CanUpdate = true;
        auto& bar = scroll_bar("ScrollBar1");
        bar.set_height(300);
        bar.set_maximum(2000);
        bar.set_pageStep(300);
        browser_has_the_keys();
    }

    // The sidebar selects the row as a row moved by a drag does: the window
    // shows what it shows already.
    void select_row_without_switching(std::int32_t row)
    {
        auto& assets = Variables::start_assets();
        assets.DraggedPlaylist = true;
        window->control_as<ui::MainSidebar>("ListBox1").setListIndex(row);
        assets.DraggedPlaylist = false;
    }

    void browser_has_the_keys() { window->control_as<fw::Control>("MainCanvas").SetFocus(); }

    ui::NewScrollBar& scroll_bar(const char* name) const { return window->control_as<ui::NewScrollBar>(name); }
    static Positions& selection() { return Variables::state().SelectedMovies; }

    void press(NamedKey key, Modifiers held = {})
    {
        desktop.keys.shift = held.shift;
        desktop.keys.command = held.ctrl;
        driver.press_key(*window, key, held);
        desktop.keys = {};
    }
    void type(const std::string& text)
    {
        driver.type_text(*window, text);
    }

    FakeDesktop desktop;
    fw::ScopedOverride<const fw::Desktop> use_desktop { fw::desktop_in_use, desktop };
    GuiDriver driver { desktop };
    LibraryRows rows;
    LaterCalls later;
};

TEST_F(BrowserKeysTest, ArrowsMoveTheSelectionAndScrollItIntoView)
{
    selection() = { 3, 7 };
    press(NamedKey::Down);
    EXPECT_EQ(selection(), Positions { 8 });
    // Row 1 of 120-wide thumbnails: 107 pixels a row, 15 more below.
    scroll_bar("ScrollBar1").set_value(0);
    press(NamedKey::Down, { .shift = true });
    EXPECT_EQ(selection(), (Positions { 8 }));
    selection() = { 7 };
    press(NamedKey::Down, { .shift = true });
    EXPECT_EQ(selection(), (Positions { 7, 12 }));
    // Row 2 ends at 2 * 107 + 107 + 15 = 336, 36 below the 300 shown.
    EXPECT_EQ(scroll_bar("ScrollBar1").Value(), 36);
}

// Columns 574 wide together.
class WideColumns final : public ui::MainLayoutServices {
public:
    int CalculateListBoxHeaderWidth() override { return 574; }
};

TEST_F(BrowserKeysTest, TheListScrollsSidewaysBeforeItLeavesItsEdge)
{
    WideColumns columns;
    install_unowned<ui::MainLayoutServices>(columns);
    Variables::state().ViewType = 1;
    auto& bar = scroll_bar("ScrollBar4");
    bar.set_width(400);
    bar.set_maximum(174);
    bar.set_value(30);
    selection() = { 4 };
    press(NamedKey::Left);
    EXPECT_EQ(bar.Value(), 0) << "the bar holds -10 at 0";
    press(NamedKey::Right);
    press(NamedKey::Right);
    EXPECT_EQ(bar.Value(), 80);
    EXPECT_EQ(selection(), Positions { 4 });
}

TEST_F(BrowserKeysTest, PageKeysScrollAVisibleHeightWithinTheRange)
{
    auto& bar = scroll_bar("ScrollBar1");
    struct Case {
        NamedKey key;
        std::int32_t from;
        std::int32_t to;
    };
    const Case cases[] = {
        { NamedKey::PageDown, 100, 400 },
        { NamedKey::PageDown, 1900, 2000 },
        { NamedKey::PageUp, 100, 0 },
        { NamedKey::PageUp, 1000, 700 },
        { NamedKey::Home, 1000, 0 },
        { NamedKey::End, 10, 2000 },
    };
    for (const Case& c : cases) {
        bar.set_value(c.from);
        press(c.key);
        EXPECT_EQ(bar.Value(), c.to) << c.from;
    }
}

TEST_F(BrowserKeysTest, EscapeDeselectsAndTabGivesTheSidebarTheKeys)
{
    selection() = { 1, 2, 3 };
    press(NamedKey::Escape);
    EXPECT_TRUE(selection().empty());

    selection() = { 2 };
    press(NamedKey::Tab);
    EXPECT_EQ(window->Focus(), window->ControlNamed("ListBox1"));
    EXPECT_EQ(selection(), Positions { 2 });
}

TEST_F(BrowserKeysTest, ReturnAndEnterPlayBackspaceRemovesWhenItMay)
{
    auto& remove = window->control_as<ui::WhiteButton>("RemoveCanvas");
    remove.SetEnabled(false);
    record_handlers();
    const auto removals = [this] { return std::count(handlers.begin(), handlers.end(), "RemoveCanvas_Action"); };
    press(NamedKey::Backspace);
    EXPECT_EQ(removals(), 0);
    remove.SetEnabled(true);
    press(NamedKey::Delete);
    press(NamedKey::Backspace);
    EXPECT_EQ(removals(), 2);

    press(NamedKey::Return);
    press(NamedKey::Enter);
    press(NamedKey::Return, { .ctrl = true });
    EXPECT_EQ(later.calls, (std::vector<std::string> { "play", "play", "play" }));
}

TEST_F(BrowserKeysTest, CtrlWithUpAndDownRatesExceptAnotherComputersPlaylist)
{
    selection() = { 3 };
    press(NamedKey::Down, { .ctrl = true });
    press(NamedKey::Up, { .ctrl = true });
    EXPECT_EQ(later.calls, (std::vector<std::string> { "rating down", "rating up" }));
    EXPECT_EQ(selection(), Positions { 3 });
    EXPECT_EQ(desktop.beeps, 0);

    LibraryRows::library().rendezvous = std::make_shared<model::RendezvousItem>();
    later.calls.clear();
    press(NamedKey::Down, { .ctrl = true });
    EXPECT_TRUE(later.calls.empty());
    EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(BrowserKeysTest, WithNoSidebarRowSelectedCtrlArrowsDoNothing)
{
    // The list selects no row while it has none.
    auto kept = std::exchange(Variables::state().MovieData, {});
    select_row_without_switching(-1);
    Variables::state().MovieData = std::move(kept);
    ASSERT_EQ(window->control_as<ui::MainSidebar>("ListBox1").listIndex(), -1);
    browser_has_the_keys();

    selection() = { 3 };
    press(NamedKey::Down, { .ctrl = true });
    press(NamedKey::Down);
    EXPECT_TRUE(later.calls.empty());
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_EQ(selection(), Positions { 3 });
}

TEST_F(BrowserKeysTest, CtrlWithALetterBeepsAndKeepsTheTypedText)
{
    window->state.selection.FastSearch = "mo";
    desktop.keys.command = true;
    driver.type_text(*window, "b", { .ctrl = true });
    desktop.keys = {};
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(window->state.selection.FastSearch, "mo");
}

TEST_F(BrowserKeysTest, KeysDuringADragOnlyActOnTheDrag)
{
    Variables::helpers().DragWinOpen = true;
    selection() = { 2, 4 };
    auto& assets = Variables::start_assets();
    assets.DragHeadingOpen = true;
    press(NamedKey::Down);
    EXPECT_EQ(later.calls, std::vector<std::string> { "column move cancelled" });

    later.calls.clear();
    assets.DragHeadingOpen = false;
    assets.DragInsertNum = 3;
    press(NamedKey::Down);
    EXPECT_EQ(assets.DragInsertNum, 3);
    press(NamedKey::Escape);
    EXPECT_EQ(assets.DragInsertNum, -2) << "the drop inserts nothing";
    EXPECT_EQ(selection(), (Positions { 2, 4 }));
    EXPECT_TRUE(later.calls.empty());
    Variables::helpers().DragWinOpen = false;
}

TEST_F(BrowserKeysTest, KeysDuringAColumnResizeAreSwallowedEscapePutsTheWidthBack)
{
    auto& columns = window->state.list_view;
    columns.DraggingHeader_index = 2;
    columns.DraggingHeader = true;
    columns.DraggingHeader_width = 80;
    auto& handle = window->control_as<fw::Control>("ResizeHeaderCanvas", 2);
    handle.SetMouseCursor(fw::MouseCursor(fw::MouseCursor::Shape::SizeHorizontal));
    selection() = { 3 };

    press(NamedKey::Down);
    press(NamedKey::Escape);
    press(NamedKey::Escape);
    EXPECT_EQ(selection(), Positions { 3 });
    EXPECT_FALSE(columns.DraggingHeader);
    EXPECT_EQ(later.calls, std::vector<std::string> { "column 2 width 80" });
    EXPECT_EQ(handle.MouseCursor().shape(), fw::MouseCursor::Shape::Arrow);
}

TEST_F(BrowserKeysTest, KeysWhileTheWindowIsCoveredDoNothing)
{
    window->control_as<fw::Control>("CoverWindowCanvas").SetVisible(true);
    browser_has_the_keys();
    selection() = { 3 };
    window->MainCanvas_KeyDown(std::string(fw::keys::DownArrow));
    window->MainCanvas_KeyDown(std::string(fw::keys::Escape));
    EXPECT_EQ(selection(), Positions { 3 });
}

// Type-to-select: the clock stands still between the keys the test types.
TEST_F(BrowserKeysTest, LettersTypedWithinASecondMakeOneSearch)
{
    type("m");
    let_time_pass(clock, 200);
    type("o");
    // The timer looks every 100 ms; nothing is searched before 0.3 s.
    for (int elapsed = 0; elapsed < 300; elapsed += 50) {
        EXPECT_TRUE(selection().empty()) << elapsed;
        let_time_pass(clock, 50);
    }
    let_time_pass(clock, 100);
    EXPECT_EQ(selection(), Positions { 3 }) << "monkey, the first name that begins with mo";
    EXPECT_EQ(window->state.selection.FastSearch, "mo");
}

TEST_F(BrowserKeysTest, APauseOverASecondStartsANewText)
{
    type("m");
    let_time_pass(clock, 500);
    EXPECT_EQ(selection(), Positions { 2 }) << "mango";
    type("o");
    let_time_pass(clock, 500);
    EXPECT_EQ(selection(), Positions { 3 }) << "mo: monkey";

    let_time_pass(clock, 1100);
    type("m");
    let_time_pass(clock, 1200);
    type("o");
    let_time_pass(clock, 500);
    EXPECT_EQ(window->state.selection.FastSearch, "o");
    EXPECT_EQ(selection(), Positions { 5 }) << "orange";
}

TEST_F(BrowserKeysTest, ASpaceFirstTogglesThePreviewOnly)
{
    selection() = { 4 };
    type("  ");
    let_time_pass(clock, 500);
    EXPECT_EQ(later.calls, std::vector<std::string> { "quick look" });
    EXPECT_EQ(selection(), Positions { 4 });

    let_time_pass(clock, 1100);
    later.calls.clear();
    type("a ");
    let_time_pass(clock, 500);
    EXPECT_TRUE(later.calls.empty());
    EXPECT_EQ(selection(), Positions { 1 });
}

TEST_F(BrowserKeysTest, AnotherKeySearchesAtOnceThenActsOnTheVideoFound)
{
    type("mo");
    let_time_pass(clock, 100);
    press(NamedKey::Down);
    EXPECT_EQ(selection(), Positions { 8 }) << "monkey found, then one row down";
    EXPECT_EQ(window->state.selection.FastSearch, "");
    EXPECT_EQ(window->state.selection.LastKey, 0);
}

}
}
