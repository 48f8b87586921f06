#include "framework/gui/Desktop.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/backend/QtDesktop.h"

namespace fw {

namespace {

const Desktop& qt_desktop()
{
    static const backend::QtDesktop instance;
    return instance;
}

}

constinit Replaceable<const Desktop> desktop_in_use { qt_desktop };

int ScreenCount()
{
    return static_cast<int>(desktop().screens().size());
}

ScreenInfo Screen(int index)
{
    const auto screens = desktop().screens();
    if (index < 0 || index >= static_cast<int>(screens.size()))
        throw OutOfBoundsException("Screen " + std::to_string(index));
    return screens[static_cast<std::size_t>(index)];
}

Color HighlightColor() { return desktop().highlight_color(); }
Color TextColor() { return desktop().text_color(); }

void Beep() { desktop().beep(); }
void ShowMouseCursor() { desktop().set_cursor_visible(true); }
void HideMouseCursor() { desktop().set_cursor_visible(false); }

int System::MouseX() { return desktop().mouse_x(); }
int System::MouseY() { return desktop().mouse_y(); }
bool System::MouseDown() { return desktop().mouse_button_down(); }

bool Keyboard::AsyncShiftKey() { return desktop().modifier_keys().shift; }
bool Keyboard::AsyncCommandKey() { return desktop().modifier_keys().command; }
bool Keyboard::AsyncOptionKey() { return desktop().modifier_keys().option; }
bool Keyboard::AsyncControlKey() { return desktop().modifier_keys().control; }

}
