#include "MainWindowTest.h"

#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "support/TestEnvironment.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

using movarn::test::GuiDriver;
using movarn::test::MainWindowTest;
using movarn::test::OpenMenu;

// The menus of the main window on an empty library, as its enabling pass
// leaves them, saved to look at: each opens on a click on its title.
TEST_F(MainWindowTest, SavesItsMenusOnAnEmptyLibrary)
{
    movarn::test::ScopedHome home;
    auto& bar = movarn::ui::carbon_menu_bar();
    bar.initialize();
    auto& model = movarn::Variables::state();
    auto library = std::make_shared<movarn::library::LibraryClass>();
    library->name = "Home Videos";
    model.LibraryData.push_back(library);
    model.LibraryCurrent = library;

    auto& main = made();
    bar.setDelegate(main.MenuBar1());
    main.UpdateLibraryList();
    main.Show();
    GuiDriver::run_pending();
    EXPECT_EQ(main.DesktopTitle(), "Home Videos");

    GuiDriver driver;
    for (const char* title : { "File", "Edit", "View", "Video", "Controls", "Window", "Help" }) {
        fw::Picture shot;
        std::vector<std::string> texts;
        driver.on_next_popup([&](OpenMenu& menu) {
            texts = menu.shown_texts();
            shot = movarn::test::capture_window_with_open_menu(main);
        });
        driver.open_menu_bar_menu(main, title);
        GuiDriver::run_pending();
        ASSERT_FALSE(shot.is_nil()) << title;
        EXPECT_FALSE(texts.empty()) << title;
        std::string name = std::string("menu_") + title;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_FALSE(movarn::test::save_screenshot(shot, name).empty());
    }
    EXPECT_TRUE(main.library_items().front()->checked());
    EXPECT_TRUE(bar.AppleAboutMovarn->enabled());
}
