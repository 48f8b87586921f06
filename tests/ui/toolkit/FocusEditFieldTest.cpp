#include "framework/gui/Clipboard.h"
#include "framework/gui/Keys.h"
#include "model/ModelState.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/fields/FieldState.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/FocusEditField_MenuDelegate.h"

#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::MouseButton;
using movarn::test::NamedKey;
using movarn::test::OpenMenu;
using movarn::test::PlainWindow;
using movarn::ui::FocusEditField;
namespace Variables = movarn::Variables;

namespace {

class FocusEditFieldTest : public FieldTest {
protected:
    // A shown window with one field holding the text, focused, and a second
    // field to move the focus to.
    FocusEditField& open_field(const std::string& text = {}, const std::function<void(FocusEditField&)>& configure = {})
    {
        window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
            field = w.add<FocusEditField>("Field");
            field->SetBounds(10, 10, 200, 24);
            other = w.add<FocusEditField>("Other");
            other->SetBounds(10, 50, 200, 24);
            field->KeyDown = [this](const std::string& key) {
                owner_keys.push_back(key);
                return false;
            };
            if (configure)
                field->Open = [this, configure] { configure(*field); };
        });
        window->Show();
        field->SetText(text);
        field->SetFocus();
        movarn::test::run_pending();
        return *field;
    }

    void type(const std::string& text) { driver.type_text(*window, text); }
    void menu(const movarn::ui::Item& item) { bar.cur_delegate.lock()->Action(item); }

    ~FocusEditFieldTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    FocusEditField* field { nullptr };
    FocusEditField* other { nullptr };
    std::vector<std::string> owner_keys;
};

}

TEST_F(FocusEditFieldTest, TypingWithShortPausesUndoesInOneStep)
{
    FocusEditField& f = open_field("start");
    f.SetSelStart(5);
    for (const char* letter : { "a", "b", "c" }) {
        type(letter);
        wait_seconds(1.0);
    }
    wait_seconds(3.5);
    EXPECT_EQ(f.undo_list.size(), 2U) << "the three letters are one step";
    menu(bar.EditUndo);
    EXPECT_EQ(f.Text(), "start");
    menu(bar.EditRedo);
    EXPECT_EQ(f.Text(), "startabc");
}

TEST_F(FocusEditFieldTest, OpeningTheEditMenuCommitsPendingTyping)
{
    FocusEditField& f = open_field();
    type("abc");
    wait_seconds(0.5);
    bar.EnableMenuItems(false);
    EXPECT_TRUE(bar.EditUndo->enabled());
    EXPECT_EQ(bar.EditUndo->text(), "Undo Typing");
    EXPECT_FALSE(bar.EditRedo->enabled());
    EXPECT_EQ(bar.EditRedo->text(), "Redo");
    menu(bar.EditUndo);
    EXPECT_EQ(f.Text(), "");
    bar.EnableMenuItems(false);
    EXPECT_EQ(bar.EditRedo->text(), "Redo Typing");
    EXPECT_FALSE(bar.EditUndo->enabled()) << "only the start is left";
}

TEST_F(FocusEditFieldTest, ATickInsideTheGroupReArmsTheTimerForItsEnd)
{
    FocusEditField& f = open_field();
    type("a");
    clock.advance_microseconds(1'000'000);
    f.undo_redo_timer->Action();
    EXPECT_EQ(f.undo_list.size(), 1U) << "nothing committed";
    EXPECT_EQ(f.undo_redo_timer->Period(), 2250);
    EXPECT_EQ(f.undo_redo_timer->Mode(), fw::TimerMode::Multiple);
    clock.advance_microseconds(2'000'000);
    f.undo_redo_timer->Action();
    EXPECT_EQ(f.undo_list.size(), 2U) << "3 s of quiet end the group";
}

TEST_F(FocusEditFieldTest, AChangeOfLetterCaseAloneIsAStep)
{
    FocusEditField& f = open_field();
    type("abc");
    f.update_undo_redo(true);
    f.SelectAll();
    type("ABC");
    f.update_undo_redo(true);
    ASSERT_EQ(f.undo_list.size(), 3U);
    menu(bar.EditUndo);
    EXPECT_EQ(f.Text(), "abc");
    menu(bar.EditRedo);
    EXPECT_EQ(f.Text(), "ABC") << "redo brings the user's text back";
}

TEST_F(FocusEditFieldTest, TheHistoryKeepsTheNewestHundredSteps)
{
    FocusEditField& f = open_field("0");
    for (int step = 1; step <= 104; ++step) {
        f.SetText(std::to_string(step));
        f.update_undo_redo(true);
    }
    EXPECT_EQ(f.undo_list.size(), FocusEditField::undo_limit);
    for (int step = 0; step < 120; ++step)
        f.undo();
    EXPECT_EQ(f.Text(), "5") << "the oldest kept step; the start is gone";
    EXPECT_FALSE(f.hasUndo());
}

TEST_F(FocusEditFieldTest, TheNewestStepFollowsTheCaretWhileNoTypingIsPending)
{
    FocusEditField& f = open_field("hello world");
    f.SetSelStart(11);
    EXPECT_EQ(f.undo_list.back().selStart, 11);
    driver.press_key(*window, NamedKey::Home);
    EXPECT_EQ(f.undo_list.back().selStart, 0);
    type("x");
    driver.press_key(*window, NamedKey::End);
    EXPECT_EQ(f.undo_list.back().selStart, 0) << "typing is pending: the step keeps its caret";
    f.update_undo_redo(true);
    f.SetSelStart(3);
    f.SetSelLength(2);
    type("y");
    f.update_undo_redo(true);
    f.undo();
    EXPECT_EQ(f.SelStart(), 3) << "undo returns to the selection as the step left it";
    EXPECT_EQ(f.SelLength(), 2);
}

TEST_F(FocusEditFieldTest, FocusHandsTheMenuBarOverAndBack)
{
    windows.main_window = nullptr;
    FocusEditField& f = open_field("text");
    EXPECT_EQ(bar.cur_delegate.lock(), f.menu_delegate);
    EXPECT_TRUE(Variables::fields().FocusEditField_hasFocus);
    type("more");
    bar.EnableMenuItems(false);
    other->SetFocus();
    movarn::test::run_pending();
    EXPECT_EQ(bar.EditUndo->text(), "Undo");
    EXPECT_FALSE(f.hasFocus);
    EXPECT_TRUE(f.undo_list.empty());
    EXPECT_EQ(f.undo_redo_timer->Mode(), fw::TimerMode::Off);
    EXPECT_EQ(bar.cur_delegate.lock(), other->menu_delegate);
}

TEST_F(FocusEditFieldTest, LeavingAFieldOfTheMainWindowGivesItsDelegateBack)
{
    Variables::state().MainWinOpen = true;
    window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
        field = w.add<FocusEditField>("Field");
        field->SetBounds(10, 10, 200, 24);
    });
    windows.main_window = window.get();
    window->Show();
    field->SetFocus();
    movarn::test::run_pending();
    EXPECT_TRUE(Variables::fields().FocusEditField_hasFocus);
    window->Close();
    EXPECT_EQ(bar.cur_delegate.lock(), windows.main_delegate) << "closing ends the focus period first";
    EXPECT_FALSE(Variables::fields().FocusEditField_hasFocus);
    window.reset();
}

TEST_F(FocusEditFieldTest, TheKeyFilterTakesAndRefusesKeys)
{
    struct Case {
        const char* name;
        std::string keys_allowed;
        bool beep_on_key_not_allowed;
        bool no_colons;
        std::string typed;
        std::string text;
        int beeps;
    };
    const std::vector<Case> cases {
        { "digits only, silent", "0123456789", false, false, "a1b2", "12", 0 },
        { "digits only, beeping", "0123456789", true, false, "a1b2", "12", 2 },
        { "letter case ignored", "abc", true, false, "AbCd", "AbC", 1 },
        { "colons become hyphens", "", false, true, "a:b", "a-b", 0 },
        { "no rules", "", false, false, "a:b", "a:b", 0 },
    };
    for (const auto& c : cases) {
        FocusEditField& f = open_field({}, [&](FocusEditField& configured) {
            configured.keys_allowed = c.keys_allowed;
            configured.beep_on_key_not_allowed = c.beep_on_key_not_allowed;
            configured.no_colons = c.no_colons;
        });
        const int before = beeps();
        type(c.typed);
        EXPECT_EQ(f.Text(), c.text) << c.name;
        EXPECT_EQ(beeps() - before, c.beeps) << c.name;
        window->Close();
        window.reset();
    }
}

TEST_F(FocusEditFieldTest, MovingAndDeletingKeysPassTheFilterButForwardDeleteDoesNot)
{
    FocusEditField& f = open_field("12", [](FocusEditField& configured) { configured.keys_allowed = "0123456789"; });
    f.SetSelStart(0);
    driver.press_key(*window, NamedKey::Delete);
    EXPECT_EQ(f.Text(), "12") << "forward delete is refused";
    driver.press_key(*window, NamedKey::Right);
    driver.press_key(*window, NamedKey::Backspace);
    EXPECT_EQ(f.Text(), "2");
    driver.press_key(*window, NamedKey::Right, { .ctrl = true });
    EXPECT_EQ(f.SelStart(), 1) << "word moves pass with Ctrl";
}

TEST_F(FocusEditFieldTest, CtrlKeysBeepAndAreSwallowedUnlessAllowed)
{
    for (const bool allowed : { false, true }) {
        FocusEditField& f = open_field("text", [&](FocusEditField& configured) {
            configured.beep_on_key_not_allowed = false;
            configured.allowed_command_keys = allowed ? "k" : "";
        });
        const int before = beeps();
        driver.type_text(*window, "k", { .ctrl = true });
        EXPECT_EQ(beeps() - before, allowed ? 0 : 1) << allowed;
        EXPECT_EQ(owner_keys.empty(), !allowed) << "only an allowed key reaches the owner";
        EXPECT_EQ(f.Text(), "text");
        owner_keys.clear();
        window->Close();
        window.reset();
    }
}

TEST_F(FocusEditFieldTest, TextThatWasNotTypedIsCleaned)
{
    struct Case {
        const char* name;
        std::string keys_allowed;
        int limit;
        bool no_colons;
        std::string pasted;
        std::string text;
        int caret;
        bool beeps;
    };
    const std::vector<Case> cases {
        { "a line break", "", 0, false, "one\ntwo", "one", 3, false },
        { "a carriage return", "", 0, false, "one\r\ntwo", "one", 3, false },
        { "over the limit", "", 5, false, "1234567", "12345", 5, false },
        { "colons", "", 0, true, "a:b:c", "a-b-c", 5, false },
        { "refused letters", "0123456789", 0, false, "ab", "", 0, true },
        { "a letter before a digit", "0123456789", 0, false, "a1", "1", 1, true },
        { "digits only", "0123456789", 0, false, "12", "12", 2, false },
    };
    for (const auto& c : cases) {
        FocusEditField& f = open_field({}, [&](FocusEditField& configured) {
            configured.keys_allowed = c.keys_allowed;
            configured.no_colons = c.no_colons;
            configured.SetLimitText(c.limit);
        });
        fw::Clipboard().SetText(c.pasted);
        const int before = beeps();
        menu(bar.EditPaste);
        EXPECT_EQ(f.Text(), c.text) << c.name;
        EXPECT_EQ(f.SelStart(), c.caret) << c.name;
        EXPECT_EQ(beeps() > before, c.beeps) << c.name;
        window->Close();
        window.reset();
    }
}

TEST_F(FocusEditFieldTest, APasteAfterAnArrowKeyIsStillCleaned)
{
    FocusEditField& f = open_field("ab");
    driver.press_key(*window, NamedKey::Left);
    fw::Clipboard().SetText("x\ny");
    menu(bar.EditPaste);
    EXPECT_EQ(f.Text(), "ax");
}

TEST_F(FocusEditFieldTest, TextSetLaterThanAnArrowKeyIsCleaned)
{
    FocusEditField& f = open_field("ab");
    driver.press_key(*window, NamedKey::Left);
    movarn::test::run_pending();
    f.SetText("x\ny");
    EXPECT_EQ(f.Text(), "x");
}

TEST_F(FocusEditFieldTest, AMultiLineFieldKeepsPastedTextAsItIs)
{
    window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
        field = w.add<FocusEditField>("Field", true);
        field->SetBounds(10, 10, 200, 60);
        field->no_colons = true;
    });
    window->Show();
    field->SetFocus();
    movarn::test::run_pending();
    fw::Clipboard().SetText("a:b\nc");
    menu(bar.EditPaste);
    EXPECT_EQ(field->Text(), "a:b\nc");
}

TEST_F(FocusEditFieldTest, FixedSelTextCountsCharacters)
{
    FocusEditField& f = open_field("héllo wörld");
    f.SetSelStart(6);
    f.SetSelLength(5);
    f.SetfixedSelText("ünï");
    EXPECT_EQ(f.Text(), "héllo ünï");
    EXPECT_EQ(f.SelStart(), 6) << "the caret stays before the new text";
}

TEST_F(FocusEditFieldTest, TheContextualMenuShowsTheEditMenuAndActsOnTheField)
{
    FocusEditField& f = open_field();
    type("abc");
    fw::Clipboard().SetText("XY");
    std::vector<std::string> shown;
    driver.on_next_popup([&](OpenMenu& open) {
        shown = open.shown_texts();
        open.choose(6);
    });
    driver.click(*window, 30, 20, MouseButton::Right);
    ASSERT_EQ(shown.size(), 9U);
    EXPECT_TRUE(shown[0].starts_with("Undo Typing"));
    EXPECT_EQ(shown[2], "-");
    EXPECT_TRUE(shown[5].starts_with("Paste"));
    EXPECT_TRUE(shown[8].starts_with("Select All"));
    EXPECT_EQ(f.Text(), "abcXY");
}

TEST_F(FocusEditFieldTest, ADeliveredDoubleClickSelectsAll)
{
    FocusEditField& f = open_field("two words");
    f.callMouseDown(20, 10, false);
    f.callMouseUp(20, 10);
    clock.advance_microseconds(200'000);
    f.callMouseDown(20, 10, false);
    EXPECT_TRUE(f.isDoubleClick);
    EXPECT_EQ(f.SelLength(), 9);
    f.callMouseDrag(5, 10);
    EXPECT_EQ(f.SelLength(), 9) << "a drag after a double click keeps the selection";
    f.callMouseUp(5, 10);
    clock.advance_microseconds(600'000);
    f.callMouseDown(20, 10, false);
    EXPECT_FALSE(f.isDoubleClick) << "too late";
    EXPECT_EQ(f.SelLength(), 0);
}

TEST_F(FocusEditFieldTest, AKeyWhileTheMainWindowIsCoveredDoesNothing)
{
    Variables::state().MainWinOpen = true;
    open_field("abc");
    windows.main_window = window.get();
    windows.cover_visible = true;
    const int before = beeps();
    type("x");
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_EQ(beeps(), before);
    EXPECT_TRUE(owner_keys.empty());
}
