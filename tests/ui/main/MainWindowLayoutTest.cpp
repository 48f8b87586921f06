#include "ui/main/MainWindowTest.h"

#include "framework/gui/RoundRectangle.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"
#include "model/ModelState.h"
#include "store/Settings.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/SmallCheckbox.h"
#include "ui/toolkit/fields/UnifiedTitle.h"

#include <algorithm>
#include <ostream>
#include <set>

using movarn::test::MainWindowTest;

namespace {

struct Bounds {
    int left, top, width, height;
    friend bool operator==(const Bounds&, const Bounds&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Bounds& b)
    {
        return out << b.left << ", " << b.top << ", " << b.width << " x " << b.height;
    }
};

Bounds bounds_of(const fw::Control& control)
{
    return { control.Left(), control.Top(), control.Width(), control.Height() };
}

}

TEST_F(MainWindowTest, TakesItsDesignSizeAndLimits)
{
    auto& main = made();
    EXPECT_EQ(main.Width(), 610);
    EXPECT_EQ(main.Height(), 465);
    EXPECT_EQ(main.MinWidth(), 560);
    EXPECT_EQ(main.MinHeight(), 420);
    EXPECT_EQ(main.Title(), " ");
    EXPECT_TRUE(main.Resizable());
}

TEST_F(MainWindowTest, ContentsMoveWithTheirContainersAndKeepTheirLocksToThem)
{
    auto& main = made();
    auto& search_canvas = *main.ControlNamed("SearchCanvas");
    auto& search_field = *main.ControlNamed("SearchField");
    search_canvas.SetBounds(394, 7, 150, 22);
    EXPECT_EQ(bounds_of(search_field), (Bounds { 415, 10, 159, 17 })) << "moved by 10, 5; no locks, so the narrowing leaves it";

    auto& online_panel = *main.ControlNamed("OnlinePanel");
    online_panel.SetBounds(100, 50, 500, 105);
    EXPECT_EQ(bounds_of(*main.ControlNamed("OnlineField")), (Bounds { 120, 94, 460, 22 })) << "locked left and right";
    EXPECT_EQ(bounds_of(*main.ControlNamed("OnlineText1")), (Bounds { 123, 124, 460, 20 }));

    auto& password_box = *main.ControlNamed("PasswordBox");
    auto& password_box_text = *main.ControlNamed("PasswordBoxText");
    EXPECT_EQ(password_box_text.Width(), 117);
    password_box.SetWidth(108);
    EXPECT_EQ(password_box_text.Width(), 90);
    EXPECT_EQ(password_box_text.Left() - password_box.Left(), 18);

    auto& rename_panel = *main.ControlNamed("RenamePanel");
    rename_panel.SetHeight(110);
    EXPECT_EQ(rename_panel.Top() + rename_panel.Height() - main.ControlNamed("RenameSeparator")->Top(), 47)
        << "the bottom-locked rows follow the panel's bottom edge";
    EXPECT_EQ(rename_panel.Top() + rename_panel.Height() - main.ControlNamed("RenameEqualsField")->Top(), 38);
}

TEST_F(MainWindowTest, HidingAPanelLeavesItsMembersOwnVisibility)
{
    auto& main = made();
    auto& rename_panel = *main.ControlNamed("RenamePanel");
    std::vector<fw::Control*> members;
    for (const auto& entry : main.controls()) {
        if (entry.visual && entry.visual->Parent() == &rename_panel)
            members.push_back(entry.visual);
    }
    EXPECT_EQ(members.size(), 34u);
    rename_panel.SetVisible(true);
    for (auto* member : members)
        member->SetVisible(true);
    rename_panel.SetVisible(false);
    for (const auto* member : members)
        EXPECT_TRUE(member->Visible()) << member->Name() << " " << member->Index();
}

TEST_F(MainWindowTest, OnlyTheDropCanvasFollowsTheWindowsSize)
{
    auto& main = made();
    std::vector<std::pair<std::string, Bounds>> before;
    for (const auto& entry : main.controls()) {
        if (entry.visual && !entry.visual->Parent())
            before.emplace_back(entry.name + std::to_string(entry.index), bounds_of(*entry.visual));
    }
    // The layout places its controls itself on every size change: find them
    // by what a pass moves away from an unlikely place.
    const Bounds unlikely { -5000, -5000, 3, 3 };
    std::set<std::string> laid_out;
    for (const auto& entry : main.controls()) {
        if (entry.visual && !entry.visual->Parent())
            entry.visual->SetBounds(unlikely.left, unlikely.top, unlikely.width, unlikely.height);
    }
    main.ResizeWindow(false);
    std::size_t i = 0;
    for (const auto& entry : main.controls()) {
        if (!entry.visual || entry.visual->Parent())
            continue;
        if (bounds_of(*entry.visual) != unlikely)
            laid_out.insert(before[i].first);
        const Bounds& design = before[i++].second;
        entry.visual->SetBounds(design.left, design.top, design.width, design.height);
    }

    main.SetBounds(main.Left(), main.Top(), 700, 500);
    EXPECT_FALSE(laid_out.contains("AcceptDropCanvas-1"));
    EXPECT_EQ(bounds_of(*main.ControlNamed("AcceptDropCanvas")), (Bounds { 8, 0, 105, 50 }));
    i = 0;
    for (const auto& entry : main.controls()) {
        if (!entry.visual || entry.visual->Parent())
            continue;
        if (entry.name != "AcceptDropCanvas" && !laid_out.contains(before[i].first)) {
            EXPECT_EQ(bounds_of(*entry.visual), before[i].second) << before[i].first;
        }
        ++i;
    }
}

TEST_F(MainWindowTest, OnlyTheScrollAndOpenTimersRunFromCreation)
{
    record_handlers();
    auto& main = made();
    handlers.clear();
    movarn::test::let_time_pass(clock, 1000);
    std::set<std::string> fired(handlers.begin(), handlers.end());
    EXPECT_EQ(fired, (std::set<std::string> { "OpenTimer_Action", "ScrollTimer_Action" }));
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "ScrollTimer_Action"), 4) << "every 250 ms";
    main.member_as<fw::Timer>("SearchTimer").SetMode(fw::TimerMode::Single);
    movarn::test::let_time_pass(clock, 150);
    EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "SearchTimer_Action"), 1) << "once a routine switches it on";
}

namespace {

// The bars' fixed parts, which the start-up gives them once.
void place_bars_as_at_start(movarn::ui::MainWindow& main)
{
    main.ControlNamed("UnifiedTopCanvas")->SetBounds(0, 0, 10, 33);
    main.ControlNamed("UnifiedTopOverlay")->SetBounds(0, 0, 10, 33);
    main.ControlNamed("UnifiedBottomCanvas")->SetBounds(0, 0, 10, 31);
    main.ControlNamed("UnifiedBottomOverlay")->SetBounds(0, 0, 10, 31);
    main.ControlNamed("UnifiedMiddleOverlay")->SetBounds(0, 34, 200, 100);
}

}

TEST_F(MainWindowTest, ASizeChangeLaysTheBarsAndTheBrowserOutFromTheLayoutHeight)
{
    auto& main = made();
    place_bars_as_at_start(main);
    main.SetHeight(500);
    EXPECT_EQ(main.newHeight(), 511);
    EXPECT_EQ(main.ControlNamed("UnifiedBottomCanvas")->Top(), 469);
    EXPECT_EQ(main.ControlNamed("UnifiedBottomCanvas")->Width(), main.Width());
    EXPECT_EQ(main.ControlNamed("UnifiedBottomOverlay")->Top(), 469);
    EXPECT_EQ(main.ControlNamed("UnifiedTopOverlay")->Width(), main.Width());
    EXPECT_EQ(main.ControlNamed("UnifiedMiddleOverlay")->Height(), 435);
    EXPECT_EQ(main.ControlNamed("ResizeCanvas2")->Height(), 476);
    EXPECT_EQ(main.ControlNamed("SidebarShadow")->Height(), 434);
    EXPECT_EQ(main.ControlNamed("CoverWindowCanvas2")->Width(), main.Width());
    EXPECT_EQ(main.ControlNamed("CoverWindowCanvas2")->Height(), 500);
    EXPECT_EQ(main.ControlNamed("CoverWindowCanvas")->Width(), main.Width());
    EXPECT_EQ(main.ControlNamed("CoverWindowCanvas")->Height(), 500);
    EXPECT_EQ(main.ControlNamed("BackRect")->Top(), 33);
    EXPECT_EQ(main.ControlNamed("BackRect")->Height(), 437);
    EXPECT_FALSE(main.state.activity.MainWindow_resizing);
}

TEST_F(MainWindowTest, InThePlayerOnlyTheBrowserFrameFollowsTheHeight)
{
    auto& main = made();
    main.SetHeight(500);
    main.ControlNamed("WatchCanvas")->SetVisible(false);
    const char* others[] = { "MainCanvas", "HeaderCanvas", "TrashBar", "ScrollBar4" };
    for (const char* name : others)
        main.ControlNamed(name)->SetBounds(5, 6, 70, 80);
    main.ControlNamed("BackRect")->SetBounds(177, 60, 400, 100);
    main.ResizeBackRect(true);
    EXPECT_EQ(main.ControlNamed("BackRect")->Top(), 33);
    EXPECT_EQ(main.ControlNamed("BackRect")->Height(), 437);
    for (const char* name : others)
        EXPECT_EQ(bounds_of(*main.ControlNamed(name)), (Bounds { 5, 6, 70, 80 })) << name;
}

TEST_F(MainWindowTest, TheBrowserFrameGivesRowsToTheListHeaderTheSearchAndTheBars)
{
    struct Case {
        int view_type;
        std::string search;
        int bars_shown;
        int back_top, back_height, header_top;
    };
    // Window 500 high: B = 511.
    const Case cases[] = {
        { 0, "", 0, 33, 437, 33 },
        { 1, "", 0, 49, 421, 33 },
        { 0, "cat", 0, 58, 412, 58 },
        { 0, "", 1, 33, 412, 33 },
        { 0, "", 2, 33, 412, 33 },
        { 1, "cat", 1, 74, 371, 58 },
    };
    auto& main = made();
    main.SetHeight(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view_type * 100 + c.bars_shown);
        movarn::Variables::state().ViewType = c.view_type;
        main.state.search.CurrentSearch = c.search;
        const char* bars[] = { "TrashBar", "MissingBar" };
        for (int i = 0; i < 2; ++i)
            main.ControlNamed(bars[i])->SetVisible(i < c.bars_shown);
        main.ResizeBackRect(false);
        const auto& back = *main.ControlNamed("BackRect");
        EXPECT_EQ(back.Top(), c.back_top);
        EXPECT_EQ(back.Height(), c.back_height);
        EXPECT_EQ(main.ControlNamed("HeaderCanvas")->Top(), c.header_top);
        EXPECT_EQ(main.ControlNamed("HeaderCanvas")->Visible(), c.view_type == 1);
        EXPECT_EQ(main.ControlNamed("UnsupportedBar")->Top(), back.Top() + back.Height()) << "every bar under the frame";
        EXPECT_EQ(main.ControlNamed("SharingBar")->Top(), back.Top() + back.Height());
    }
}

TEST_F(MainWindowTest, ClassicScrollBarsLeaveTheFrameWhileTheOverlayIsUp)
{
    struct Case {
        bool overlay_scrollers;
        int opacity;
        int vertical_top, horizontal_top;
    };
    const Case cases[] = {
        { false, 0, 50, 454 },
        { false, 1, -100000, -1000000 },
        { true, 0, -100000, -1000000 },
    };
    auto& main = made();
    main.SetHeight(500);
    movarn::Variables::state().ViewType = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        movarn::Variables::settings().NewScrollers = c.overlay_scrollers;
        main.state.overlay.OverlayOpacity = c.opacity;
        main.ResizeBackRect(false);
        auto& vertical = main.control_as<movarn::ui::NewScrollBar>("ScrollBar1");
        auto& horizontal = main.control_as<movarn::ui::NewScrollBar>("ScrollBar4");
        EXPECT_EQ(vertical.Top(), c.vertical_top);
        EXPECT_EQ(horizontal.Top(), c.horizontal_top);
        EXPECT_EQ(vertical.internal_top2, 50) << "the overlay scroller stays inside the frame";
        EXPECT_EQ(horizontal.internal_top2, 454);
        EXPECT_EQ(main.ControlNamed("MainCanvas")->Height(), c.overlay_scrollers ? 419 : 404);
    }
}

TEST_F(MainWindowTest, TheSidebarWidthPlacesTheBrowserAreaBesideIt)
{
    auto& main = made();
    main.state.sidebar.ControlOffsetX = 8;
    main.SetWidth(1000);
    EXPECT_EQ(main.ControlNamed("Rectangle1")->Width(), 179);
    EXPECT_EQ(main.ControlNamed("ListBox1")->Width(), 177);
    const auto& back = *main.ControlNamed("BackRect");
    EXPECT_EQ(back.Left(), 177);
    EXPECT_EQ(back.Width(), 824);
    for (const char* name : { "HeaderCanvas", "SearchBar", "TrashBar" }) {
        EXPECT_EQ(main.ControlNamed(name)->Left(), 177) << name;
        EXPECT_EQ(main.ControlNamed(name)->Width(), 824) << name;
    }
    for (const char* name : { "MainCanvas", "MovieOverlayCanvas", "ScrollBar4" }) {
        EXPECT_EQ(main.ControlNamed(name)->Left(), 178) << name;
        EXPECT_EQ(main.ControlNamed(name)->Width(), 822) << name;
    }
    EXPECT_EQ(main.state.browser.MainCanvas_content_width, 822);
    EXPECT_EQ(main.ControlNamed("ScrollBar1")->Left(), 985);
    EXPECT_EQ(main.ControlNamed("ToolbarRewindCanvas")->Left(), 184);
    EXPECT_EQ(main.ControlNamed("ToolbarPlayCanvas")->Left(), 211);
    EXPECT_EQ(main.ControlNamed("ToolbarFastForwardCanvas")->Left(), 238);
    EXPECT_EQ(main.ControlNamed("MovieTimeText")->Left(), 261);
    EXPECT_EQ(main.ControlNamed("InfoRect")->Width(), 178);
    EXPECT_EQ(main.ControlNamed("NameField", 0)->Width(), 115);
    EXPECT_EQ(main.ControlNamed("DateField2")->Width(), 115);
    EXPECT_EQ(main.ControlNamed("BatchButton")->Width(), 110);
    EXPECT_EQ(main.control_as<movarn::ui::BevelButtonClass>("BatchButton").caption, "Batch Rename...");
}

TEST_F(MainWindowTest, TheSidebarWidthIsClampedToTheWindow)
{
    struct Case {
        int offset, window_width, clamped;
    };
    const Case cases[] = { { -25, 1000, -20 }, { -20, 1000, -20 }, { 200, 1000, 150 }, { 100, 700, 80 }, { 79, 700, 79 } };
    auto& main = made();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        main.state.sidebar.ControlOffsetX = c.offset;
        main.SetWidth(c.window_width);
        main.ResizeSidebar(false);
        EXPECT_EQ(main.state.sidebar.ControlOffsetX, c.clamped);
        EXPECT_EQ(main.ControlNamed("Rectangle1")->Width(), c.clamped + 171);
    }
}

TEST_F(MainWindowTest, TheBrowserAreaFollowsTheSidebarsSlide)
{
    struct Case {
        double offset;
        bool transitioning;
        int back_left;
    };
    // ControlOffsetX 0: the sidebar is 171 wide.
    const Case cases[] = {
        { 1, false, -1 },
        { 1, true, -2 },
        { 0.5, false, 169 },
        { 0.5, true, 83 },
    };
    auto& main = made();
    main.SetWidth(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset + (c.transitioning ? 10 : 0));
        main.state.sidebar.SidebarOffset = c.offset;
        main.state.sidebar.SidebarTransitioning = c.transitioning;
        main.ResizeSidebar(true);
        EXPECT_EQ(main.ControlNamed("BackRect")->Left(), c.back_left);
        EXPECT_EQ(main.ControlNamed("BackRect")->Width(), 1000 - c.back_left + 1);
        EXPECT_EQ(main.ControlNamed("ToolbarRewindCanvas")->Left(), c.back_left + 7);
        EXPECT_EQ(main.ControlNamed("Rectangle1")->Width(), 171) << "the panel keeps its width";
    }
}

TEST_F(MainWindowTest, TheBatchRenameButtonTakesTheCaptionItsWidthHolds)
{
    struct Case {
        bool classic;
        int name_width, button_width;
        std::string caption;
    };
    // The narrowest sidebar (151); a classic info scroll bar takes 11 more.
    const Case cases[] = {
        { false, 87, 94, "Batch Rename" },
        { true, 76, 83, "Rename..." },
    };
    auto& main = made();
    main.SetWidth(1000);
    main.state.sidebar.ControlOffsetX = -20;
    main.ControlNamed("InfoScrollBar")->SetVisible(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name_width);
        movarn::Variables::settings().NewScrollers = !c.classic;
        main.ResizeSidebar(false);
        EXPECT_EQ(main.ControlNamed("NameField", 0)->Width(), c.name_width);
        EXPECT_EQ(main.ControlNamed("BatchButton")->Width(), c.button_width);
        EXPECT_EQ(main.control_as<movarn::ui::BevelButtonClass>("BatchButton").caption, c.caption);
    }
}

namespace {

// A 1000 by 600 window with the sidebar shown (its list 169 wide), the
// thumbnails, the full-screen button (16 wide), the search field open (200
// wide), a library chooser titled 150 wide and 55-wide overlay buttons.
void set_up_bars(movarn::ui::MainWindow& main)
{
    place_bars_as_at_start(main);
    main.ControlNamed("WindowControls")->SetVisible(true);
    main.ControlNamed("WindowFullScreen")->SetVisible(true);
    main.ControlNamed("WindowFullScreen")->SetWidth(16);
    main.ControlNamed("SearchCanvas")->SetWidth(200);
    main.ControlNamed("ViewCanvas")->SetWidth(120);
    main.ControlNamed("CanceliOSButton")->SetWidth(55);
    main.ControlNamed("OKiOSButton")->SetWidth(55);
    auto& title = main.control_as<movarn::ui::UnifiedTitle>("UnifiedTitle1");
    title.text_width = 150;
    title.isLibraryChooser = true;
    main.SetWidth(1000);
    main.SetHeight(600);
}

std::vector<Bounds> every_place(const movarn::ui::MainWindow& main)
{
    std::vector<Bounds> places;
    for (const auto& entry : main.controls()) {
        if (entry.visual)
            places.push_back(bounds_of(*entry.visual));
    }
    return places;
}

}

TEST_F(MainWindowTest, TheBarsPlaceTheirControlsAtRest)
{
    auto& main = made();
    set_up_bars(main);
    struct Place {
        const char* name;
        int left, top;
    };
    const Place places[] = {
        { "WindowControls", 8, 4 },
        { "ViewCanvas", 73, 3 },
        { "WindowFullScreen", 973, 7 },
        { "ToolbarContextualCanvas", 933, 3 },
        { "ToolbarSearchCanvas", 897, 3 },
        { "SearchCanvas", 724, 3 },
        { "MainSlider", 854, 580 },
        { "VolumeSlider", 904, 580 },
        { "SmallCanvas", 829, 576 },
        { "UnifiedTitle1", 410, 3 },
        { "AddCanvas", 10, 573 },
        { "InfoCanvas", 129, 573 },
        { "InfoText1", 180, 574 },
        { "SidebarPopupFocus", 177, 574 },
        { "CanceliOSButton", 408, 2 },
        { "OKiOSButton", 1335, 2 },
        { "PasswordPanel", 1300, 0 },
    };
    for (const Place& place : places) {
        const auto& control = *main.ControlNamed(place.name);
        EXPECT_EQ(control.Left(), place.left) << place.name;
        if (place.top != 0) {
            EXPECT_EQ(control.Top(), place.top) << place.name;
        }
    }
    EXPECT_EQ(main.ControlNamed("ToolbarComingUpCanvas")->Left(), 897);
    EXPECT_EQ(main.ControlNamed("UnifiedTitle1")->Width(), 180);
    EXPECT_EQ(main.ControlNamed("InfoText1")->Width(), 806);
    EXPECT_EQ(main.ControlNamed("MovieTimeText")->Top(), 577);
    EXPECT_EQ(main.ControlNamed("SliderBackground")->Top(), 580);
    EXPECT_EQ(main.ControlNamed("RemoveCanvas")->Top(), -10000);
}

TEST_F(MainWindowTest, AtFullOpacityTheOverlaysControlsStandInTheBars)
{
    auto& main = made();
    set_up_bars(main);
    main.state.overlay.OverlayOpacity = 255;
    main.ResizeTopAndBottom();
    EXPECT_EQ(main.ControlNamed("CanceliOSButton")->Left(), 8);
    EXPECT_EQ(main.ControlNamed("OKiOSButton")->Left(), 935);
    EXPECT_EQ(main.ControlNamed("OnlinePanel")->Width(), 800);
    EXPECT_EQ(main.ControlNamed("OnlinePanel")->Left(), 100);
    EXPECT_EQ(main.ControlNamed("PasswordPanel")->Left(), 300);
    EXPECT_EQ(main.ControlNamed("InfoText3")->Left(), 350);
    for (const char* name : { "WindowControls", "ViewCanvas", "UnifiedTitle1", "SearchCanvas", "ToolbarSearchCanvas",
             "ToolbarContextualCanvas", "WindowFullScreen", "MainSlider", "VolumeSlider", "SmallCanvas", "AddCanvas",
             "InfoCanvas", "UpdateLibraryCanvas", "InfoText1", "SidebarPopupFocus" })
        EXPECT_EQ(main.ControlNamed(name)->Top(), -10000) << name;

    main.state.overlay.OverlayOpacity = 254;
    main.ResizeTopAndBottom();
    EXPECT_EQ(main.ControlNamed("AddCanvas")->Top(), 573) << "a lower opacity brings them back";
}

TEST_F(MainWindowTest, TheOverlaysPanelsAreCentredBelowTheMiddleAndShake)
{
    auto& main = made();
    set_up_bars(main);
    main.state.overlay.OverlayOpacity = 255;
    // The overlay host runs from 34, 535 high: 34 + 267.5 - 0.55 x 105.
    for (const double shake : { 0.0, 4.0, -4.0 }) {
        SCOPED_TRACE(shake);
        main.state.overlay.ShakeOverlayOffset = shake;
        main.ResizeTopAndBottom();
        EXPECT_EQ(main.ControlNamed("PasswordPanel")->Left(), 300 + static_cast<int>(shake));
        EXPECT_EQ(main.ControlNamed("RenamePanel")->Left(), 300 + static_cast<int>(shake));
        EXPECT_EQ(main.ControlNamed("PasswordPanel")->Top(), 243);
    }
}

TEST_F(MainWindowTest, ASecondLayoutPassChangesNothing)
{
    auto& main = made();
    set_up_bars(main);
    for (const int opacity : { 0, 128, 255 }) {
        SCOPED_TRACE(opacity);
        main.state.overlay.OverlayOpacity = opacity;
        main.ResizeWindow(false);
        const auto first = every_place(main);
        main.ResizeWindow(false);
        EXPECT_EQ(every_place(main), first);
    }
}

TEST_F(MainWindowTest, TheTitleTakesTheRoomItHasAndIsCentredWhenShort)
{
    struct Case {
        int text_width;
        bool window_controls;
        int left, width;
    };
    // Room from 197 (73 without the window buttons: 132) to 718.
    const Case cases[] = {
        { 150, true, 410, 180 },
        { 600, true, 197, 521 },
        { 600, false, 132, 586 },
        { 40, false, 465, 70 },
    };
    auto& main = made();
    set_up_bars(main);
    auto& title = main.control_as<movarn::ui::UnifiedTitle>("UnifiedTitle1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text_width);
        title.text_width = c.text_width;
        main.ControlNamed("WindowControls")->SetVisible(c.window_controls);
        main.ResizeTopAndBottom();
        EXPECT_EQ(title.Left(), c.left);
        EXPECT_EQ(title.Width(), c.width);
    }
}
