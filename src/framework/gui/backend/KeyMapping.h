#pragma once

#include <QString>
#include <Qt>

#include <string>

namespace fw::backend {

// The text a key press reaches KeyDown handlers as: the program's
// one-character codes for keys that type nothing (arrows 28 to 31, Home 1,
// End 4, Page Up 11, Page Down 12, Escape 27, Return 13, Enter 3, Tab 9,
// Backspace 8, forward Delete 127), else the character typed. With Ctrl
// (the Mac's Command) held the key's own character is given, never the
// control character the keyboard layout makes of it, which would read as
// Home or Tab. Empty for keys that give no character (a modifier alone, a
// function key).
[[nodiscard]] std::string key_text(int qt_key, const QString& typed, Qt::KeyboardModifiers modifiers);

}
