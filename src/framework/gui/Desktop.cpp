#include "framework/gui/Desktop.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/backend/QtDesktop.h"

namespace fw {

namespace {

const Desktop* s_installed = nullptr;

}

const Desktop& desktop()
{
    if (s_installed)
        return *s_installed;
    static const backend::QtDesktop s_qt_desktop;
    return s_qt_desktop;
}

ScopedDesktop::ScopedDesktop(const Desktop& desktop)
    : m_previous(s_installed)
{
    s_installed = &desktop;
}

ScopedDesktop::~ScopedDesktop()
{
    s_installed = m_previous;
}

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
