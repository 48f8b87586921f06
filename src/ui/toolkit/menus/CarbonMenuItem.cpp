#include "ui/toolkit/menus/CarbonMenuItem.h"

#include "core/Core_Carbon.h"
#include "ui/toolkit/menus/ShortcutGrammar.h"

namespace movarn::ui {

CarbonMenuItem::CarbonMenuItem(std::shared_ptr<fw::Menu> menu, std::string_view code)
    : CarbonMenuItem(std::move(menu), Core_Carbon::string_to_OSType(code))
{
}

CarbonMenuItem::CarbonMenuItem(std::shared_ptr<fw::Menu> menu, std::uint32_t command)
    : commandID(command)
    , parent_menu(std::move(menu))
{
}

int CarbonMenuItem::menuItemIndex() const
{
    return parent_menu ? parent_menu->Find(commandID) : 0;
}

void CarbonMenuItem::enable()
{
    Setenabled(true);
}

void CarbonMenuItem::disable()
{
    Setenabled(false);
}

void CarbonMenuItem::Setenabled(bool enabled)
{
    if (const int index = menuItemIndex())
        parent_menu->SetEnabled(index, enabled);
}

bool CarbonMenuItem::enabled() const
{
    const int index = menuItemIndex();
    return index && parent_menu->Enabled(index);
}

void CarbonMenuItem::Setvisible(bool visible)
{
    if (const int index = menuItemIndex())
        parent_menu->SetVisible(index, visible);
}

bool CarbonMenuItem::visible() const
{
    const int index = menuItemIndex();
    return index && parent_menu->Visible(index);
}

void CarbonMenuItem::Settext(const std::string& text)
{
    if (const int index = menuItemIndex())
        parent_menu->SetText(index, text);
}

std::string CarbonMenuItem::text() const
{
    const int index = menuItemIndex();
    return index ? parent_menu->Text(index) : std::string();
}

bool CarbonMenuItem::checked() const
{
    const int index = menuItemIndex();
    return index && parent_menu->Checked(index);
}

void CarbonMenuItem::Setchecked(bool checked)
{
    if (const int index = menuItemIndex())
        parent_menu->SetChecked(index, checked);
}

const std::string& CarbonMenuItem::keyboardShortcut() const
{
    return graphical_command;
}

void CarbonMenuItem::SetkeyboardShortcut(const std::string& text)
{
    graphical_command = text;
    apply_shortcut(text);
}

void CarbonMenuItem::apply_shortcut(const std::string& text)
{
    const int index = menuItemIndex();
    if (!index)
        return;
    const KeyboardShortcut meaning = parse_keyboard_shortcut(text);
    switch (meaning.kind) {
    case KeyboardShortcut::Kind::None:
        parent_menu->SetKey(index, {});
        break;
    case KeyboardShortcut::Kind::Shown:
        parent_menu->SetShortcutText(index, meaning.shown);
        break;
    case KeyboardShortcut::Kind::Key: {
        const fw::MenuKey key = linux_key.empty() ? meaning.key : linux_key;
        if (keys_display_only)
            parent_menu->SetShortcutText(index, fw::key_display_text(key));
        else
            parent_menu->SetKey(index, key);
        break;
    }
    }
}

}
