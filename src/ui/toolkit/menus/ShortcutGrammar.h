#pragma once

#include "framework/gui/Menu.h"

#include <string>
#include <string_view>

namespace movarn::ui {

// What a menu item's shortcut text means. The texts are words joined by
// "-": "shift", "option", "control" and "command" name modifiers, the last
// word is the key, either one character or a key's name ("left arrow",
// "return", "esc", "space", "delete", "f1" ...). A text in round or square
// brackets binds no key: it is only shown in the shortcut column, "(return)"
// as the key's name and "[text]" as the text between the brackets.
struct KeyboardShortcut {
    enum class Kind { None, Shown, Key };
    Kind kind { Kind::None };
    fw::MenuKey key;        // for Kind::Key
    std::string shown;      // for Kind::Shown: what the shortcut column says
};

// The meaning of a shortcut text. The empty text, and a text whose words
// name no key, bind nothing (Kind::None).
[[nodiscard]] KeyboardShortcut parse_keyboard_shortcut(std::string_view text);

}
