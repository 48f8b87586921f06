#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/PlatformChoice.h"
#include "framework/runtime/Timer.h"
#include "support/gui/FakeDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using movarn::test::FakeDesktop;

TEST(DesktopApplication, RaisesOpenDocumentsOnceWithTheWholeList)
{
    auto* app = fw::DesktopApplication::current();
    ASSERT_NE(app, nullptr);
    std::vector<std::vector<std::string>> requests;
    app->OpenDocuments = [&](const std::vector<fw::FolderItem>& items) {
        auto& paths = requests.emplace_back();
        for (const auto& item : items)
            paths.push_back(item.NativePath());
    };
    app->open_documents({ fw::FolderItem("/videos/a.mov"), fw::FolderItem("/videos/b.mp4") });
    app->open_documents({});
    EXPECT_EQ(requests, (std::vector<std::vector<std::string>> { { "/videos/a.mov", "/videos/b.mp4" }, {} }));
    app->OpenDocuments.clear();
}

TEST(DesktopApplication, QuitClosesTheWindowsNewestFirstThenEndsTheLoopWithZero)
{
    auto& app = *fw::DesktopApplication::current();
    std::vector<std::string> closed;
    struct Named final : fw::Window {
        Named(std::vector<std::string>& log, std::string name)
        {
            CloseEvent = [&log, name] { log.push_back(name); };
        }
    };
    auto older = fw::make_window<Named>(closed, "older");
    auto newer = fw::make_window<Named>(closed, "newer");
    app.Quit();
    EXPECT_EQ(closed, (std::vector<std::string> { "newer", "older" }));
    EXPECT_TRUE(app.windows().empty());
    EXPECT_EQ(app.run(), 0);
}

TEST(DesktopApplication, AWindowThatRefusesToCloseKeepsTheLoopRunningAndIsAskedAgainAtTheNextQuit)
{
    auto& app = *fw::DesktopApplication::current();
    std::vector<std::string> asked;
    bool refuse = true;
    auto older = fw::make_window<fw::Window>();
    auto newer = fw::make_window<fw::Window>();
    older->CancelClose = [&](bool app_quitting) {
        asked.push_back(app_quitting ? "older, quitting" : "older");
        return refuse;
    };
    newer->CancelClose = [&](bool app_quitting) {
        asked.push_back(app_quitting ? "newer, quitting" : "newer");
        return false;
    };
    app.Quit();
    EXPECT_EQ(asked, (std::vector<std::string> { "newer, quitting", "older, quitting" }));
    EXPECT_TRUE(newer->is_closed());
    EXPECT_FALSE(older->is_closed());

    bool loop_ran = false;
    fw::Timer again;
    again.SetPeriod(0);
    again.Action = [&] {
        loop_ran = true;
        refuse = false;
        app.Quit();
    };
    again.SetMode(fw::TimerMode::Single);
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(loop_ran) << "the refused quit left the loop running";
    EXPECT_EQ(asked.back(), "older, quitting");
    EXPECT_TRUE(older->is_closed());
}

TEST(DesktopApplication, DocumentsAreTheArgumentsThatAreNotOptions)
{
    char program[] = "movarn";
    char option[] = "--debug";
    char absolute[] = "/videos/clip.mov";
    char relative[] = "notes/../clip 2.mkv";
    char* argv[] = { program, option, absolute, relative, nullptr };
    const auto documents = fw::DesktopApplication::documents_in_arguments(4, argv);
    ASSERT_EQ(documents.size(), 2U);
    EXPECT_EQ(documents[0].NativePath(), "/videos/clip.mov");
    EXPECT_EQ(documents[1].NativePath(), (std::filesystem::current_path() / "clip 2.mkv").string());
}

TEST(DesktopApplication, RunsOnX11WhenADisplayAnswersUnlessThePlatformIsSet)
{
    struct Case {
        bool set_by_user;
        bool display_answers;
        std::optional<std::string> platform;
    };
    for (const Case& c : std::vector<Case> {
             { true, true, std::nullopt },
             { true, false, std::nullopt },
             { false, true, "xcb" },
             { false, false, std::nullopt },
         }) {
        int probes = 0;
        const auto chosen = fw::backend::chosen_platform(c.set_by_user, [&] {
            ++probes;
            return c.display_answers;
        });
        EXPECT_EQ(chosen, c.platform) << c.set_by_user << c.display_answers;
        EXPECT_EQ(probes, c.set_by_user ? 0 : 1) << "the display is asked only when it decides";
    }
}

TEST(DesktopApplication, AsksTheDesktopForBeepsAttentionAndTheCursor)
{
    FakeDesktop desktop;
    const fw::ScopedOverride scoped(fw::desktop_in_use, desktop);
    fw::Beep();
    fw::Beep();
    fw::DesktopApplication::current()->RequestUserAttention();
    fw::HideMouseCursor();
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_EQ(desktop.attention_requests, 1);
    EXPECT_FALSE(desktop.cursor_visible);
    fw::ShowMouseCursor();
    EXPECT_TRUE(desktop.cursor_visible);
    desktop.frontmost = false;
    EXPECT_FALSE(fw::DesktopApplication::current()->IsFrontmost());
}

TEST(DesktopApplication, ScreensMouseAndKeysComeFromTheDesktop)
{
    FakeDesktop desktop;
    desktop.screen_list.push_back({ 1440, 0, 1920, 1080, 1440, 0, 1920, 1040 });
    desktop.mouse_left = 1500;
    desktop.mouse_top = 300;
    desktop.keys.command = true;
    desktop.keys.control = true;
    const fw::ScopedOverride scoped(fw::desktop_in_use, desktop);
    ASSERT_EQ(fw::ScreenCount(), 2);
    EXPECT_EQ(fw::Screen(0).AvailableTop, 25) << "screen 0 is the main screen";
    EXPECT_EQ(fw::Screen(1).Left, 1440);
    EXPECT_THROW((void)fw::Screen(2), fw::OutOfBoundsException);
    EXPECT_EQ(fw::System::MouseX(), 1500);
    EXPECT_TRUE(fw::Keyboard::AsyncCommandKey());
    EXPECT_TRUE(fw::Keyboard::AsyncControlKey());
    EXPECT_FALSE(fw::Keyboard::AsyncShiftKey());

    struct Placed final : fw::Window {
        Placed() { SetBounds(1400, 200, 300, 200); }
    };
    auto window = fw::make_window<Placed>();
    EXPECT_EQ(window->MouseX(), 100) << "window coordinates, outside the window too";
    EXPECT_EQ(window->MouseY(), 100);
    window->Close();
}
