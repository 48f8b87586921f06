#include "framework/gui/backend/MenuKeys.h"

#include "framework/gui/backend/QtConvert.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace fw::backend {

namespace {

constexpr std::array<std::pair<std::string_view, Qt::Key>, 10> named_keys { {
    { "Left", Qt::Key_Left },
    { "Right", Qt::Key_Right },
    { "Up", Qt::Key_Up },
    { "Down", Qt::Key_Down },
    { "Return", Qt::Key_Return },
    { "Escape", Qt::Key_Escape },
    { "Space", Qt::Key_Space },
    { "Delete", Qt::Key_Delete },
    { "Backspace", Qt::Key_Backspace },
    { "Tab", Qt::Key_Tab },
} };

std::optional<Qt::Key> qt_key(const std::string& name)
{
    for (const auto& [known, key] : named_keys) {
        if (name == known)
            return key;
    }
    if (name.size() >= 2 && name[0] == 'F') {
        if (name.size() > 3 || name.find_first_not_of("0123456789", 1) != std::string::npos)
            return std::nullopt;
        const int number = std::stoi(name.substr(1));
        if (number < 1 || number > 12)
            return std::nullopt;
        return static_cast<Qt::Key>(Qt::Key_F1 + number - 1);
    }
    // One character: the toolkit's key codes of printable characters are
    // their upper-case code points.
    const QString character = to_qstring(name);
    if (character.size() != 1 || character.at(0).isSpace())
        return std::nullopt;
    return static_cast<Qt::Key>(character.at(0).toUpper().unicode());
}

}

QKeySequence qt_key_sequence(const MenuKey& key)
{
    const auto code = qt_key(key.key);
    if (!code)
        return {};
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, key.command);
    modifiers.setFlag(Qt::ShiftModifier, key.shift);
    modifiers.setFlag(Qt::AltModifier, key.option);
    modifiers.setFlag(Qt::MetaModifier, key.control);
    return QKeySequence(QKeyCombination(modifiers, *code));
}

}

namespace fw {

std::string key_display_text(const MenuKey& key)
{
    return backend::from_qstring(backend::qt_key_sequence(key).toString(QKeySequence::NativeText));
}

}
