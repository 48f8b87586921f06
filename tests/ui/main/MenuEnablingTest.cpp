#include "core/FourCharCode.h"
#include "framework/base/ProgramContext.h"
#include "support/InstallUnowned.h"
#include "ui/main/menus/MenuEnabling.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/MenuBarWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using movarn::ui::MenuWindowState;
using movarn::ui::ValueGroup;

namespace {

using Codes = std::set<std::string>;

// The main window as a fresh empty library leaves it: the browser shows,
// the library row is selected, nothing else.
MenuWindowState empty_library()
{
    MenuWindowState s;
    s.browser_shown = true;
    s.browser_focused = true;
    s.focus_area = 1;
    s.add_enabled = true;
    s.watch_usable = false;
    s.search_enabled = true;
    s.selected_row = 0;
    s.trash_row = 10;
    s.default_playlists = 9;
    s.own_shared_row = 9;
    return s;
}

class MenuEnabling : public testing::Test {
protected:
    MenuEnabling()
    {
        bar.initialize();
        movarn::test::install_unowned<movarn::ui::MenuBarWindows>(windows);
    }

    // Runs one pass as the menu bar does: everything off, then the rules.
    Codes enabled_after(const MenuWindowState& state, bool keyMatching = false)
    {
        for (const auto& item : bar.all_menu_items)
            item->disable();
        movarn::ui::enable_main_menu_items(state, bar, {}, keyMatching);
        Codes codes;
        for (const auto& item : bar.all_menu_items) {
            if (item->enabled())
                codes.insert(movarn::core::four_char_text(item->commandID));
        }
        return codes;
    }

    fw::ScopedProgramContext program;
    movarn::ui::CarbonMenuBar& bar { movarn::ui::carbon_menu_bar() };
    movarn::ui::MenuBarWindows windows;
};

}

TEST_F(MenuEnabling, CoveredSheetAndFrameStatesEnableExactlyTheirItems)
{
    struct Case {
        const char* name;
        std::function<void(MenuWindowState&)> change;
        Codes expected;
    };
    const Codes always { "Abot", "Spcl", "WinM", "bfrt", "pref" };
    auto with = [&](std::initializer_list<const char*> more) {
        Codes codes = always;
        codes.insert(more.begin(), more.end());
        return codes;
    };
    const std::vector<Case> cases {
        { "covered", [](MenuWindowState& s) { s.covered = true; }, {} },
        { "covered with a sheet", [](MenuWindowState& s) { s.covered = s.sheet = true; }, {} },
        { "sheet", [](MenuWindowState& s) { s.sheet = true; }, with({ "Fusc", "Clos", "mini", "Flot" }) },
        { "sheet in full screen", [](MenuWindowState& s) { s.sheet = s.full_screen = true; }, with({ "Fusc" }) },
        { "sheet while minimised", [](MenuWindowState& s) { s.sheet = s.minimised = true; }, always },
    };
    for (const auto& c : cases) {
        MenuWindowState state = empty_library();
        c.change(state);
        EXPECT_EQ(enabled_after(state), c.expected) << c.name;
    }
}

TEST_F(MenuEnabling, WindowStatesEnableAndKeepOffTheirItems)
{
    struct Case {
        const char* name;
        std::function<void(MenuWindowState&)> change;
        bool keyMatching;
        Codes on;
        Codes off;
    };
    const std::vector<Case> cases {
        { "empty library", [](MenuWindowState&) {}, false,
            { "Fusc", "Clos", "mini", "Flot", "Libr", "Mnlb", "Feed", "Fila", "Npl2", "Npf2", "OnlA", "Srch", "VasT",
                "VasL", "VasG", "ArNa", "ShNa", "Side", "TogI", "Fdnm", "Shuf", "MSz1" },
            { "Sall", "Trse", "Plrm", "EdIn", "Copy", "Past", "Trsm", "Nps2", "Rat1", "Paus", "Swch", "Cut ", "Clea",
                "SelU", "Main", "BNam", "Clse", "Undo" } },
        { "minimised", [](MenuWindowState& s) { s.minimised = true; }, false,
            { "Libr", "Mnlb", "Feed", "Shuf", "Loop", "MSz0", "MSp1", "PS01" },
            { "Fusc", "Clos", "mini", "Flot", "Fila", "Side", "VasT", "Sall" } },
        { "full screen", [](MenuWindowState& s) { s.full_screen = true; }, false, { "Fusc", "Fila" },
            { "Clos", "mini", "Flot" } },
        { "trash with videos", [](MenuWindowState& s) { s.trash_empty = false; }, false, { "Trse" }, {} },
        { "no selected row", [](MenuWindowState& s) { s.selected_row = -1; }, false, { "Fila", "Libr" },
            { "VasT", "VasL", "VasG", "Plrm", "EdIn" } },
        { "videos shown", [](MenuWindowState& s) { s.shown_list_empty = false; }, false, { "Sall" }, {} },
        { "videos shown in the player", [](MenuWindowState& s) {
              s.shown_list_empty = false;
              s.player_shown = true;
          },
            false, { "Swch", "Rat3", "EdIn" }, { "Sall" } },
        { "player with sound, key matching", [](MenuWindowState& s) {
              s.browser_shown = false;
              s.player_shown = true;
              s.sound = true;
          },
            true, { "Paus", "Play", "Rat1" }, { "Next", "Back", "VolU", "VolD", "ScrB", "ScrF", "RatU", "RatD" } },
        { "player with sound, menu open", [](MenuWindowState& s) {
              s.browser_shown = false;
              s.player_shown = true;
              s.sound = true;
          },
            false, { "Paus", "Next", "Back", "VolU", "ScrF", "RatU" }, {} },
        { "player connecting", [](MenuWindowState& s) {
              s.browser_shown = false;
              s.player_shown = true;
              s.connecting = true;
          },
            false, { "Next", "Back" }, { "Paus", "ScrB", "ScrF", "VolU" } },
        { "three videos of a playlist", [](MenuWindowState& s) {
              s.selected_count = 3;
              s.selected_row = 10 - 1;
              s.default_playlists = s.own_shared_row = 8;
              s.row_type = 1;
              s.shown_list_empty = false;
              s.selected_urls = { "", "", "" };
          },
            false, { "Plrm", "Trsm", "Copy", "Nps2", "Cnvf", "Rat0" }, {} },
    };
    for (const auto& c : cases) {
        MenuWindowState state = empty_library();
        c.change(state);
        const Codes enabled = enabled_after(state, c.keyMatching);
        for (const auto& code : c.on)
            EXPECT_TRUE(enabled.contains(code)) << c.name << ": " << code << " off";
        for (const auto& code : c.off)
            EXPECT_FALSE(enabled.contains(code)) << c.name << ": " << code << " on";
    }
}

TEST_F(MenuEnabling, TheSelectedSidebarRowNamesRemoveAndEditInformation)
{
    struct Case {
        std::function<void(MenuWindowState&)> change;
        std::string remove;
        std::string edit;
    };
    const std::vector<Case> cases {
        { [](MenuWindowState& s) { s.value_group = ValueGroup::authors; }, "Remove Author", "Rename Author..." },
        { [](MenuWindowState& s) { s.value_group = ValueGroup::albums; }, "Remove Album", "Rename Album..." },
        { [](MenuWindowState& s) { s.value_group = ValueGroup::genres; }, "Remove Genre", "Rename Genre..." },
        { [](MenuWindowState& s) { s.value_group = ValueGroup::tags; }, "Remove Tag", "Rename Tag..." },
        { [](MenuWindowState& s) { s.selected_row = s.own_shared_row; }, "Stop Sharing", "Rename Sharing Playlist..." },
        { [](MenuWindowState& s) {
              s.selected_row = 9;
              s.default_playlists = s.own_shared_row = 8;
              s.row_type = 3;
          },
            "Remove Playlist Folder", "Edit Information" },
        { [](MenuWindowState& s) {
              s.selected_row = 9;
              s.default_playlists = s.own_shared_row = 8;
              s.row_type = 2;
          },
            "Remove Smart Playlist", "Edit Information" },
    };
    for (const auto& c : cases) {
        MenuWindowState state = empty_library();
        state.selected_row = 5;
        state.sidebar_focused = true;
        state.browser_focused = false;
        state.focus_area = 0;
        c.change(state);
        const Codes enabled = enabled_after(state);
        EXPECT_EQ(bar.FileRemove->text(), c.remove);
        EXPECT_EQ(bar.MovieEditInfo->text(), c.edit);
        EXPECT_TRUE(enabled.contains("Plrm")) << c.remove;
        EXPECT_TRUE(enabled.contains("EdIn")) << c.edit;
    }
}

TEST_F(MenuEnabling, ASheetKeepsTheTitlesOfThePassBefore)
{
    MenuWindowState state = empty_library();
    state.selected_row = 5;
    state.focus_area = 0;
    state.value_group = ValueGroup::genres;
    enabled_after(state);
    state.sheet = true;
    state.value_group = ValueGroup::none;
    enabled_after(state);
    EXPECT_EQ(bar.FileRemove->text(), "Remove Genre");
}

TEST_F(MenuEnabling, CopyAndPasteNameWhatTheyTake)
{
    MenuWindowState state = empty_library();
    state.selected_count = 1;
    state.has_selected_video = true;
    state.selected_video_name = "Holiday.mov";
    state.clipboard_videos = 4;
    enabled_after(state);
    EXPECT_EQ(bar.EditCopy->text(), "Copy \"Holiday.mov\"");
    EXPECT_EQ(bar.EditPaste->text(), "Paste 4 Videos");
    state.clipboard_videos = 1;
    state.selected_count = 2;
    enabled_after(state);
    EXPECT_EQ(bar.EditCopy->text(), "Copy 2 Videos");
    EXPECT_EQ(bar.EditPaste->text(), "Paste Video");
}

// The Edit menu over a browser that shows videos: Select All for the browser,
// the search field or an editor that has the keys; not for the sidebar, the
// player or an empty list.
TEST_F(MenuEnabling, SelectAllFollowsWhatHasTheKeysOverShownVideos)
{
    struct Case {
        const char* name;
        std::function<void(MenuWindowState&)> change;
        bool select_all;
    };
    const Case cases[] = {
        { "the browser with a selection", [](MenuWindowState&) { }, true },
        { "the browser, nothing selected", [](MenuWindowState& s) { s.selected_count = 0; }, true },
        { "the sidebar", [](MenuWindowState& s) {
             s.browser_focused = false;
             s.sidebar_focused = true;
             s.focus_area = 0;
         }, false },
        { "the search field", [](MenuWindowState& s) {
             s.browser_focused = false;
             s.search_focused = true;
         }, true },
        { "the player shown", [](MenuWindowState& s) { s.player_shown = true; }, false },
        { "an empty list", [](MenuWindowState& s) { s.shown_list_empty = true; }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWindowState s = empty_library();
        s.shown_list_empty = false;
        s.selected_count = 2;
        c.change(s);
        EXPECT_EQ(enabled_after(s).count("Sall"), c.select_all ? 1u : 0u);
    }
}
