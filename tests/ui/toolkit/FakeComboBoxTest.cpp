#include "framework/gui/Canvas.h"
#include "framework/gui/Keys.h"
#include "support/gui/GuiDriver.h"
#include "ui/toolkit/fakes/FieldTest.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBoxButton.h"
#include "ui/toolkit/fields/FakeComboBox_Menu.h"
#include "ui/toolkit/fields/FakeFocusRing.h"
#include "util/TextFitting.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldTest;
using movarn::test::NamedKey;
using movarn::test::PlainWindow;
using movarn::ui::FakeComboBox;
using movarn::ui::FakeComboBoxButton;
using movarn::ui::FakeFocusRing;
namespace Globals = movarn::FakeComboBox_MenuGlobals;

namespace {

constexpr fw::Color placeholder_grey { 150, 150, 150 };
constexpr fw::Color black { 0, 0, 0 };

class FakeComboBoxTest : public FieldTest {
protected:
    // A combo field 160 wide with its button and ring, and a plain field to
    // take the focus away.
    void open_window(const std::string& placeholder = {})
    {
        window = fw::make_window<PlainWindow>([&](PlainWindow& w) {
            ring = w.add<FakeFocusRing>("Ring");
            ring->SetBounds(0, -10000, 10, 10);
            combo = w.add<FakeComboBox>("Combo");
            combo->SetBounds(20, 20, 160, 22);
            button = w.add<FakeComboBoxButton>("Button");
            button->SetBounds(0, 0, 18, 22);
            cover = w.add<fw::Canvas>("Cover");
            cover->SetBounds(0, 0, 1, 1);
            other = w.add<movarn::ui::FocusEditField>("Other");
            other->SetBounds(20, 100, 160, 22);
            combo->Open = [this, placeholder] {
                combo->bind_button(button, false);
                combo->bind_focus_ring(ring);
                combo->cover_canvas = cover;
                combo->Setplaceholder(placeholder);
            };
            combo->KeyDown = [this](const std::string& key) {
                events.push_back("key " + std::to_string(static_cast<int>(key[0])));
                return false;
            };
            combo->ShowingMenu = [this] { events.push_back("showing"); };
            combo->HidingMenu = [this] { events.push_back("hiding"); };
            combo->MenuHandler = [this](int index, const std::string& text) {
                events.push_back("menu " + std::to_string(index) + " " + text);
            };
            combo->TextChange = [this] { added.push_back(combo->added_text); };
        });
        window->Show();
        movarn::test::run_pending();
    }

    void focus_combo()
    {
        combo->SetFocus();
        movarn::test::run_pending();
    }

    void focus_other()
    {
        other->SetFocus();
        movarn::test::run_pending();
    }

    void key(NamedKey named) { driver.press_key(*window, named); }

    ~FakeComboBoxTest() override
    {
        if (window)
            window->Close();
    }

    std::shared_ptr<PlainWindow> window;
    FakeComboBox* combo { nullptr };
    FakeComboBoxButton* button { nullptr };
    FakeFocusRing* ring { nullptr };
    fw::Canvas* cover { nullptr };
    movarn::ui::FocusEditField* other { nullptr };
    std::vector<std::string> events;
    std::vector<bool> added;
};

}

TEST_F(FakeComboBoxTest, AnEmptyUnfocusedFieldShowsItsPlaceholderShortenedToTheWholeControl)
{
    const std::string placeholder = "Choose an author from the list of every author in the library";
    open_window(placeholder);
    focus_other();
    const std::string shown = movarn::Variables::TruncateCenterOfString(placeholder, fw::default_text_size, 160);
    EXPECT_EQ(combo->Text(), shown);
    EXPECT_NE(shown, placeholder);
    EXPECT_TRUE(shown.starts_with("Choose") && shown.ends_with("library")) << shown;
    EXPECT_NE(shown.find("..."), std::string::npos);
    EXPECT_EQ(combo->TextColor(), placeholder_grey);
    EXPECT_EQ(combo->text(), "") << "the value is never the placeholder";

    focus_combo();
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(combo->TextColor(), black);
    focus_other();
    EXPECT_TRUE(combo->using_placeholder) << "left empty, the placeholder comes back";

    combo->Settext("Jane");
    EXPECT_EQ(combo->Text(), "Jane");
    EXPECT_EQ(combo->TextColor(), black);
    combo->Settext("");
    EXPECT_EQ(combo->Text(), shown);
}

TEST_F(FakeComboBoxTest, TheButtonSitsAtTheRightEndOfTheControl)
{
    open_window();
    focus_other();
    EXPECT_EQ(button->Left(), 20 + 160 - 18 + 2);
    EXPECT_EQ(button->Top(), 20);
    EXPECT_EQ(combo->field_width(), 160 - 18 + 1 + 2);
    EXPECT_TRUE(button->Visible());
    combo->MenuButtonOnFocus = true;
    combo->update_field();
    EXPECT_FALSE(button->Visible());
    EXPECT_EQ(combo->field_width(), 160);
    focus_combo();
    EXPECT_TRUE(button->Visible());
    combo->MenuButtonOnFocus = false;
    combo->Setenabled(false);
    EXPECT_FALSE(button->Enabled());
    combo->Setvisible(false);
    EXPECT_FALSE(button->Visible());
}

TEST_F(FakeComboBoxTest, TheDownArrowOpensTheDropDownWhoseKeysThenStayWithIt)
{
    open_window();
    focus_combo();
    combo->Settext("draft");
    key(NamedKey::Down);
    EXPECT_EQ(events, (std::vector<std::string> { "showing" }));
    EXPECT_EQ(drop_down.calls, (std::vector<std::string> { "show" }));
    EXPECT_EQ(Globals::state().combobox_ref, combo);
    EXPECT_EQ(Globals::state().cover_canvas, cover);

    struct Case {
        NamedKey key;
        std::string call;
    };
    const std::vector<Case> cases {
        { NamedKey::Down, "next" },
        { NamedKey::Up, "previous" },
        { NamedKey::PageDown, "scroll to 64" },
        { NamedKey::PageUp, "scroll to 0" },
        { NamedKey::End, "scroll to 400" },
        { NamedKey::Home, "scroll to 0" },
    };
    for (const auto& c : cases) {
        drop_down.calls.clear();
        key(c.key);
        EXPECT_EQ(drop_down.calls, std::vector<std::string> { c.call });
    }
    EXPECT_EQ(events, (std::vector<std::string> { "showing" })) << "none of them reached the owner";

    combo->SetText("suggestion");
    key(NamedKey::Escape);
    EXPECT_EQ(combo->Text(), "draft") << "Escape puts the text of the opening back";
    EXPECT_EQ(combo->SelLength(), 5);
    EXPECT_FALSE(Globals::state().opened);
    events.clear();
    key(NamedKey::Escape);
    EXPECT_EQ(events, std::vector<std::string> { "key 27" }) << "closed, Escape is the owner's";
}

TEST_F(FakeComboBoxTest, ReturnChoosesAHeaderRowOrJustCloses)
{
    open_window();
    focus_combo();
    drop_down.header_rows = { "Edit Authors...", "-" };
    struct Case {
        int selected;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases {
        { 0, { "showing", "menu 0 Edit Authors...", "hiding" } },
        { 3, { "showing", "hiding" } },
        { -1, { "showing", "hiding" } },
    };
    for (const auto& c : cases) {
        events.clear();
        drop_down.selected = c.selected;
        key(NamedKey::Down);
        key(NamedKey::Return);
        EXPECT_EQ(events, c.events) << c.selected;
        EXPECT_FALSE(Globals::state().opened);
    }
    events.clear();
    key(NamedKey::Return);
    EXPECT_EQ(events, std::vector<std::string> { "key 13" });
}

TEST_F(FakeComboBoxTest, TypingClosesTheDropDownBeforeTheLetterGoesIn)
{
    open_window();
    focus_combo();
    key(NamedKey::Down);
    events.clear();
    driver.type_text(*window, "a");
    EXPECT_EQ(events, (std::vector<std::string> { "hiding", "key 97" }));
    EXPECT_EQ(combo->Text(), "a");
}

TEST_F(FakeComboBoxTest, TextChangeTellsWhetherTheEditAddedText)
{
    struct Case {
        const char* name;
        std::string text;
        int caret;
        std::function<void()> edit;
        std::vector<bool> added;
    };
    const std::vector<Case> cases {
        { "typed letter", "", 0, [this] { driver.type_text(*window, "a"); }, { true } },
        { "backspace in a field with text", "ab", 2, [this] { key(NamedKey::Backspace); }, { false } },
        { "forward delete before the end", "ab", 0, [this] { key(NamedKey::Delete); }, { false } },
        { "cut", "ab", -1, [this] { combo->menu_cut(); }, { false } },
        { "clear", "ab", -1, [this] { combo->menu_clear(); }, { false } },
        { "cut of nothing", "ab", 1, [this] { combo->menu_cut(); }, {} },
    };
    for (const auto& c : cases) {
        open_window();
        focus_combo();
        combo->SetText(c.text);
        if (c.caret < 0)
            combo->select_all();
        else
            combo->SetSelStart(c.caret);
        added.clear();
        c.edit();
        EXPECT_EQ(added, c.added) << c.name;
        EXPECT_TRUE(combo->added_text) << "reset after every change";
        window->Close();
        window.reset();
    }
    open_window();
    focus_combo();
    added.clear();
    key(NamedKey::Backspace);
    driver.type_text(*window, "x");
    EXPECT_EQ(added, std::vector<bool> { true }) << "backspace in an empty field leaves it true";
}

TEST_F(FakeComboBoxTest, AQuickClickOnTheButtonLeavesTheListOpen)
{
    open_window();
    const int x = button->Left() + 5;
    const int y = button->Top() + 5;
    driver.mouse_down(*window, x, y);
    EXPECT_TRUE(Globals::state().opened);
    EXPECT_TRUE(combo->hasFocus);
    clock.advance_microseconds(100'000);
    driver.mouse_up(*window, x, y);
    EXPECT_TRUE(Globals::state().opened) << "within 0.3 s and never over the list";

    drop_down.calls.clear();
    driver.mouse_down(*window, x, y);
    EXPECT_FALSE(Globals::state().opened) << "a press while open for this field closes it";
    clock.advance_microseconds(500'000);
    driver.mouse_up(*window, x, y);
    EXPECT_EQ(drop_down.calls, std::vector<std::string> { "close" }) << "and its release does nothing";
}

TEST_F(FakeComboBoxTest, AReleaseActsAfterAHeldPressOrAfterTheListWasTouched)
{
    struct Case {
        const char* name;
        int held_ms;
        bool touched_list;
        bool acts;
    };
    const std::vector<Case> cases {
        { "quick", 200, false, false },
        { "held", 400, false, true },
        { "quick over the list", 100, true, true },
    };
    for (const auto& c : cases) {
        open_window();
        const int x = button->Left() + 5;
        const int y = button->Top() + 5;
        drop_down.calls.clear();
        drop_down.pointer_went_over_list = c.touched_list;
        driver.mouse_down(*window, x, y);
        driver.mouse_move(*window, x, y + 30);
        clock.advance_microseconds(c.held_ms * 1000);
        driver.mouse_up(*window, x, y + 30);
        const bool acted = std::find(drop_down.calls.begin(), drop_down.calls.end(), "act") != drop_down.calls.end();
        EXPECT_EQ(acted, c.acts) << c.name;
        const std::string dragged = "select at " + std::to_string(5 + button->Left() - combo->Left()) + ",";
        EXPECT_TRUE(std::any_of(drop_down.calls.begin(), drop_down.calls.end(),
            [&](const std::string& call) { return call.starts_with(dragged); }))
            << "the drag selects with the list's left edge at the field's";
        window->Close();
        window.reset();
        if (Globals::state().opened)
            drop_down.Close();
    }
}

TEST_F(FakeComboBoxTest, TheRingHugsTheFieldThreePixelsOutsideWithAClearInside)
{
    open_window();
    focus_combo();
    EXPECT_EQ(ring->Left(), 17);
    EXPECT_EQ(ring->Top(), 17);
    EXPECT_EQ(ring->Width(), 166);
    EXPECT_EQ(ring->Height(), 28);
    (void)ring->capture();
    ASSERT_TRUE(ring->back_pic);
    EXPECT_EQ(ring->back_pic.Opacity(30, 14), 0) << "inside";
    EXPECT_EQ(ring->back_pic.Opacity(7, 7), 0) << "the inside starts 7 pixels in";
    EXPECT_GT(ring->back_pic.Opacity(1, 14), 0) << "the ring's left edge";
    EXPECT_GT(ring->back_pic.Opacity(80, 1), 0) << "its top edge";
    focus_other();
    EXPECT_EQ(ring->Top(), -10000);
}

TEST_F(FakeComboBoxTest, ADropDownOpensWithoutACoverCanvas)
{
    open_window();
    combo->cover_canvas = nullptr;
    combo->show_menu();
    EXPECT_TRUE(Globals::state().opened);
    EXPECT_EQ(Globals::state().cover_canvas, nullptr);
    EXPECT_EQ(Globals::state().max_visible_items, 6);
}

TEST_F(FakeComboBoxTest, Screenshot)
{
    window = fw::make_window<PlainWindow>(
        [&](PlainWindow& w) {
            ring = w.add<FakeFocusRing>("Ring");
            combo = w.add<FakeComboBox>("Focused");
            combo->SetBounds(20, 20, 180, 22);
            button = w.add<FakeComboBoxButton>("FocusedButton");
            button->SetBounds(0, 0, 18, 22);
            auto* unfocused = w.add<FakeComboBox>("Unfocused");
            unfocused->SetBounds(20, 60, 180, 22);
            auto* second_button = w.add<FakeComboBoxButton>("UnfocusedButton");
            second_button->SetBounds(0, 0, 18, 22);
            combo->Open = [this] {
                combo->bind_button(button, false);
                combo->bind_focus_ring(ring);
            };
            unfocused->Open = [unfocused, second_button] {
                unfocused->bind_button(second_button, false);
                unfocused->Setplaceholder("Author of every video in this library");
                unfocused->Settext("");
            };
        },
        240, 110);
    window->Show();
    combo->SetFocus();
    movarn::test::run_pending();
    combo->Settext("Jane Austen");
    movarn::test::run_pending();
    const fw::Picture shot = window->capture();
    movarn::test::save_screenshot(shot, "fields-combo");
    const fw::Color background = shot.Pixel(5, 5);
    EXPECT_NE(shot.Pixel(18, 31), background) << "the ring shows left of the focused field";
    EXPECT_EQ(shot.Pixel(18, 71), background) << "no ring around the unfocused field";
}
