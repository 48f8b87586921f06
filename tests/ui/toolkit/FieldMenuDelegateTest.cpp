#include "framework/gui/Clipboard.h"
#include "model/ModelState.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/FocusEditField_MenuDelegate.h"
#include "util/fakes/FakeApplicationHost.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::PlainWindow;
using movarn::ui::FocusEditField;
using movarn::ui::Item;
namespace Variables = movarn::Variables;

namespace {

class FieldMenuDelegateTest : public FieldTest {
protected:
    FocusEditField& open_field(const std::string& text)
    {
        window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
            field = w.add<FocusEditField>("Field");
            field->SetBounds(10, 10, 200, 24);
        });
        window->Show();
        field->SetText(text);
        field->SetFocus();
        movarn::test::run_pending();
        return *field;
    }

    // The items of the field's Edit menu and of the program-wide commands,
    // by the names a test uses.
    std::map<std::string, Item> named_items() const
    {
        return {
            { "Copy", bar.EditCopy }, { "Cut", bar.EditCut }, { "Clear", bar.EditClear }, { "Paste", bar.EditPaste },
            { "Undo", bar.EditUndo }, { "Redo", bar.EditRedo }, { "Search", bar.FindMovarnSearch },
            { "Use Selection", bar.FindUseSelectionforFind }, { "Jump", bar.FindJumptoSelection },
            { "Select All", bar.EditSelectAll }, { "Find", bar.EditFind }, { "About", bar.AppleAboutMovarn },
            { "Feedback", bar.MovarnSendFeedback }, { "Movarn", bar.WindowMovarn }, { "Zoom", bar.WindowZoomWindow },
            { "Minimize", bar.WindowMinimize }, { "Float", bar.WindowFloatOnTop }, { "Full Screen", bar.MoviePlayFullScreen },
            { "Preferences", bar.EditPreferences }, { "Front", bar.WindowBringAllToFront },
        };
    }

    std::set<std::string> enabled_items() const
    {
        std::set<std::string> enabled;
        for (const auto& [name, item] : named_items()) {
            if (item->enabled())
                enabled.insert(name);
        }
        return enabled;
    }

    ~FieldMenuDelegateTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    FocusEditField* field { nullptr };
    movarn::test::FakeApplicationHost host;
};

const std::set<std::string> always { "Jump", "Select All", "Find", "About", "Feedback", "Front" };
const std::set<std::string> main_window_items { "Search", "Movarn", "Zoom", "Minimize", "Float", "Full Screen", "Preferences" };

std::set<std::string> with(std::set<std::string> items, const std::set<std::string>& more)
{
    items.insert(more.begin(), more.end());
    return items;
}

}

TEST_F(FieldMenuDelegateTest, TheItemsThatApplyAreEnabled)
{
    struct Case {
        const char* name;
        bool selection;
        std::string clipboard;
        bool typed;
        bool in_main_window;
        bool full_screen;
        bool use_selection;
        std::set<std::string> enabled;
    };
    const std::vector<Case> cases {
        { "nothing to act on", false, "", false, false, false, false, always },
        { "a selection", true, "", false, false, false, false, with(always, { "Copy", "Cut", "Clear" }) },
        { "text on the clipboard", false, "text", false, false, false, false, with(always, { "Paste" }) },
        { "typing to undo", false, "", true, false, false, false, with(always, { "Undo" }) },
        { "in the main window", false, "", false, true, false, false, with(always, main_window_items) },
        { "in full screen", false, "", false, true, true, false,
            with(always, { "Search", "Movarn", "Full Screen", "Preferences" }) },
        { "use selection for find", true, "", false, true, false, true,
            with(with(always, main_window_items), { "Copy", "Cut", "Clear", "Use Selection" }) },
        { "use selection without a selection", false, "", false, true, false, true, with(always, main_window_items) },
    };
    for (const auto& c : cases) {
        FocusEditField& f = open_field("some text");
        Variables::state().MainWinOpen = c.in_main_window;
        windows.main_window = c.in_main_window ? window.get() : nullptr;
        windows.search_field_visible = true;
        windows.full_screen = c.full_screen;
        f.use_selection_for_find_enabled = c.use_selection;
        fw::Clipboard().SetText(c.clipboard);
        f.SetSelStart(0);
        if (c.selection)
            f.SetSelLength(4);
        if (c.typed)
            driver.type_text(*window, "x");
        bar.EnableMenuItems(false);
        EXPECT_EQ(enabled_items(), c.enabled) << c.name;
        window->Close();
        window.reset();
    }
}

TEST_F(FieldMenuDelegateTest, WithNothingToUndoOrRedoTheItemsReadPlainly)
{
    open_field("text");
    bar.EditUndo->Settext("Undo Typing");
    bar.EnableMenuItems(false);
    EXPECT_EQ(bar.EditUndo->text(), "Undo");
    EXPECT_EQ(bar.EditRedo->text(), "Redo");
    EXPECT_FALSE(bar.EditUndo->enabled());
    EXPECT_FALSE(bar.EditRedo->enabled());
}

TEST_F(FieldMenuDelegateTest, UndoAndRedoStayOutOfAFieldThatSwitchedThemOff)
{
    FocusEditField& f = open_field("");
    driver.type_text(*window, "abc");
    f.undo_redo_enabled = false;
    bar.EnableMenuItems(false);
    EXPECT_FALSE(bar.EditUndo->enabled());
    bar.cur_delegate.lock()->Action(bar.EditUndo);
    EXPECT_EQ(f.Text(), "abc");
}

TEST_F(FieldMenuDelegateTest, TheEditKeysActOnTheFocusedFieldThroughTheMenuBar)
{
    FocusEditField& f = open_field("hello");
    f.SetSelStart(1);
    f.SetSelLength(3);
    driver.type_text(*window, "c", { .ctrl = true });
    EXPECT_EQ(fw::Clipboard().Text(), "ell");
    f.SetSelStart(5);
    driver.type_text(*window, "v", { .ctrl = true });
    EXPECT_EQ(f.Text(), "helloell");
    driver.type_text(*window, "a", { .ctrl = true });
    EXPECT_EQ(f.SelLength(), 8);
    driver.type_text(*window, "x", { .ctrl = true });
    EXPECT_EQ(f.Text(), "");
    EXPECT_EQ(fw::Clipboard().Text(), "helloell");
    driver.type_text(*window, "z", { .ctrl = true });
    EXPECT_EQ(f.Text(), "helloell") << "Ctrl+Z undoes the cut";
}

TEST_F(FieldMenuDelegateTest, TheProgramWideCommandsReachTheirWindows)
{
    struct Case {
        Item movarn::ui::CarbonMenuBar::*item;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases {
        { &movarn::ui::CarbonMenuBar::AppleAboutMovarn, { "about" } },
        { &movarn::ui::CarbonMenuBar::EditPreferences, { "prefs show" } },
        { &movarn::ui::CarbonMenuBar::WindowMinimize, { "minimise" } },
        { &movarn::ui::CarbonMenuBar::WindowMovarn, { "restore" } },
        { &movarn::ui::CarbonMenuBar::WindowZoomWindow, { "zoom" } },
        { &movarn::ui::CarbonMenuBar::MoviePlayFullScreen, { "full screen" } },
        { &movarn::ui::CarbonMenuBar::WindowBringAllToFront, { "bring all to front" } },
        { &movarn::ui::CarbonMenuBar::WindowFloatOnTop, {} },
    };
    open_field("text");
    windows.main_window = window.get();
    for (const auto& c : cases) {
        windows.calls.clear();
        bar.cur_delegate.lock()->Action(bar.*(c.item));
        EXPECT_EQ(windows.calls, c.calls) << (bar.*(c.item))->text();
    }
}

TEST_F(FieldMenuDelegateTest, TheFindCommandsUseTheSearchField)
{
    FocusEditField& f = open_field("find me");
    f.SetSelStart(5);
    f.SetSelLength(2);
    Variables::state().MainWinOpen = true;
    const auto delegate = bar.cur_delegate.lock();

    windows.search_field_visible = true;
    delegate->Action(bar.FindUseSelectionforFind);
    EXPECT_EQ(windows.calls, (std::vector<std::string> { "search field focus", "search field text me", "search field select all" }));
    windows.calls.clear();
    delegate->Action(bar.FindMovarnSearch);
    EXPECT_EQ(windows.calls, (std::vector<std::string> { "search field focus", "search field select all" }));

    windows.search_field_visible = false;
    windows.calls.clear();
    const int before = beeps();
    delegate->Action(bar.FindUseSelectionforFind);
    EXPECT_EQ(beeps(), before + 1);
    delegate->Action(bar.FindMovarnSearch);
    EXPECT_EQ(windows.calls, std::vector<std::string> { "push search button" });
}

TEST_F(FieldMenuDelegateTest, ADelegateWhoseFieldIsGoneDoesNothing)
{
    auto delegate = std::make_shared<movarn::ui::FocusEditField_MenuDelegate>(nullptr);
    bar.setDelegate(delegate);
    bar.EnableMenuItems(false);
    EXPECT_EQ(enabled_items(), std::set<std::string> {});
    delegate->Action(bar.AppleAboutMovarn);
    EXPECT_TRUE(windows.calls.empty());
}
