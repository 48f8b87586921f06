#include "platform/carbon/CarbonDeclares.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Window.h"
#include "support/gui/FakeDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace CarbonDeclares = movarn::CarbonDeclares;
using movarn::test::FakeDesktop;

namespace {

struct Placed final : fw::Window {
    Placed() { SetBounds(100, 200, 300, 200); }
};

}

TEST(CarbonDeclares, AStandingAttentionRequestIsNotRepeated)
{
    const fw::ScopedProgramContext context;
    FakeDesktop desktop;
    desktop.frontmost = false;
    const fw::ScopedOverride scoped(fw::desktop_in_use, desktop);
    CarbonDeclares::NotifyStop();
    CarbonDeclares::NotifyStart("");
    CarbonDeclares::NotifyStart("ignored while one stands");
    EXPECT_EQ(desktop.attention_requests, 1);
    CarbonDeclares::NotifyStop();
    CarbonDeclares::NotifyStop();
    CarbonDeclares::NotifyStart("");
    EXPECT_EQ(desktop.attention_requests, 2);
}

TEST(CarbonDeclares, SmoothResizeKeepsItsAnchorInPlace)
{
    // From 300 x 200 at 100, 200 to 305 x 211: odd changes, so a centred
    // edge moves by a half that is rounded.
    const struct {
        int anchor;
        int left;
        int top;
    } cases[] = {
        { 0, 100, 200 },
        { 1, 95, 200 },
        { 2, 100, 189 },
        { 3, 95, 189 },
        { 4, 98, 200 },
        { 5, 100, 195 },
        { 6, 98, 189 },
        { 7, 95, 195 },
        { 9, 100, 200 },
    };
    for (const auto& c : cases) {
        auto window = fw::make_window<Placed>();
        CarbonDeclares::SmoothResize(*window, 305, 211, c.anchor);
        EXPECT_EQ(window->Left(), c.left) << "anchor " << c.anchor;
        EXPECT_EQ(window->Top(), c.top) << "anchor " << c.anchor;
        EXPECT_EQ(window->Width(), 305);
        EXPECT_EQ(window->Height(), 211);
        window->Close();
    }
}

TEST(CarbonDeclares, CollapsingMinimisesAndRestores)
{
    auto window = fw::make_window<Placed>();
    CarbonDeclares::SetWindowCollapsed(*window, true);
    EXPECT_TRUE(CarbonDeclares::GetWindowCollapsed(*window));
    CarbonDeclares::SetWindowCollapsed(*window, false);
    EXPECT_FALSE(CarbonDeclares::GetWindowCollapsed(*window));
    window->Close();
}

TEST(CarbonDeclares, TheCollapseWidgetIsTheMinimiseButton)
{
    auto window = fw::make_window<Placed>();
    CarbonDeclares::SetWindowCollapseWidget(*window, false);
    EXPECT_FALSE(window->MinimizeButton());
    CarbonDeclares::SetWindowCollapseWidget(*window, true);
    EXPECT_TRUE(window->MinimizeButton());
    window->Close();
}

TEST(CarbonDeclares, BringingAllToFrontLeavesHiddenAndMinimisedWindowsAlone)
{
    auto hidden = fw::make_window<Placed>();
    hidden->Hide();
    auto minimised = fw::make_window<Placed>();
    minimised->Minimize();
    auto shown = fw::make_window<Placed>();
    CarbonDeclares::BringAllWindowsToFront();
    EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(minimised->IsMinimized());
    EXPECT_TRUE(shown->Visible());
    for (const auto& window : { hidden, minimised, shown })
        window->Close();
}

TEST(CarbonDeclares, TheMenuBarHeightIsThePanelBandOfTheMainScreen)
{
    FakeDesktop desktop;
    desktop.screen_list = { { 0, 100, 1920, 1080, 0, 128, 1920, 1052 }, { 1920, 0, 1280, 1024, 1920, 0, 1280, 1024 } };
    const fw::ScopedOverride scoped(fw::desktop_in_use, desktop);
    EXPECT_EQ(CarbonDeclares::GetMenuBarHeight(), 28);
    desktop.frontmost = false;
    EXPECT_FALSE(CarbonDeclares::GetIsAppFrontmost());
    desktop.frontmost = true;
    EXPECT_TRUE(CarbonDeclares::GetIsAppFrontmost());
}
