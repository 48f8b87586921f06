#include "ui/toolkit/windows/WindowManager.h"

#include "framework/base/ProgramContext.h"
#include "framework/base/Replaceable.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/DesktopApplication.h"
#include "framework/gui/Window.h"
#include "model/ModelState.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using movarn::WindowManager::Managed;
using movarn::test::FakeDesktop;

namespace WindowManager = movarn::WindowManager;

namespace {

class Plain final : public fw::Window {
public:
    explicit Plain(int left = 100, int top = 100, int width = 200, int height = 100)
    {
        SetBounds(left, top, width, height);
    }
};

// Registers a kind of window that may or may not exist, noting what the
// routines did to its menu bar.
struct Registered {
    std::shared_ptr<Plain> window;
    std::vector<bool> menu_bar;

    void register_as(Managed kind)
    {
        WindowManager::register_window(kind,
            { .instance = [this] { return static_cast<fw::Window*>(window.get()); },
                .set_menu_bar_shown = [this](bool shown) { menu_bar.push_back(shown); } });
    }
};

bool shown(const std::shared_ptr<Plain>& window)
{
    return window->Visible();
}

}

TEST(WindowManager, ScreenForWindowIsTheFirstScreenOverlappingItEdgesIncluded)
{
    FakeDesktop desktop;
    desktop.screen_list = {
        { 0, 0, 1440, 900, 0, 25, 1440, 875 },
        { 1440, 0, 1920, 1080, 1440, 0, 1920, 1080 },
    };
    const fw::ScopedOverride use(fw::desktop_in_use, desktop);
    struct Case {
        const char* where;
        int left;
        int top;
        int width;
        int height;
        int screen;
    };
    const std::vector<Case> cases {
        { "on the main screen", 100, 100, 300, 200, 0 },
        { "wholly on the second screen", 2000, 300, 300, 200, 1 },
        { "straddling both", 1300, 100, 300, 200, 0 },
        { "top edge touching the main screen's bottom", 100, 900, 300, 200, 0 },
        { "left edge touching the second screen's right", 1440 + 1920, 100, 300, 200, 1 },
        { "one pixel past it", 1440 + 1920 + 1, 100, 300, 200, -1 },
        { "below every screen", 100, 1200, 300, 200, -1 },
        { "far left of every screen", -5000, 100, 300, 200, -1 },
    };
    fw::ScopedProgramContext context;
    for (const auto& c : cases) {
        auto window = fw::make_window<Plain>(c.left, c.top, c.width, c.height);
        EXPECT_EQ(WindowManager::screen_for_window(*window), c.screen) << c.where;
        window->Close();
    }
}

TEST(WindowManager, HideMenuBarAloneChangesTheMainWindowAndRemembersIt)
{
    fw::ScopedProgramContext context;
    Registered main;
    main.window = fw::make_window<Plain>();
    main.register_as(Managed::MainWindow);
    Registered about;
    about.window = fw::make_window<Plain>();
    about.register_as(Managed::AboutWindow);
    movarn::Variables::state().MainWinOpen = true;

    WindowManager::HideMenuBar();
    EXPECT_EQ(main.menu_bar, (std::vector<bool> { false }));
    EXPECT_TRUE(about.menu_bar.empty()) << "its flag says it is not open";
    EXPECT_FALSE(WindowManager::state().MenuBarShown);

    WindowManager::state().AboutWindow_open = true;
    WindowManager::ShowMenuBar();
    EXPECT_EQ(main.menu_bar, (std::vector<bool> { false, true }));
    EXPECT_EQ(about.menu_bar, (std::vector<bool> { true }));
    EXPECT_TRUE(WindowManager::state().MenuBarShown);
    main.window->Close();
    about.window->Close();
}

TEST(WindowManager, MenuBarRoutinesVisitOnlyOpenWindowsThatExist)
{
    fw::ScopedProgramContext context;
    Registered message;
    message.register_as(Managed::ErrorWindow);   // flagged open, but gone
    WindowManager::state().ErrorWindow_open = true;
    Registered main;
    main.window = fw::make_window<Plain>();
    main.register_as(Managed::MainWindow);   // exists, not yet open
    WindowManager::HideMenuBar();
    EXPECT_TRUE(message.menu_bar.empty());
    EXPECT_TRUE(main.menu_bar.empty());
    EXPECT_FALSE(WindowManager::state().MenuBarShown);
    main.window->Close();
}

TEST(WindowManager, CloseAllOpenWindowsHidesAnOpeningMainWindowAndMakesNothing)
{
    fw::ScopedProgramContext context;
    Registered main;
    main.window = fw::make_window<Plain>();
    main.register_as(Managed::MainWindow);
    Registered message;
    message.register_as(Managed::ErrorWindow);
    WindowManager::state().ErrorWindow_open = true;   // stale: no instance
    Registered copy;
    copy.window = fw::make_window<Plain>();
    copy.register_as(Managed::CopyLibraryWindow);
    WindowManager::state().CopyLibraryWindow_open = true;
    Registered about;
    about.window = fw::make_window<Plain>();
    about.register_as(Managed::AboutWindow);
    WindowManager::state().AboutWindow_open = true;
    Registered prefs;
    prefs.window = fw::make_window<Plain>();
    prefs.register_as(Managed::PrefsWindow);
    movarn::Variables::helpers().PrefsWinOpen = true;
    const std::size_t windows_before = fw::DesktopApplication::current()->windows().size();

    WindowManager::CloseAllOpenWindows();
    EXPECT_FALSE(shown(main.window)) << "hidden while it is still opening";
    EXPECT_FALSE(shown(copy.window));
    EXPECT_FALSE(shown(prefs.window));
    EXPECT_TRUE(shown(about.window)) << "the about box is not among the windows hidden";
    EXPECT_EQ(fw::DesktopApplication::current()->windows().size(), windows_before) << "no window was made";
    EXPECT_FALSE(copy.window->is_closed()) << "hidden, not closed";
    for (auto* registered : { &main, &copy, &about, &prefs })
        registered->window->Close();
}

TEST(WindowManager, ASecondaryWindowBelongsToTheOpenMainWindowAndTakesItsMenuBar)
{
    fw::ScopedProgramContext context;
    Registered main;
    main.window = fw::make_window<Plain>();
    main.register_as(Managed::MainWindow);
    Registered message;
    message.window = fw::make_window<Plain>();
    message.register_as(Managed::ErrorWindow);

    WindowManager::OpenSecondaryWindow(*message.window);
    EXPECT_EQ(message.window->ParentWindow(), nullptr) << "the main window has not opened yet";
    EXPECT_TRUE(message.menu_bar.empty());

    movarn::Variables::state().MainWinOpen = true;
    WindowManager::HideMenuBar();
    WindowManager::OpenSecondaryWindow(*message.window);
    EXPECT_EQ(message.window->ParentWindow(), main.window.get());
    EXPECT_EQ(message.menu_bar, (std::vector<bool> { false })) << "opened while the main window's bar is hidden";

    auto other = fw::make_window<Plain>();
    WindowManager::OpenSecondaryWindow(*message.window, other.get());
    EXPECT_EQ(message.window->ParentWindow(), other.get()) << "a given parent comes first";
    for (const auto& window : { main.window, message.window, other })
        window->Close();
}

TEST(WindowManager, TheMenuBarStartsWithTheDefaultViewChecked)
{
    fw::ScopedProgramContext context;
    WindowManager::set_initial_menu_state();
    movarn::ui::CarbonMenuBar& bar = movarn::ui::carbon_menu_bar();
    for (const auto& item : { bar.ViewasThumbnails, bar.ArrangeMoviesManually, bar.ViewShowNames, bar.ViewShowTimes,
             bar.ViewShowRatings, bar.MovieSizeMaximum, bar.PlayingSpeedNormal, bar.LibraryMainLibrary }) {
        EXPECT_TRUE(item->checked()) << item->text();
        EXPECT_TRUE(item->visible()) << item->text();
    }
    for (const auto& item : { bar.ViewShowAlbums, bar.ViewShowAuthors, bar.ViewShowGenres, bar.ViewShowFileSizes,
             bar.ViewShowNotes, bar.ViewShowPlayCounts, bar.ViewShowExtendedInfo, bar.ViewShowFilePaths,
             bar.ViewShowImportDates, bar.ViewShowKeywords, bar.ViewShowLastPlayed }) {
        EXPECT_FALSE(item->visible()) << item->text();
    }
    EXPECT_FALSE(bar.ViewasList->checked());
    EXPECT_EQ(bar.ControlsPlay->keyboardShortcut(), "(space)");
    EXPECT_EQ(bar.MoviePlayMovie->keyboardShortcut(), "(return)");
}
