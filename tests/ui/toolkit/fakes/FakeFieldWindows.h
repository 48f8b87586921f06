#pragma once

#include "framework/gui/Window.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBox_Menu.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/FieldsOtherWindows.h"
#include "ui/toolkit/fields/FieldsPrefsWindow.h"
#include "ui/toolkit/fields/FieldsSmartWindow.h"
#include "ui/toolkit/fields/StatusLineWindows.h"
#include "ui/toolkit/menus/CarbonMenuDelegate.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"

#include <memory>
#include <string>
#include <vector>

namespace movarn::test {

// The windows the text fields talk to, answering as a test sets them and
// recording what they are asked to do, in one journal.
class FakeFieldWindows final : public ui::FieldsMainWindow,
                               public ui::FieldsOtherWindows,
                               public ui::StatusLineWindows,
                               public ui::CarbonDeclaresServices {
public:
    std::vector<std::string> calls;

    // The main window.
    fw::Window* main_window { nullptr };
    std::shared_ptr<ui::CarbonMenuDelegate> main_delegate { std::make_shared<ui::CarbonMenuDelegate>() };
    bool cover_visible { false };
    bool activated { true };
    bool full_screen { false };
    bool search_field_visible { false };
    bool browser_visible { true };
    int sidebar_row { -1 };
    std::string current_search;
    std::string status_text;

    fw::Window* window() override { return main_window; }
    std::shared_ptr<ui::CarbonMenuDelegate> MenuBar1() override { return main_delegate; }
    bool CoverWindowCanvas_Visible() override { return cover_visible; }
    bool WindowActivated() override { return activated; }
    bool FullScreenMode() override { return full_screen; }
    bool SearchField_Visible() override { return search_field_visible; }
    void SearchField_SetFocus() override { calls.push_back("search field focus"); }
    void SearchField_SetText(const std::string& text) override { calls.push_back("search field text " + text); }
    void SearchField_SelectAll() override { calls.push_back("search field select all"); }
    void ToolbarSearchCanvas_push() override { calls.push_back("push search button"); }
    void WindowZoom(bool full) override { calls.push_back(full ? "zoom full screen" : "zoom"); }
    void MenuFullScreen() override { calls.push_back("full screen"); }
    bool MainCanvas_Visible() override { return browser_visible; }
    void MainCanvas_SetFocus() override { calls.push_back("browser focus"); }
    int ListBox1_listIndex() override { return sidebar_row; }
    std::string CurrentSearch() override { return current_search; }
    void GetNewSearch() override { calls.push_back("search"); }
    void SearchTimer_Off() override { calls.push_back("search timer off"); }
    std::string InfoText3Text() override { return status_text; }

    // The preferences window.
    fw::Window* prefs { nullptr };
    std::shared_ptr<ui::CarbonMenuDelegate> prefs_delegate { std::make_shared<ui::CarbonMenuDelegate>() };
    int prefs_pane { 0 };


    // The smart playlist editor.
    fw::Window* smart { nullptr };
    std::shared_ptr<ui::CarbonMenuDelegate> smart_delegate { std::make_shared<ui::CarbonMenuDelegate>() };

    // The others.
    void ShowAboutWindow() override { calls.push_back("about"); }
    void test_switch_to_library(int index) override { calls.push_back("switch to library " + std::to_string(index)); }
    void SetWindowCollapsed(fw::Window&, bool collapse) override { calls.push_back(collapse ? "minimise" : "restore"); }

    // The status line's windows.
    fw::Color label_colour { 0, 0, 200 };

    fw::Color ImportText_TextColor() override { return label_colour; }
    fw::Color AddWebMovie_StatusText_TextColor() override { return label_colour; }
    fw::Color Password_StatusText_TextColor() override { return label_colour; }

    // The start-up's desktop calls.
    void BringAllWindowsToFront() override { calls.push_back("bring all to front"); }

    void install();
};

// The shared drop-down as the fields see it: it opens and closes as the
// real one marks it, answers the selected row and header a test sets, and
// records the calls.
class FakeDropDown final : public ui::FakeComboBox_MenuWindow {
public:
    std::vector<std::string> calls;
    int selected { -1 };
    std::vector<std::string> header_rows;
    int scroll_value { 0 };
    int scroll_maximum { 400 };
    bool pointer_went_over_list { false };

    void Show() override;
    void Close() override;
    void cancel() override;
    void select_next_item() override { calls.push_back("next"); }
    void select_previous_item() override { calls.push_back("previous"); }
    void select_menu_item(int x, int y) override
    {
        calls.push_back("select at " + std::to_string(x) + "," + std::to_string(y));
    }
    void mouse_up_action(int, int) override
    {
        calls.push_back("act");
        Close();
    }
    int selected_index() override { return selected; }
    std::vector<std::string> header() override { return header_rows; }
    bool menu_selected() override { return pointer_went_over_list; }
    int ScrollBar1_Value() override { return scroll_value; }
    int ScrollBar1_Maximum() override { return scroll_maximum; }
    void ScrollBar1_smoothValue(int value) override
    {
        calls.push_back("scroll to " + std::to_string(value));
        scroll_value = value;
    }

    void install();
};

}
