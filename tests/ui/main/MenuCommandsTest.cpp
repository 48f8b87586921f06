#include "MainWindowTest.h"
#include "RecordingMainWindow.h"

#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/fakes/FakeImports.h"
#include "support/TestEnvironment.h"
#include "ui/main/menus/LibraryMenuItem.h"
#include "ui/main/menus/MenuCommands.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/fakes/FakeApplicationHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using movarn::ui::CarbonMenuBar;
using movarn::ui::MainMenuCommand;
using C = movarn::ui::MainMenuCommand;

namespace {

class MenuCommands : public movarn::test::MainWindowTest {
protected:
    MenuCommands()
    {
        bar.initialize();
        movarn::test::install_unowned<movarn::store::ImportServices>(imports);
    }

    movarn::test::RecordingMainWindow& open_window(int libraries)
    {
        auto& model = movarn::Variables::state();
        for (int i = 0; i < libraries; ++i) {
            auto library = std::make_shared<movarn::library::LibraryClass>();
            library->name = "Library " + std::to_string(i);
            model.LibraryData.push_back(library);
        }
        model.LibraryCurrent = model.LibraryData.front();
        auto made = fw::make_window<movarn::test::RecordingMainWindow>();
        window = made;
        made->UpdateLibraryList();
        return *made;
    }

    movarn::test::ScopedHome home;
    CarbonMenuBar& bar { movarn::ui::carbon_menu_bar() };
    movarn::test::FakeImports imports;
    movarn::test::FakeApplicationHost host;
};

}

TEST_F(MenuCommands, EachItemReachesItsRowAndTheFirstRowDecides)
{
    struct Case {
        movarn::ui::Item CarbonMenuBar::*item;
        MainMenuCommand command;
    };
    const std::vector<Case> cases {
        { &CarbonMenuBar::AppleAboutMovarn, C::about },
        { &CarbonMenuBar::MovarnSendFeedback, C::send_feedback },
        { &CarbonMenuBar::ArrangeMoviesbyFileName, C::arrange },
        { &CarbonMenuBar::ArrangeMoviesManually, C::arrange_manually },
        { &CarbonMenuBar::ArrangeMoviesRandomly, C::arrange_randomly },
        { &CarbonMenuBar::ControlsPlay, C::play_pause },
        { &CarbonMenuBar::EditSelectAll, C::select_all },
        { &CarbonMenuBar::FileRemove, C::remove },
        { &CarbonMenuBar::FileExport, C::none },
        { &CarbonMenuBar::FindUseSelectionforFind, C::none },
        { &CarbonMenuBar::MoviePlayFullScreen, C::full_screen },
        { &CarbonMenuBar::PlayingSpeed19, C::playing_speed },
        { &CarbonMenuBar::RatingNoRating, C::rating },
        { &CarbonMenuBar::ViewasList, C::view_list },
        { &CarbonMenuBar::ViewShowNotes, C::show },
        { &CarbonMenuBar::LibraryManageLibraries, C::manage_libraries },
        { &CarbonMenuBar::WindowMovarn, C::restore_main_window },
        { &CarbonMenuBar::WindowMinimize, C::minimize },
        { &CarbonMenuBar::WindowZoomWindow, C::zoom },
        { &CarbonMenuBar::WindowFloatOnTop, C::float_on_top },
        { &CarbonMenuBar::FileNew, C::none },
        { &CarbonMenuBar::EditCut, C::none },
        { &CarbonMenuBar::LibraryMainLibrary, C::none },
        { &CarbonMenuBar::WindowCloseWindow, C::none },
    };
    for (const auto& c : cases) {
        const auto& item = bar.*c.item;
        EXPECT_EQ(movarn::ui::resolve_main_menu_command(bar, {}, *item).command, c.command)
            << movarn::core::four_char_text(item->commandID);
    }
}

TEST_F(MenuCommands, ArrangeAndRatingRowsCarryTheItemsTag)
{
    bar.ArrangeMoviesbyFileSize->tag = 3;
    bar.Rating4Stars->tag = 4;
    EXPECT_EQ(movarn::ui::resolve_main_menu_command(bar, {}, *bar.ArrangeMoviesbyFileSize).value, 3);
    EXPECT_EQ(movarn::ui::resolve_main_menu_command(bar, {}, *bar.Rating4Stars).value, 4);
}

TEST_F(MenuCommands, TheCurrentLibrarysItemDoesNothingAnothersSwitches)
{
    auto& main = open_window(12);
    const auto items = main.library_items();
    ASSERT_EQ(items.size(), 12u);

    main.MenuBar1_Action(items[0]);
    EXPECT_TRUE(main.calls.empty());
    EXPECT_EQ(movarn::Variables::state().LibraryIndex, 0);

    main.MenuBar1_Action(items[10]);
    EXPECT_EQ(main.calls, (std::vector<std::string> { "QuitPart1", "LoadPart1" }));
    EXPECT_EQ(movarn::Variables::state().LibraryIndex, 10);
}

TEST_F(MenuCommands, ALibraryItemBeepsWhileAnImportRuns)
{
    auto& main = open_window(2);
    imports.is_running = true;
    main.MenuBar1_Action(main.library_items()[1]);
    EXPECT_TRUE(main.calls.empty());
    EXPECT_EQ(host.calls, (std::vector<std::string> { "Beep" }));
    EXPECT_EQ(movarn::Variables::state().LibraryIndex, 0);
}

TEST_F(MenuCommands, AnItemNoRowKnowsDoesNothing)
{
    auto& main = open_window(1);
    const auto stranger = std::make_shared<movarn::ui::CarbonMenuItem>(bar.FileLibrary_ref, "Lb42");
    main.MenuBar1_Action(stranger);
    main.MenuBar1_Action(bar.FileNew);
    EXPECT_TRUE(main.calls.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MenuCommands, WindowCommandsReachTheirOperations)
{
    auto& main = open_window(1);
    main.MenuBar1_Action(bar.WindowZoomWindow);
    main.MenuBar1_Action(bar.MoviePlayFullScreen);
    EXPECT_EQ(main.calls, (std::vector<std::string> { "WindowZoom false", "MenuFullScreen" }));

    main.MenuBar1_Action(bar.WindowMinimize);
    EXPECT_TRUE(main.IsMinimized());
    main.MenuBar1_Action(bar.WindowMovarn);
    EXPECT_FALSE(main.IsMinimized());
}
