#include "core/FourCharCode.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/menus/ShortcutGrammar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using movarn::ui::CarbonMenuItem;
using movarn::ui::KeyboardShortcut;
using movarn::ui::parse_keyboard_shortcut;
using Kind = KeyboardShortcut::Kind;

namespace {

struct GrammarCase {
    std::string text;
    Kind kind;
    fw::MenuKey key;
    std::string shown;
};

}

TEST(ShortcutGrammar, ReadsEveryTextTheProgramGives)
{
    const std::vector<GrammarCase> cases {
        { "command-R", Kind::Key, { .key = "R", .command = true }, "" },
        { "shift-command-R", Kind::Key, { .key = "R", .command = true, .shift = true }, "" },
        { "control-command-F", Kind::Key, { .key = "F", .command = true, .control = true }, "" },
        { "option-command-E", Kind::Key, { .key = "E", .command = true, .option = true }, "" },
        { "shift-command-1", Kind::Key, { .key = "1", .command = true, .shift = true }, "" },
        { "shift-command-0", Kind::Key, { .key = "0", .command = true, .shift = true }, "" },
        { "command-r", Kind::Key, { .key = "R", .command = true }, "" },
        { "right arrow", Kind::Key, { .key = "Right" }, "" },
        { "left arrow", Kind::Key, { .key = "Left" }, "" },
        { "command-up arrow", Kind::Key, { .key = "Up", .command = true }, "" },
        { "command-down arrow", Kind::Key, { .key = "Down", .command = true }, "" },
        { "command-,", Kind::Key, { .key = ",", .command = true }, "" },
        { "command-comma", Kind::Key, { .key = ",", .command = true }, "" },
        { "command--", Kind::Key, { .key = "-", .command = true }, "" },
        { "command-delete", Kind::Key, { .key = "Delete", .command = true }, "" },
        { "shift-command-backspace", Kind::Key, { .key = "Backspace", .command = true, .shift = true }, "" },
        { "command-return", Kind::Key, { .key = "Return", .command = true }, "" },
        { "option-tab", Kind::Key, { .key = "Tab", .option = true }, "" },
        { "command-space", Kind::Key, { .key = "Space", .command = true }, "" },
        { "command-esc", Kind::Key, { .key = "Escape", .command = true }, "" },
        { "F11", Kind::Key, { .key = "F11" }, "" },
        { "f9", Kind::Key, { .key = "F9" }, "" },
        { "(return)", Kind::Shown, {}, "Return" },
        { "(esc)", Kind::Shown, {}, "Esc" },
        { "(space)", Kind::Shown, {}, "Space" },
        { "(Eingabe)", Kind::Shown, {}, "Eingabe" },
        { "[H.264, 1280 x 720]", Kind::Shown, {}, "H.264, 1280 x 720" },
        { "", Kind::None, {}, "" },
        { "command-banana", Kind::None, {}, "" },
        { "hyper-command-R", Kind::None, {}, "" },
        { "f13", Kind::None, {}, "" },
        { "command-", Kind::None, {}, "" },
    };
    for (const auto& test : cases) {
        const KeyboardShortcut meaning = parse_keyboard_shortcut(test.text);
        EXPECT_EQ(meaning.kind, test.kind) << test.text;
        EXPECT_EQ(meaning.key, test.key) << test.text;
        EXPECT_EQ(meaning.shown, test.shown) << test.text;
    }
}

namespace {

struct ItemCase {
    const char* name;
    std::string text;
    fw::MenuKey linux_key;
    bool display_only;
    fw::MenuKey bound;
    std::string shown;
};

}

TEST(ShortcutGrammar, AnItemBindsOrShowsItsShortcutAndKeepsTheText)
{
    const std::vector<ItemCase> cases {
        { "a key is bound", "shift-command-R", {}, false, { .key = "R", .command = true, .shift = true }, "" },
        { "a bracketed text is only shown", "(return)", {}, false, {}, "Return" },
        { "a preset description is only shown", "[Good quality]", {}, false, {}, "Good quality" },
        { "this system's key replaces the Mac's", "control-command-F", { .key = "F11" }, false, { .key = "F11" }, "" },
        { "a display-only key is shown, not bound", "command-right arrow", {}, true, {}, "Ctrl+Right" },
        { "the empty text takes the key away", "", {}, false, {}, "" },
    };
    for (const auto& test : cases) {
        auto menu = std::make_shared<fw::Menu>();
        menu->Append("Item", movarn::core::four_char_code("Item"));
        menu->SetKey(1, { .key = "Q", .command = true });
        CarbonMenuItem item(menu, "Item");
        item.linux_key = test.linux_key;
        item.keys_display_only = test.display_only;
        item.SetkeyboardShortcut(test.text);
        EXPECT_EQ(item.keyboardShortcut(), test.text) << test.name;
        EXPECT_EQ(menu->Key(1), test.bound) << test.name;
        EXPECT_EQ(menu->ShortcutText(1), test.shown) << test.name;
    }
}
