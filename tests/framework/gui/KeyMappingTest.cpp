#include "framework/gui/Keys.h"
#include "framework/gui/backend/KeyMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fw::backend::key_text;

TEST(KeyMapping, KeysThatTypeNothingGiveTheOneCharacterCodes)
{
    struct Case {
        int qt_key;
        int code;
    };
    const std::vector<Case> cases {
        { Qt::Key_Left, 28 }, { Qt::Key_Right, 29 }, { Qt::Key_Up, 30 }, { Qt::Key_Down, 31 },
        { Qt::Key_Home, 1 }, { Qt::Key_End, 4 }, { Qt::Key_PageUp, 11 }, { Qt::Key_PageDown, 12 },
        { Qt::Key_Escape, 27 }, { Qt::Key_Return, 13 }, { Qt::Key_Enter, 3 }, { Qt::Key_Tab, 9 },
        { Qt::Key_Backtab, 9 }, { Qt::Key_Backspace, 8 }, { Qt::Key_Delete, 127 },
    };
    for (const auto& c : cases) {
        // The text Qt reports for these keys (a control character, or none)
        // must not leak through.
        const std::string expected(1, static_cast<char>(c.code));
        EXPECT_EQ(key_text(c.qt_key, QString(), Qt::NoModifier), expected) << c.code;
        EXPECT_EQ(key_text(c.qt_key, QString(QChar(0x1b)), Qt::ShiftModifier), expected) << c.code;
    }
    EXPECT_EQ(key_text(Qt::Key_Left, {}, Qt::NoModifier), fw::keys::LeftArrow);
}

TEST(KeyMapping, TypedCharactersPassThroughAndCtrlGivesTheLetter)
{
    struct Case {
        int qt_key;
        QString typed;
        Qt::KeyboardModifiers modifiers;
        std::string expected;
    };
    const std::vector<Case> cases {
        { Qt::Key_A, "a", Qt::NoModifier, "a" },
        { Qt::Key_A, "A", Qt::ShiftModifier, "A" },
        { Qt::Key_Space, " ", Qt::NoModifier, " " },
        { Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier, "é" },
        { Qt::Key_A, QString(QChar(1)), Qt::ControlModifier, "a" },
        { Qt::Key_I, QString(QChar(9)), Qt::ControlModifier, "i" },
        { Qt::Key_A, QString(QChar(1)), Qt::ControlModifier | Qt::ShiftModifier, "A" },
        { Qt::Key_Shift, QString(), Qt::ShiftModifier, "" },
        { Qt::Key_F5, QString(), Qt::NoModifier, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(key_text(c.qt_key, c.typed, c.modifiers), c.expected) << c.expected;
}
