#include "ui/main/MainWindowTest.h"

#include "framework/gui/RoundRectangle.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "support/EventLoop.h"
#include "ui/toolkit/controls/SmallCheckbox.h"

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
    main.SetBounds(main.Left(), main.Top(), 700, 500);
    EXPECT_EQ(bounds_of(*main.ControlNamed("AcceptDropCanvas")), (Bounds { 8, 0, 105, 50 }));
    std::size_t i = 0;
    for (const auto& entry : main.controls()) {
        if (!entry.visual || entry.visual->Parent())
            continue;
        if (entry.name != "AcceptDropCanvas") {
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
