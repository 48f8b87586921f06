#include "MainWindowTest.h"

#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/main/sidebar/SidebarLaterServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movarn::test {
namespace {

class FocusLater final : public ui::SidebarLaterServices {
public:
    void GoToList() override { calls.emplace_back("back to the browser"); }
    void UpdateMovieListInfo() override { calls.emplace_back("info pane"); }
    std::vector<std::string> calls;
};

// The window after the browser had the keys and the user typed in it.
class SidebarFocusTest : public MainWindowTest {
protected:
    SidebarFocusTest()
    {
        install_unowned<ui::SidebarLaterServices>(later);
        made();
        window->Show();
        window->state.activity.FocusOn = 1;
        window->state.selection.FastSearch = "mo";
        window->state.selection.LastKey = 12.5;
        for (const char* name : { "OnlineField", "PasswordField", "UnifiedMiddleOverlay" })
            shown(name, false);
        window->control_as<fw::Control>("RenameField", 0).SetVisible(false);
    }

    void shown(const char* name, bool visible) { window->control_as<fw::Control>(name).SetVisible(visible); }
    std::string help_tag(const char* name) const { return window->control_as<fw::Control>(name).HelpTag(); }

    FocusLater later;
};

TEST_F(SidebarFocusTest, TheSidebarTakingTheKeysEndsTypingAndShowsTheRow)
{
    shown("BackButton", true);
    window->ListBox1_focused();
    EXPECT_EQ(window->state.activity.FocusOn, 0);
    EXPECT_EQ(window->state.selection.FastSearch, "");
    EXPECT_EQ(window->state.selection.LastKey, 0);
    EXPECT_EQ(later.calls, (std::vector<std::string> { "back to the browser", "info pane" }));
    EXPECT_EQ(help_tag("AddCanvas"), "Add to Library");
    EXPECT_EQ(help_tag("UpdateLibraryCanvas"), "Update Library");
}

TEST_F(SidebarFocusTest, WhileTheLibraryLoadsThePlayerStays)
{
    shown("BackButton", true);
    window->state.activity.LoadingPart1 = true;
    window->ListBox1_focused();
    EXPECT_EQ(window->state.activity.FocusOn, 0);
    EXPECT_EQ(window->state.selection.FastSearch, "");
    EXPECT_EQ(later.calls, std::vector<std::string> { "info pane" });
}

TEST_F(SidebarFocusTest, AnOverlayPanelKeepsTheKeysInItsFirstShownEntry)
{
    auto& modes = WindowManager::state();
    modes.AddWebMovieWindow_open = true;
    window->ShowOverlay("Cancel", "Add", "Add Web Video", "", true);
    let_time_pass(clock, 600);
    ASSERT_TRUE(window->ControlNamed("OnlineField")->Visible());
    window->state.activity.FocusOn = 1;
    window->state.selection.FastSearch = "mo";

    window->control_as<fw::Control>("ListBox1").SetFocus();
    GuiDriver::run_pending();
    EXPECT_EQ(window->Focus(), window->ControlNamed("OnlineField"));
    EXPECT_EQ(window->state.activity.FocusOn, 1);
    EXPECT_EQ(window->state.selection.FastSearch, "mo");
    EXPECT_TRUE(later.calls.empty());
}

TEST_F(SidebarFocusTest, AFadingPanelWithNothingShownLetsTheSidebarTakeTheKeys)
{
    window->state.overlay.OverlayOpacity = 100;
    window->ListBox1_focused();
    EXPECT_EQ(window->state.activity.FocusOn, 0);
    EXPECT_EQ(window->state.selection.FastSearch, "");
    EXPECT_EQ(later.calls, std::vector<std::string> { "info pane" });
}

}
}
