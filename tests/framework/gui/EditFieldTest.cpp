#include "framework/gui/Clipboard.h"
#include "framework/gui/EditField.h"
#include "framework/gui/Menu.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/ControlPeer.h"
#include "support/gui/FieldWindow.h"
#include "support/gui/GuiDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using movarn::test::FieldWindow;
using movarn::test::GuiDriver;
using movarn::test::MouseButton;
using movarn::test::NamedKey;

namespace {

std::shared_ptr<FieldWindow> focused_field_window()
{
    auto window = fw::make_window<FieldWindow>();
    window->Show();
    window->Field->SetFocus();
    GuiDriver::run_pending();
    return window;
}

}

TEST(EditField, SelectionCountsCharactersNotBytes)
{
    struct Case {
        std::string text;
        int start;
        int length;
        std::string selected;
    };
    const std::vector<Case> cases {
        { "plain text", 6, 4, "text" },
        { "héllo wörld", 1, 4, "éllo" },
        { "wörld", 2, 3, "rld" },
        { "a😀b", 1, 1, "😀" },
        { "a😀b", 2, 1, "b" },
        { "日本語の名前", 3, 3, "の名前" },
    };
    auto window = focused_field_window();
    fw::EditField& field = *window->Field;
    for (const auto& c : cases) {
        field.SetText(c.text);
        field.SetSelStart(c.start);
        field.SetSelLength(c.length);
        EXPECT_EQ(field.SelStart(), c.start) << c.text;
        EXPECT_EQ(field.SelLength(), c.length) << c.text;
        EXPECT_EQ(field.SelText(), c.selected) << c.text;
    }
    window->Close();
}

TEST(EditField, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt)
{
    auto window = focused_field_window();
    fw::EditField& field = *window->Field;
    field.SetText("héllo wörld");
    field.SetSelStart(6);
    field.SetSelLength(5);
    field.SetSelText("ünïcode");
    EXPECT_EQ(field.Text(), "héllo ünïcode");
    EXPECT_EQ(field.SelStart(), 13);
    EXPECT_EQ(field.SelLength(), 0);
    field.SelectAll();
    EXPECT_EQ(field.SelLength(), 13);
    window->Close();
}

TEST(EditField, SelChangeFollowsTheCaretByCodeAndByKeys)
{
    auto window = focused_field_window();
    fw::EditField& field = *window->Field;
    field.SetText("abcdef");
    int changes = 0;
    field.SelChange = [&] { ++changes; };
    field.SetSelStart(2);
    EXPECT_GT(changes, 0) << "moved by code";
    changes = 0;
    GuiDriver driver;
    driver.press_key(*window, NamedKey::Right);
    EXPECT_GT(changes, 0) << "moved by a key";
    EXPECT_EQ(field.SelStart(), 3);
    changes = 0;
    driver.press_key(*window, NamedKey::Right, { .shift = true });
    EXPECT_GT(changes, 0) << "selected by a key";
    EXPECT_EQ(field.SelLength(), 1);
    window->Close();
}

// The field neither performs the edit commands' keys itself nor keeps them
// from the menus; they still reach its KeyDown.
TEST(EditField, TheEditCommandKeysDoNothingInTheFieldItself)
{
    struct Case {
        const char* key;
    };
    const std::vector<Case> cases { { "z" }, { "x" }, { "c" }, { "v" }, { "a" } };
    for (const auto& c : cases) {
        auto window = focused_field_window();
        fw::EditField& field = *window->Field;
        GuiDriver driver;
        driver.type_text(*window, "abc");
        field.SetSelStart(1);
        field.SetSelLength(1);
        fw::Clipboard().SetText("pasted");
        driver.type_text(*window, c.key, { .ctrl = true });
        EXPECT_EQ(field.Text(), "abc") << c.key;
        EXPECT_EQ(field.SelStart(), 1) << c.key;
        EXPECT_EQ(field.SelLength(), 1) << c.key;
        EXPECT_EQ(fw::Clipboard().Text(), "pasted") << c.key;
        EXPECT_EQ(window->field_keys.back(), c.key) << "the field's KeyDown still sees it";
        window->Close();
    }
}

TEST(EditField, AWindowsMenuKeyWinsOverTheFieldsEditCommands)
{
    auto window = fw::make_window<FieldWindow>();
    auto edit = std::make_shared<fw::Menu>("Edit");
    edit->Append("Paste", 1);
    edit->SetKey(1, { .key = "V", .command = true });
    int chosen = 0;
    edit->Action = [&](int) { ++chosen; };
    auto bar = std::make_shared<fw::MenuBar>();
    bar->Append(edit);
    window->SetMenuBar(bar);
    window->Show();
    window->Field->SetFocus();
    GuiDriver::run_pending();
    GuiDriver driver;
    driver.type_text(*window, "v", { .ctrl = true });
    EXPECT_EQ(chosen, 1);
    window->Close();
}

TEST(EditField, ARightClickOpensNoMenuOfTheToolkit)
{
    auto window = focused_field_window();
    window->Field->SetText("words");
    GuiDriver driver;
    driver.click(*window, 30, 20, MouseButton::Right);
    GuiDriver::run_pending();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    window->Close();
}

TEST(EditField, LimitTextStopsTyping)
{
    auto window = focused_field_window();
    window->Field->SetLimitText(5);
    GuiDriver driver;
    driver.type_text(*window, "1234567");
    EXPECT_EQ(window->Field->Text(), "12345");
    window->Field->SetLimitText(0);
    driver.type_text(*window, "67");
    EXPECT_EQ(window->Field->Text(), "1234567");
    window->Close();
}

TEST(EditField, CharPosAtXYFindsTheCharacterUnderAPoint)
{
    auto window = focused_field_window();
    fw::EditField& field = *window->Field;
    field.SetText("iiiiiiii");
    EXPECT_EQ(field.CharPosAtXY(0, 10), 0);
    EXPECT_EQ(field.CharPosAtXY(field.Width() - 1, 10), 8);
    const int middle = field.CharPosAtXY(12, 10);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 8);
    window->Close();
}

TEST(EditField, ALongOneLineTextScrollsSidewaysAndBack)
{
    auto window = focused_field_window();
    fw::EditField& field = *window->Field;
    field.SetText(std::string(80, 'm'));
    field.SetSelStart(80);
    window->Refresh();
    GuiDriver::run_pending();
    const int scrolled = field.ScrollPositionX();
    EXPECT_GT(scrolled, 100) << "the caret at the end keeps the end in view";
    field.SetSelStart(0);
    field.SetScrollPositionX(0);
    EXPECT_EQ(field.ScrollPositionX(), 0);
    EXPECT_EQ(field.SelStart(), 0) << "scrolling keeps the caret";
    EXPECT_EQ(field.ScrollPosition(), 0) << "one line has no vertical scroll";
    window->Close();
}

TEST(EditField, TextStyleAndColourReadBackAsSet)
{
    auto window = focused_field_window();
    fw::EditField& field = *window->Field;
    field.SetTextSize(13);
    field.SetBold(true);
    field.SetItalic(true);
    field.SetTextColor(fw::Color { 150, 150, 150 });
    EXPECT_EQ(field.TextSize(), 13);
    EXPECT_TRUE(field.Bold());
    EXPECT_TRUE(field.Italic());
    EXPECT_FALSE(field.Underline());
    EXPECT_EQ(field.TextFont(), "System");
    EXPECT_EQ(field.TextColor(), (fw::Color { 150, 150, 150 }));
    window->Close();
}

TEST(EditField, APasswordFieldShowsDotsButKeepsItsText)
{
    auto window = fw::make_window<FieldWindow>();
    window->Field->SetText("secret");
    window->Field->SetPassword(true);
    EXPECT_TRUE(window->Field->Password());
    EXPECT_EQ(window->Field->Text(), "secret");
    const QLineEdit* line = dynamic_cast<const QLineEdit*>(&fw::backend::ControlAccess::peer(*window->Field).widget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->displayText().toStdString().find("secret"), std::string::npos) << "the characters are hidden";
    window->Field->SetPassword(false);
    EXPECT_EQ(line->displayText(), QString("secret"));
    window->Close();
}
