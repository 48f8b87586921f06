#include "ui/dialogs/ErrorWindow.h"

#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "support/gui/DesktopIconTheme.h"
#include "support/gui/GuiDriver.h"
#include "ui/dialogs/DialogState.h"
#include "ui/dialogs/ErrorWindowMessages.h"
#include "ui/toolkit/windows/OpenWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Pictures of messages to look at: the window as the user sees it.
TEST(MessageScreenshots, SavesTheWelcomeTheRulesProblemAndTheMinimumVersion)
{
    struct Case {
        const char* key;
        const char* file_name;
        const char* picture;
    };
    const std::vector<Case> cases {
        { "welcome", "", "message-welcome" },
        { "reject all", "", "message-reject-all" },
        { "minimum version", "7.02", "message-minimum-version" },
    };
    fw::ScopedProgramContext context;
    const movarn::test::ScopedDesktopIconTheme icons;
    movarn::Variables::dialogs().DownloadPage = "https://example.org/download";
    for (const auto& c : cases) {
        movarn::dialogs::ErrorWindowMessages().ShowMessage(c.key, c.file_name);
        auto window = movarn::ui::open_window_of<movarn::dialogs::ErrorWindow>();
        ASSERT_NE(window, nullptr);
        window->SetOpacity(1);
        movarn::test::GuiDriver::run_pending();
        const std::string path = movarn::test::save_screenshot(window->capture(), c.picture);
        EXPECT_FALSE(path.empty());
        window->Close();
    }
}
