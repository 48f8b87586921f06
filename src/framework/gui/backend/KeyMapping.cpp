#include "framework/gui/backend/KeyMapping.h"

#include "framework/gui/Keys.h"

#include <optional>
#include <string_view>

namespace fw::backend {

namespace {

std::optional<std::string_view> named_key(int qt_key)
{
    switch (qt_key) {
    case Qt::Key_Left: return keys::LeftArrow;
    case Qt::Key_Right: return keys::RightArrow;
    case Qt::Key_Up: return keys::UpArrow;
    case Qt::Key_Down: return keys::DownArrow;
    case Qt::Key_Home: return keys::Home;
    case Qt::Key_End: return keys::End;
    case Qt::Key_PageUp: return keys::PageUp;
    case Qt::Key_PageDown: return keys::PageDown;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Return: return keys::Return;
    case Qt::Key_Enter: return keys::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Backspace: return keys::Backspace;
    case Qt::Key_Delete: return keys::Delete;
    default: return std::nullopt;
    }
}

bool is_control_character(const QString& typed)
{
    return !typed.isEmpty() && (typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7f);
}

}

std::string key_text(int qt_key, const QString& typed, Qt::KeyboardModifiers modifiers)
{
    if (const auto named = named_key(qt_key))
        return std::string(*named);
    const bool printable_key = qt_key >= Qt::Key_Space && qt_key <= Qt::Key_AsciiTilde;
    if (printable_key && (typed.isEmpty() || is_control_character(typed))) {
        QChar character(static_cast<char16_t>(qt_key));
        if (!modifiers.testFlag(Qt::ShiftModifier))
            character = character.toLower();
        return QString(character).toStdString();
    }
    if (typed.isEmpty() || is_control_character(typed))
        return {};
    return typed.toStdString();
}

}
