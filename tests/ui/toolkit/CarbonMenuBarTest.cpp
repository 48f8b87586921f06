#include "core/Core_Carbon.h"
#include "core/FourCharCode.h"
#include "framework/base/ProgramContext.h"
#include "framework/gui/Menu.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "model/ModelState.h"
#include "support/InstallUnowned.h"
#include "support/gui/FieldWindow.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/MenuCatalogue.h"
#include "util/ApplicationHost.h"
#include "util/HelperState.h"
#include "util/OpenWithOrder.h"
#include "util/SystemChecks.h"
#include "util/fakes/FakeApplicationHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using movarn::core::four_char_code;
using movarn::test::FieldWindow;
using movarn::test::GuiDriver;
using movarn::test::OpenMenu;
using movarn::ui::CarbonMenuDelegate;
using movarn::ui::CarbonMenuItem;
using movarn::ui::Item;
namespace Variables = movarn::Variables;

namespace {

// A delegate that records what reaches it and enables what the test says.
class RecordingDelegate final : public CarbonMenuDelegate {
public:
    std::function<void(bool keyMatching)> enable;
    std::vector<bool> passes;
    std::vector<Item> actions;

protected:
    void Event_EnableMenuItems(bool keyMatching) override
    {
        passes.push_back(keyMatching);
        if (enable)
            enable(keyMatching);
    }
    void Event_Action(const Item& item) override { actions.push_back(item); }
};

// The windows' side of the menu bar, recording the calls.
class FakeWindows final : public movarn::ui::MenuBarWindows {
public:
    std::vector<Item> library;
    std::vector<std::string> calls;

    std::vector<Item> library_items() override { return library; }
    void SwitchToMovieMenu_Action(int position) override { calls.push_back("switch to " + std::to_string(position)); }
    void MenuConvert(int position) override { calls.push_back("convert " + std::to_string(position)); }
    void redraw_main_window() override { calls.push_back("redraw"); }
};

class BarWindow final : public fw::Window {
public:
    explicit BarWindow(const std::shared_ptr<fw::MenuBar>& bar)
    {
        SetBounds(200, 150, 720, 420);
        SetTitle("Movarn");
        SetMenuBar(bar);
    }
};

// The position at which the open menu shows the item whose text starts so.
int shown_position(const OpenMenu& menu, const std::string& text)
{
    const auto texts = menu.shown_texts();
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const std::string& shown) { return shown.starts_with(text); });
    if (found == texts.end())
        throw std::logic_error("the menu shows no " + text);
    return static_cast<int>(found - texts.begin()) + 1;
}

}

class CarbonMenuBar : public testing::Test {
protected:
    CarbonMenuBar()
    {
        bar.initialize();
        movarn::test::install_unowned<movarn::ui::MenuBarWindows>(windows);
    }

    void enable_everything()
    {
        for (const auto& item : bar.all_menu_items)
            item->enable();
    }

    fw::ScopedProgramContext program;
    movarn::ui::CarbonMenuBar& bar { movarn::ui::carbon_menu_bar() };
    FakeWindows windows;
    std::shared_ptr<RecordingDelegate> delegate { std::make_shared<RecordingDelegate>() };
};

TEST_F(CarbonMenuBar, EveryItemOfTheCatalogueIsBoundToItsOwnCode)
{
    EXPECT_EQ(bar.all_menu_items.size(), 138u);
    std::set<std::uint32_t> codes;
    for (const auto& item : bar.all_menu_items) {
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(codes.insert(item->commandID).second) << movarn::core::four_char_text(item->commandID) << " twice";
        EXPECT_GT(item->menuItemIndex(), 0) << movarn::core::four_char_text(item->commandID);
        EXPECT_FALSE(item->text().empty()) << movarn::core::four_char_text(item->commandID);
    }
    for (const auto& row : movarn::ui::menu_catalogue()) {
        if (row.global) {
            EXPECT_EQ((bar.*row.global)->commandID, movarn::Core_Carbon::string_to_OSType(row.code)) << row.name;
        }
    }
    EXPECT_EQ(bar.FileQuit->text(), "Quit");
    EXPECT_EQ(std::count(bar.all_menu_items.begin(), bar.all_menu_items.end(), bar.FileQuit), 0) << "Quit is the menu bar's own";
    EXPECT_EQ(bar.menu_bar()->Count(), 7);
}

TEST_F(CarbonMenuBar, AHandleFindsTheFirstItemOfItsCodeWhereverItNowStands)
{
    const auto& library = bar.FileLibrary_ref;
    const Item manage = bar.LibraryManageLibraries;
    EXPECT_EQ(manage->menuItemIndex(), 3);
    library->InsertAfter(1, "Films", four_char_code("Lb00"));
    library->InsertAfter(2, "Series", four_char_code("Lb01"));
    EXPECT_EQ(manage->menuItemIndex(), 5);
    EXPECT_EQ(manage->text(), "Manage Libraries...");

    bar.LibraryMainLibrary->Setvisible(false);
    EXPECT_EQ(bar.LibraryMainLibrary->menuItemIndex(), 1) << "a hidden item keeps its place";
    EXPECT_EQ(manage->menuItemIndex(), 5);

    library->InsertAfter(0, "Impostor", four_char_code("Mnlb"));
    EXPECT_EQ(manage->menuItemIndex(), 1) << "the first item with the code";

    library->Delete(1, library->Count());
    EXPECT_EQ(manage->menuItemIndex(), 0);
    manage->enable();
    manage->Settext("Gone");
    manage->Setchecked(true);
    EXPECT_FALSE(manage->enabled());
    EXPECT_EQ(manage->text(), "");
    EXPECT_FALSE(manage->checked());
    EXPECT_EQ(library->Count(), 0) << "a missing item changes nothing";
}

TEST_F(CarbonMenuBar, AnEnablingPassLeavesEveryKnownItemDisabledThatTheDelegateDoesNotEnable)
{
    Variables::state().MainWinOpen = true;
    const auto& library = bar.FileLibrary_ref;
    library->InsertAfter(1, "Films", four_char_code("Lb00"));
    windows.library = { std::make_shared<CarbonMenuItem>(library, "Lb00") };
    Variables::helpers().OpenWithMenuItems = { { four_char_code("o1^_"), "VLC", "vlc.desktop", "", "VLC", "(return)" },
        { four_char_code("00Op"), "", "", "", "-", "" }, { four_char_code("o2^_"), "mpv", "mpv.desktop", "", "mpv", "" } };
    bar.open_with_items_changed();
    bar.FileExport_ref->Append("Use Last Settings", four_char_code("DCnv"));
    bar.FileExport_ref->Append("-", four_char_code("----"));
    bar.FileExport_ref->Append("Choose a New Format...", four_char_code("CFmt"));
    bar.ConvertMenuItems = { std::make_shared<CarbonMenuItem>(bar.FileExport_ref, "DCnv"), nullptr,
        std::make_shared<CarbonMenuItem>(bar.FileExport_ref, "CFmt") };

    std::vector<Item> everything = bar.all_menu_items;
    everything.insert(everything.end(), windows.library.begin(), windows.library.end());
    everything.insert(everything.end(), bar.open_with_items.begin(), bar.open_with_items.end());
    everything.push_back(bar.ConvertMenuItems[0]);
    everything.push_back(bar.ConvertMenuItems[2]);
    ASSERT_EQ(everything.size(), 138u + 1 + 3 + 2);

    for (const bool with_delegate : { true, false }) {
        for (const auto& item : everything)
            item->enable();
        bar.setDelegate(with_delegate ? delegate : nullptr);
        bar.EnableMenuItems(false);
        for (const auto& item : everything)
            EXPECT_FALSE(item->enabled()) << movarn::core::four_char_text(item->commandID) << (with_delegate ? " with" : " without") << " a delegate";
        EXPECT_TRUE(bar.FileQuit->enabled());
    }
    EXPECT_EQ(delegate->passes, std::vector<bool> { false });
}

TEST_F(CarbonMenuBar, LibraryItemsAreLeftAloneWhileTheMainWindowIsClosed)
{
    bar.FileLibrary_ref->InsertAfter(1, "Films", four_char_code("Lb00"));
    windows.library = { std::make_shared<CarbonMenuItem>(bar.FileLibrary_ref, "Lb00") };
    windows.library[0]->enable();
    bar.EnableMenuItems(true);
    EXPECT_TRUE(windows.library[0]->enabled());
}

TEST_F(CarbonMenuBar, ANewDelegateGivesTheEditItemsTheirPlainTextsBack)
{
    bar.EditUndo->Settext("Undo Typing");
    bar.EditRedo->Settext("Redo Arrange by Name");
    bar.EditCopy->Settext("Copy 3 Videos");
    bar.EditPaste->Settext("Paste Video");
    bar.EditCut->Settext("Cut Here");
    bar.setDelegate(delegate);
    EXPECT_EQ(bar.EditUndo->text(), "Undo");
    EXPECT_EQ(bar.EditRedo->text(), "Redo");
    EXPECT_EQ(bar.EditCopy->text(), "Copy");
    EXPECT_EQ(bar.EditPaste->text(), "Paste");
    EXPECT_EQ(bar.EditCut->text(), "Cut Here") << "only those four";
    EXPECT_EQ(bar.cur_delegate.lock(), delegate);
}

TEST_F(CarbonMenuBar, ADelegateLetGoByItsOwnerNoLongerServesTheMenus)
{
    bar.setDelegate(delegate);
    delegate.reset();
    bar.EnableMenuItems(false);
    EXPECT_EQ(bar.cur_delegate.lock(), nullptr);
}

TEST_F(CarbonMenuBar, ACommandReachesTheDelegateWithTheFirstHandleOfItsCode)
{
    // A library item and a Play With entry share a code, and another library
    // item has a code of the catalogue, to show the order of the lists.
    const auto& library = bar.FileLibrary_ref;
    library->InsertAfter(1, "Films", four_char_code("o1^_"));
    library->InsertAfter(2, "Odd", four_char_code("Undo"));
    windows.library = { std::make_shared<CarbonMenuItem>(library, "o1^_"), std::make_shared<CarbonMenuItem>(library, "Undo") };
    Variables::helpers().OpenWithMenuItems = { { four_char_code("o1^_"), "VLC", "vlc.desktop", "", "VLC", "" } };
    bar.open_with_items_changed();
    bar.setDelegate(delegate);

    struct RouteCase {
        const char* name;
        bool main_window_open;
        std::shared_ptr<fw::Menu> menu;
        int position;
        Item expected;
    };
    const std::vector<RouteCase> cases {
        { "an item of the catalogue", false, bar.EditCopy->parent_menu, bar.EditCopy->menuItemIndex(), bar.EditCopy },
        { "the catalogue before a library item", true, library, 3, bar.EditUndo },
        { "a library item while the main window is open", true, library, 2, windows.library[0] },
        { "the Play With entry while it is closed", false, library, 2, bar.open_with_items[0] },
        { "the Play With entry itself", true, bar.OpenWithMenu_ref, 1, windows.library[0] },
    };
    for (const auto& test : cases) {
        Variables::state().MainWinOpen = test.main_window_open;
        delegate->actions.clear();
        bar.event_handler(test.menu, test.position);
        EXPECT_EQ(delegate->actions, std::vector<Item> { test.expected }) << test.name;
    }
}

TEST_F(CarbonMenuBar, SwitchToAndExportChoicesReachTheirCalleeByPosition)
{
    bar.setDelegate(delegate);
    delegate->enable = [this](bool) {
        bar.ControlsSwitchToMovie->enable();
        bar.FileExport->enable();
        for (const auto& item : bar.ConvertMenuItems)
            item->enable();
    };
    const auto& switch_to = bar.ControlsSwitchToMovie_ref;
    for (const char* text : { "Playing Videos", "   First", "   Second", "-", "Other Videos", "   Third" })
        switch_to->Append(text);
    switch_to->SetEnabled(1, false);
    switch_to->SetVisible(2, false);
    bar.FileExport_ref->Append("Use Last Settings", four_char_code("DCnv"));
    bar.FileExport_ref->Append("-", four_char_code("----"));
    bar.FileExport_ref->Append("Good quality", four_char_code("c2^_"));
    bar.ConvertMenuItems = { std::make_shared<CarbonMenuItem>(bar.FileExport_ref, "DCnv"),
        std::make_shared<CarbonMenuItem>(bar.FileExport_ref, "c2^_") };

    auto window = fw::make_window<BarWindow>(bar.menu_bar());
    window->Show();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.on_next_popup([](OpenMenu& controls) {
        OpenMenu entries = controls.open_submenu(shown_position(controls, "Switch To"));
        entries.choose(5);   // "   Third": the hidden "   First" is not shown
    });
    driver.open_menu_bar_menu(*window, "Controls");
    GuiDriver::run_pending();
    driver.on_next_popup([](OpenMenu& file) { file.open_submenu(shown_position(file, "Convert")).choose(3); });
    driver.open_menu_bar_menu(*window, "File");
    GuiDriver::run_pending();
    EXPECT_EQ(windows.calls, (std::vector<std::string> { "switch to 6", "convert 3" }));
    EXPECT_TRUE(delegate->actions.empty());
    window->Close();
}

TEST_F(CarbonMenuBar, WithoutADelegateTheActiveWindowEnablesAndTakesItsOwnCommands)
{
    struct DialogWindow final : fw::Window {
        DialogWindow()
        {
            SetBounds(300, 300, 300, 120);
            EnableMenuItems = [] { movarn::ui::carbon_menu_bar().WindowBringAllToFront->enable(); };
            AddMenuHandler("WindowBringAlltoFront", [this] {
                ++brought_to_front;
                return true;
            });
        }
        int brought_to_front { 0 };
    };
    auto dialog = fw::make_window<DialogWindow>();
    dialog->Show();
    GuiDriver::run_pending();
    const auto& window_menu = bar.WindowBringAllToFront->parent_menu;
    const int position = bar.WindowBringAllToFront->menuItemIndex();

    bar.setDelegate(nullptr);
    bar.EnableMenuItems(false);
    EXPECT_TRUE(bar.WindowBringAllToFront->enabled()) << "the window enabled it after the pass";
    bar.event_handler(window_menu, position);
    EXPECT_EQ(dialog->brought_to_front, 1);

    bar.setDelegate(delegate);
    bar.event_handler(window_menu, position);
    EXPECT_EQ(dialog->brought_to_front, 1) << "a delegate takes the command";
    EXPECT_EQ(delegate->actions, std::vector<Item> { bar.WindowBringAllToFront });
    dialog->Close();
}

TEST_F(CarbonMenuBar, AKeyOfADisabledItemReachesTheFocusedFieldAndOfAnEnabledOneOnlyTheDelegate)
{
    bar.setDelegate(delegate);
    for (const bool enabled : { false, true }) {
        delegate->enable = [&](bool) {
            if (enabled)
                bar.EditSelectAll->enable();
        };
        delegate->actions.clear();
        delegate->passes.clear();
        auto window = fw::make_window<FieldWindow>();
        window->Show();
        window->Field->SetFocus();
        GuiDriver::run_pending();
        GuiDriver driver;
        driver.type_text(*window, "a", { .ctrl = true });
        EXPECT_EQ(delegate->passes, std::vector<bool> { true }) << "enabled " << enabled;
        if (enabled) {
            EXPECT_EQ(delegate->actions, std::vector<Item> { bar.EditSelectAll });
            EXPECT_TRUE(window->field_keys.empty());
        } else {
            EXPECT_TRUE(delegate->actions.empty());
            EXPECT_EQ(window->field_keys, std::vector<std::string> { "a" });
        }
        window->Close();
    }
}

TEST_F(CarbonMenuBar, CtrlQQuitsFromADialogWhateverTheDelegateEnables)
{
    movarn::test::FakeApplicationHost host;
    bar.setDelegate(nullptr);
    auto dialog = fw::make_window<FieldWindow>(fw::Window::MovableModalFrame);
    dialog->Show();
    dialog->Field->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.type_text(*dialog, "q", { .ctrl = true });
    EXPECT_EQ(host.calls, std::vector<std::string> { "Quit 0" });
    EXPECT_TRUE(dialog->field_keys.empty());
    dialog->Close();
}

TEST_F(CarbonMenuBar, AClosedMenuRedrawsTheMainWindowWhileItIsOpen)
{
    bar.menu_closed();
    EXPECT_TRUE(windows.calls.empty());
    Variables::state().MainWinOpen = true;
    bar.menu_closed();
    EXPECT_EQ(windows.calls, std::vector<std::string> { "redraw" });
}

TEST_F(CarbonMenuBar, PlayWithFollowsTheOpenWithList)
{
    Variables::helpers().OpenWithMenuItems = {
        { four_char_code("00Op"), "", "", "", "-", "" },
        { four_char_code("o1^_"), "Movarn", "movarn.desktop", "", "Movarn", "" },
        { four_char_code("o2^_"), "Files", "files.desktop", "", "Default app", "" },
        { four_char_code("o3^_"), "VLC", "vlc.desktop", "", "VLC", "" },
    };
    Variables::MakeDefaultApp("VLC");
    const auto& play_with = bar.OpenWithMenu_ref;
    std::vector<std::string> shown;
    for (int position = 1; position <= play_with->Count(); ++position)
        shown.push_back(play_with->Text(position) + "|" + play_with->ShortcutText(position) + "|" + fw::key_display_text(play_with->Key(position)));
    EXPECT_EQ(shown, (std::vector<std::string> { "VLC|Return|", "-||", "Movarn||Ctrl+Shift+1", "Default app||Ctrl+Shift+2" }));
    ASSERT_EQ(bar.open_with_items.size(), 4u);
    EXPECT_EQ(bar.open_with_items[3]->text(), "Default app");
    EXPECT_EQ(bar.open_with_items[3]->keyboardShortcut(), "shift-command-2");
}

TEST_F(CarbonMenuBar, TheMenusStartInThisSystemsLayout)
{
    struct LookCase {
        Item item;
        bool visible;
        std::string shown_shortcut;
        std::string bound_key;
    };
    const std::vector<LookCase> cases {
        { bar.FileLibrary, true, "", "" },
        { bar.EditSpecialCharacters, false, "", "" },
        { bar.WindowFloatOnTop, false, "", "" },
        { bar.ViewShowExtensions, false, "", "" },
        { bar.MovieBatchRename, false, "", "" },
        { bar.MoviePlayFullScreen, true, "", "F11" },
        { bar.ViewShowSidebar, true, "", "F9" },
        { bar.MoviePlayMovie, true, "Return", "" },
        { bar.ControlsPlay, true, "Space", "" },
        { bar.ControlsNext, true, "Ctrl+Right", "" },
        { bar.ControlsBack, true, "Ctrl+Left", "" },
        { bar.ControlsScrubForward, true, "Right", "" },
        { bar.ControlsScrubBack, true, "Left", "" },
        { bar.ControlsVolumeUp, true, "Up", "" },
        { bar.ControlsVolumeDown, true, "Down", "" },
        { bar.MyRatingIncreaseRating, true, "Ctrl+Up", "" },
        { bar.MyRatingDecreaseRating, true, "Ctrl+Down", "" },
        { bar.EditPreferences, true, "", "Ctrl+," },
        { bar.WindowCloseWindow, true, "", "Ctrl+W" },
        { bar.FileQuit, true, "", "Ctrl+Q" },
    };
    for (const auto& test : cases) {
        const auto& menu = *test.item->parent_menu;
        const int position = test.item->menuItemIndex();
        EXPECT_EQ(test.item->visible(), test.visible) << test.item->text();
        EXPECT_EQ(menu.ShortcutText(position), test.shown_shortcut) << test.item->text();
        EXPECT_EQ(fw::key_display_text(menu.Key(position)), test.bound_key) << test.item->text();
    }
    EXPECT_EQ(bar.MoviePlayFullScreen->keyboardShortcut(), "control-command-F");
    EXPECT_FALSE(bar.MovieLoop->checked());
    EXPECT_FALSE(bar.MovieShuffle->checked());
}

TEST_F(CarbonMenuBar, TheMenusSpeakOfTheFileManagerWhereTheProgramSaysFinder)
{
    auto window = fw::make_window<BarWindow>(bar.menu_bar());
    window->Show();
    GuiDriver::run_pending();
    GuiDriver driver;
    std::vector<std::string> shown;
    driver.on_next_popup([&](OpenMenu& video) { shown = video.shown_texts(); });
    driver.open_menu_bar_menu(*window, "Video");
    GuiDriver::run_pending();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Show in File Manager\tCtrl+R"), shown.end());
    EXPECT_EQ(bar.MovieRevealInFinder->text(), "Show in Finder");
    window->Close();
}

TEST_F(CarbonMenuBar, EveryMenuOfTheBarLooksRight)
{
    // What the main window shows at start: every item enabled, the start
    // marks set.
    bar.setDelegate(delegate);
    delegate->enable = [this](bool) { enable_everything(); };
    for (const Item& item : { bar.ViewasThumbnails, bar.ArrangeMoviesManually, bar.ViewShowNames, bar.ViewShowTimes,
             bar.ViewShowRatings, bar.MovieSizeMaximum, bar.PlayingSpeedNormal, bar.LibraryMainLibrary, bar.WindowMovarn })
        item->Setchecked(true);
    bar.FileExport->Settext("Convert to MPEG-4 (.mp4)");
    auto window = fw::make_window<BarWindow>(bar.menu_bar());
    window->Show();
    GuiDriver::run_pending();
    GuiDriver driver;
    for (const char* title : { "File", "Edit", "View", "Video", "Controls", "Window", "Help" }) {
        fw::Picture shot;
        driver.on_next_popup([&](OpenMenu&) { shot = movarn::test::capture_window_with_open_menu(*window); });
        driver.open_menu_bar_menu(*window, title);
        GuiDriver::run_pending();
        ASSERT_FALSE(shot.is_nil()) << title;
        movarn::test::save_screenshot(shot, std::string("menu-") + title);
    }
    window->Close();
}
