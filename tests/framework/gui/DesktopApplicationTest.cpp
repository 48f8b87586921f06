#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Window.h"
#include "support/gui/FakeDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using movarn::test::FakeDesktop;

TEST(DesktopApplication, RaisesOpenDocumentForEachFileGiven)
{
    auto* app = fw::DesktopApplication::current();
    ASSERT_NE(app, nullptr);
    std::vector<std::string> opened;
    app->OpenDocument = [&](const fw::FolderItem& item) { opened.push_back(item.NativePath()); };
    app->open_documents({ fw::FolderItem("/videos/a.mov"), fw::FolderItem("/videos/b.mp4") });
    EXPECT_EQ(opened, (std::vector<std::string> { "/videos/a.mov", "/videos/b.mp4" }));
    app->OpenDocument.clear();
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
