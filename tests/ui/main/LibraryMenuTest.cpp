#include "MainWindowTest.h"

#include "core/FourCharCode.h"
#include "framework/gui/Menu.h"
#include "framework/runtime/bzTimer.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "store/OpenPanelServices.h"
#include "support/EventLoop.h"
#include "support/InstallUnowned.h"
#include "support/TestEnvironment.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/main/menus/LibraryMenuItem.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class LibraryMenu : public movarn::test::MainWindowTest {
protected:
    LibraryMenu() { bar.initialize(); }

    movarn::ui::MainWindow& open_window(int libraries, int current = 0)
    {
        auto& model = movarn::Variables::state();
        for (int i = 0; i < libraries; ++i) {
            auto library = std::make_shared<movarn::library::LibraryClass>();
            library->name = "Library " + std::to_string(i);
            model.LibraryData.push_back(library);
        }
        model.LibraryIndex = current;
        model.LibraryCurrent = model.LibraryData[static_cast<std::size_t>(current)];
        return made();
    }

    // The codes of the Library submenu from the top.
    std::vector<std::string> submenu_codes() const
    {
        std::vector<std::string> codes;
        for (int position = 1; position <= bar.FileLibrary_ref->Count(); ++position)
            codes.push_back(movarn::core::four_char_text(bar.FileLibrary_ref->Command(position)));
        return codes;
    }

    std::vector<const movarn::ui::LibraryMenuItem*> items(movarn::ui::MainWindow& main) const
    {
        std::vector<const movarn::ui::LibraryMenuItem*> typed;
        for (const auto& item : main.library_items())
            typed.push_back(dynamic_cast<const movarn::ui::LibraryMenuItem*>(item.get()));
        return typed;
    }

    movarn::test::ScopedHome home;
    movarn::ui::CarbonMenuBar& bar { movarn::ui::carbon_menu_bar() };
};

}

TEST_F(LibraryMenu, OneLibraryIsListedCheckedAndNamesTheWindow)
{
    auto& main = open_window(1);
    const auto closing = submenu_codes();
    main.UpdateLibraryList();

    auto codes = submenu_codes();
    ASSERT_EQ(codes.size(), closing.size() + 1);
    EXPECT_EQ(codes[0], "Main");
    EXPECT_FALSE(bar.LibraryMainLibrary->visible());
    EXPECT_EQ(codes[1], "Lb00");
    EXPECT_EQ(std::vector<std::string>(codes.end() - 2, codes.end()), std::vector<std::string>(closing.end() - 2, closing.end()));
    EXPECT_EQ(bar.FileLibrary_ref->Text(2), "Library 0");
    EXPECT_TRUE(main.library_items()[0]->checked());

    EXPECT_EQ(main.Title(), " ");
    EXPECT_EQ(main.DesktopTitle(), "Library 0");
    EXPECT_EQ(main.control_as<movarn::ui::UnifiedTitle>("UnifiedTitle1").text, "Library 0");
    EXPECT_EQ(bar.WindowMovarn->text(), "Library 0");
}

TEST_F(LibraryMenu, ItemsAreNumberedAfterTheirLibrariesUpToAHundred)
{
    struct Case {
        int libraries;
        int current;
        std::size_t listed;
        int checked;   // -1: none
    };
    const Case cases[] = { { 12, 10, 12, 10 }, { 150, 3, 100, 3 }, { 150, 120, 100, -1 } };
    for (const auto& c : cases) {
        movarn::Variables::state().LibraryData.clear();
        auto& main = open_window(c.libraries, c.current);
        main.UpdateLibraryList();
        const auto listed = items(main);
        ASSERT_EQ(listed.size(), c.listed) << c.libraries;
        std::set<std::uint32_t> commands;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            ASSERT_NE(listed[i], nullptr);
            EXPECT_EQ(listed[i]->library_index, static_cast<std::int32_t>(i));
            EXPECT_EQ(movarn::core::four_char_text(listed[i]->commandID), (i < 10 ? "Lb0" : "Lb") + std::to_string(i));
            EXPECT_EQ(listed[i]->menuItemIndex(), static_cast<int>(i) + 2);
            EXPECT_EQ(listed[i]->checked(), static_cast<int>(i) == c.checked) << i;
            commands.insert(listed[i]->commandID);
        }
        EXPECT_EQ(commands.size(), listed.size());
        EXPECT_EQ(movarn::Variables::state().LibraryIndex, c.current);
        EXPECT_EQ(movarn::Variables::state().LibraryCurrent, movarn::Variables::state().LibraryData[static_cast<std::size_t>(c.current)]);
        main.Close();
    }
}

TEST_F(LibraryMenu, TwoRebuildsLeaveNoDuplicate)
{
    auto& main = open_window(3);
    main.UpdateLibraryList();
    const auto once = submenu_codes();
    main.UpdateLibraryList();
    EXPECT_EQ(submenu_codes(), once);
    EXPECT_EQ(main.library_items().size(), 3u);
}

namespace {

// Counts the panels that would ask the user for a library's folder.
class PanelsShown final : public movarn::store::OpenPanelServices {
public:
    int shown { 0 };
    std::vector<fw::FolderItem> showDialog(const movarn::store::OpenPanelOptions& /*options*/) override
    {
        ++shown;
        return {};
    }
};

}

TEST_F(LibraryMenu, ALibraryWithoutItsFoldersIsListedAsNotFound)
{
    auto& main = open_window(2);
    PanelsShown panels;
    movarn::test::install_unowned<movarn::store::OpenPanelServices>(panels);
    main.UpdateLibraryList();
    EXPECT_EQ(panels.shown, 0) << "nobody is asked for the folders";
    for (const auto* item : items(main)) {
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->found);
    }
    EXPECT_FALSE(movarn::Variables::state().MainFilesFolderItem.has_value());
}

TEST_F(LibraryMenu, ShowNamesInTheListViewOnlyRedrawsAndTurnsTheHoverTagOff)
{
    auto& main = open_window(1);
    auto& model = movarn::Variables::state();
    model.ViewType = 1;
    model.ShowNames = true;
    auto& hover = main.member_as<fw::bzTimer>("HelpTagTimer");
    hover.set_mode(2);
    main.MenuShowNames();
    EXPECT_FALSE(model.ShowNames);
    EXPECT_FALSE(bar.ViewShowNames->checked());
    EXPECT_EQ(hover.mode(), 0);
    const auto& tag = main.control_as<fw::Control>("HelpTagRect");
    EXPECT_FALSE(tag.Visible());
    EXPECT_EQ(tag.Top(), -100000);
    EXPECT_EQ(main.state.browser.ScaleScroll, "yes");

    model.ViewType = 0;
    main.MenuShowNames();
    EXPECT_TRUE(model.ShowNames);
    EXPECT_EQ(hover.mode(), 0);
    main.MenuShowNames();
    EXPECT_EQ(hover.mode(), 2) << "names hidden in the thumbnails: the hover tag names the video";
}

TEST_F(LibraryMenu, SelectAllInAnEmptyBrowserEmptiesTheSelection)
{
    auto& main = open_window(1);
    movarn::Variables::state().SelectedMovies = { 3, 4 };
    main.Show();
    auto& canvas = main.control_as<fw::Control>("MainCanvas");
    canvas.SetVisible(true);
    canvas.SetFocus();
    movarn::test::run_pending();
    ASSERT_TRUE(canvas.has_focus());
    main.MenuSelectAll();
    EXPECT_TRUE(movarn::Variables::state().SelectedMovies.empty());

    main.state.search.SearchNames = { 7, 8, 9 };
    main.MenuSelectAll();
    EXPECT_EQ(movarn::Variables::state().SelectedMovies, (std::vector<std::int32_t> { 1, 2, 3 }));
}

namespace {

class PicturesDropped final : public movarn::ui::MainLayoutServices {
public:
    int times { 0 };
    void ClearDrawPictures() override { ++times; }
};

}

TEST_F(LibraryMenu, ViewOptionsDropThePicturesTheyChangeAndLayOutOnlyTheThumbnailsAndTheGallery)
{
    auto& main = open_window(1);
    PicturesDropped dropped;
    movarn::test::install_unowned<movarn::ui::MainLayoutServices>(dropped);
    auto& model = movarn::Variables::state();
    using Command = void (movarn::ui::MainWindow::*)();
    struct Case {
        const char* name;
        Command command;
        std::int32_t view;
        bool names_before;
        int dropped;
        // What the browser is left with: "nothing!" once laid out again,
        // "yes" while only redrawn, "" when the command leaves it alone.
        const char* pending;
    };
    const Case cases[] = {
        { "names, thumbnails", &movarn::ui::MainWindow::MenuShowNames, 0, true, 1, "nothing!" },
        { "names, gallery", &movarn::ui::MainWindow::MenuShowNames, 2, true, 1, "nothing!" },
        { "names, list", &movarn::ui::MainWindow::MenuShowNames, 1, true, 1, "yes" },
        { "extensions, thumbnails without names", &movarn::ui::MainWindow::MenuShowExtensions, 0, false, 0, "" },
        { "extensions, thumbnails with names", &movarn::ui::MainWindow::MenuShowExtensions, 0, true, 1, "" },
        { "extensions, list without names", &movarn::ui::MainWindow::MenuShowExtensions, 1, false, 1, "" },
        { "notes, gallery", &movarn::ui::MainWindow::MenuShowNotes, 2, true, 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.ViewType = c.view;
        model.ShowNames = c.names_before;
        main.state.browser.ScaleScroll = "";
        dropped.times = 0;
        (main.*c.command)();
        EXPECT_EQ(dropped.times, c.dropped);
        EXPECT_EQ(main.state.browser.ScaleScroll, c.pending);
    }
}
