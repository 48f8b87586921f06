#include "framework/base/Exceptions.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/FileDialog.h"
#include "framework/gui/Menu.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/PlatformChoice.h"
#include "framework/runtime/Timer.h"
#include "support/TestEnvironment.h"
#include "support/gui/FakeDesktop.h"
#include "support/gui/FileDialogDriver.h"
#include "support/gui/GuiDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using movarn::test::FakeDesktop;

namespace {

// Shows a file dialog over a folder with one video and lets the action end it.
void show_file_dialog(const std::function<void(fw::FileDialog&)>& action)
{
    movarn::test::TempDir dir;
    movarn::test::write_file(dir.path() + "/a.mov", "a");
    fw::FileDialog dialog;
    dialog.initial_folder = dir.folder();
    movarn::test::on_next_file_dialog(action);
    (void)dialog.ShowModal();
}

// The dialog waiting in ShowModal, as the desktop's window list sees it.
QWidget& modal_widget()
{
    QWidget* widget = QApplication::activeModalWidget();
    if (!widget)
        throw std::runtime_error("no modal dialog is open");
    return *widget;
}

}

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

// Only the program ends its loop: a dialog, a popup or a window that closes,
// with no other window in view, leaves it running.
TEST(DesktopApplication, ClosingADialogAPopupOrAWindowLeavesTheLoopRunning)
{
    auto& app = *fw::DesktopApplication::current();
    struct Case {
        const char* what;
        std::function<void()> open_and_close;
    };
    const std::vector<Case> cases {
        { "a file dialog's Cancel", [] { show_file_dialog([](fw::FileDialog& dialog) { dialog.Cancel(); }); } },
        { "Escape in a file dialog",
            [] {
                show_file_dialog([](fw::FileDialog&) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(&modal_widget(), &escape);
                });
            } },
        { "the desktop's close of a file dialog",
            [] { show_file_dialog([](fw::FileDialog&) { modal_widget().close(); }); } },
        { "a file dialog's choice",
            [] {
                show_file_dialog([](fw::FileDialog& dialog) {
                    EXPECT_TRUE(dialog.Select({ fw::FolderItem(dialog.CurrentFolder()->NativePath() + "/a.mov") }));
                    dialog.Accept();
                });
            } },
        { "Escape in a popup menu",
            [] {
                const auto menu = std::make_shared<fw::Menu>();
                menu->Append("Only", 1);
                movarn::test::GuiDriver driver;
                driver.on_next_popup([](movarn::test::OpenMenu& open) { open.press_key(movarn::test::NamedKey::Escape); });
                (void)menu->Popup(300, 200);
            } },
        { "the desktop's close of a dialog window",
            [] {
                struct Dialog final : fw::Window {
                    Dialog() { SetFrame(MovableModalFrame); }
                };
                auto window = fw::make_window<Dialog>();
                movarn::test::GuiDriver().ask_to_close(*window);
                EXPECT_TRUE(window->is_closed());
            } },
    };
    for (const Case& c : cases) {
        bool ran_on = false;
        fw::Timer after;
        after.SetPeriod(50);
        after.Action = [&] {
            ran_on = true;
            app.Quit();
        };
        fw::Timer step;
        step.SetPeriod(0);
        step.Action = [&] {
            c.open_and_close();
            after.SetMode(fw::TimerMode::Single);
        };
        step.SetMode(fw::TimerMode::Single);
        EXPECT_EQ(app.run(), 0) << c.what;
        EXPECT_TRUE(ran_on) << "the loop ran on after " << c.what;
    }
}

// A quit asked for outside the loop (an error handled in a test's own
// passes) is kept for the next run and stops no dialog shown meanwhile.
TEST(DesktopApplication, AQuitAskedForOutsideTheLoopWaitsForItAndLeavesDialogsAlone)
{
    auto& app = *fw::DesktopApplication::current();
    app.Quit(3);
    bool acted = false;
    show_file_dialog([&](fw::FileDialog& dialog) {
        acted = true;
        dialog.Cancel();
    });
    EXPECT_TRUE(acted) << "the dialog waited for the user";
    EXPECT_EQ(app.run(), 3);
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
