#include "ui/toolkit/menus/HCMenu.h"

#include "framework/gui/Font.h"
#include "framework/gui/Menu.h"

#include <algorithm>

namespace movarn::ui {

HCMenu::HCMenu()
    : HCMenu("M")
{
}

HCMenu::HCMenu(std::string title)
    : Title(std::move(title))
{
}

HCMenu::~HCMenu() = default;

void HCMenu::AddItem(const std::string& text)
{
    Items.push_back(std::make_shared<ConItem>(text));
}

void HCMenu::AddItem(std::shared_ptr<ConItem> item)
{
    Items.push_back(std::move(item));
}

void HCMenu::InsertItem(const std::string& text, int index)
{
    InsertItem(std::make_shared<ConItem>(text), index);
}

void HCMenu::InsertItem(std::shared_ptr<ConItem> item, int index)
{
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(Items.size()));
    Items.insert(Items.begin() + at, std::move(item));
}

void HCMenu::SetAllEnabled(bool enabled)
{
    for (const auto& item : Items)
        item->Enabled = enabled;
}

void HCMenu::MakeFontMenu(bool own_font)
{
    Items.clear();
    for (const std::string& family : fw::font_families()) {
        auto item = std::make_shared<ConItem>(family);
        if (own_font)
            item->Font = family;
        Items.push_back(std::move(item));
    }
}

void HCMenu::MakeMe()
{
    HArray.clear();
    HArray.push_back(this);
    m_built = std::make_shared<fw::Menu>();
    MenuNum = LastMenu;
    m_built->SetFontSize(FontSize);
    int counter = LastMenu;
    int hidden = 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i]->Visible) {
            ++hidden;
            continue;
        }
        Items[i]->Setup(*m_built, static_cast<int>(i) + 1 - hidden, counter, HArray, UseHelp, LastMenu);
    }
}

void HCMenu::BuildHierOrder(int& counter)
{
    ++counter;
    LastMenu = counter;
    MakeMe();
    counter = HArray.back()->LastMenu + 1;
}

HCMenu::Corner HCMenu::placed_corner(int placement, int x, int y, int width, int height)
{
    Corner corner { x, y };
    if (placement == 1 || placement == 3)
        corner.left -= width;
    if (placement == 2 || placement == 3)
        corner.top -= height;
    return corner;
}

HCMenu* HCMenu::ShowMenu(int x, int y, fw::Window* window, int& item)
{
    const Corner corner = placed_corner(MousePlacement, x, y, m_built->PopupWidth(), m_built->PopupHeight());
    // The contextual form opens with its corner at the point; the popup
    // form puts the item SelectedItem there (none for -1).
    const int at_point = UseHelp ? 0 : SelectedItem + 1;
    const auto choice = m_built->Popup(corner.left, corner.top, at_point, window);
    if (!choice)
        return nullptr;
    item = choice->position;
    for (HCMenu* menu : HArray) {
        if (menu->m_built == choice->menu) {
            menu->SelectedItem = choice->position - 1;
            OffsetToVisible(*menu);
            return menu;
        }
    }
    return nullptr;
}

void HCMenu::OffsetToVisible(HCMenu& menu)
{
    for (std::size_t i = 0; i < menu.Items.size() && static_cast<std::int32_t>(i) <= menu.SelectedItem; ++i) {
        if (!menu.Items[i]->Visible)
            ++menu.SelectedItem;
    }
}

void HCMenu::Cleanup(int last_index)
{
    for (int i = 0; i <= last_index && i < static_cast<int>(HArray.size()); ++i) {
        HCMenu* menu = HArray[static_cast<std::size_t>(i)];
        menu->LastMenu = first_menu_number;
        menu->MenuNum = 0;
        menu->m_built.reset();
    }
    HArray.clear();
}

HCMenu* HCMenu::Open(int x, int y, fw::Window* window, int& item)
{
    MakeMe();
    HCMenu* chosen = ShowMenu(x, y, window, item);
    Cleanup(static_cast<int>(HArray.size()) - 1);
    if (!chosen)
        return nullptr;
    const auto index = chosen->SelectedItem;
    if (index == -1 || (index >= 0 && index < static_cast<std::int32_t>(chosen->Items.size()) && chosen->Items[static_cast<std::size_t>(index)]->Enabled))
        return chosen;
    return nullptr;
}

HCMenu* HCMenu::Open(int x, int y, fw::Window* window)
{
    int item = 0;
    return Open(x, y, window, item);
}

HCMenu* HCMenu::Open(int x, int y)
{
    return Open(x, y, nullptr);
}

void HCMenu::AssertMenuItemProperties(HCMenu& menu)
{
    if (menu.Items.empty() || !menu.m_built)
        return;
    menu.HArray.clear();
    menu.HArray.push_back(&menu);
    int counter = menu.LastMenu;
    int hidden = 0;
    for (std::size_t i = 0; i < menu.Items.size(); ++i) {
        if (!menu.Items[i]->Visible) {
            ++hidden;
            continue;
        }
        menu.Items[i]->InhibitNewItem = true;
        menu.Items[i]->Setup(*menu.m_built, static_cast<int>(i) + 1 - hidden, counter, menu.HArray, menu.UseHelp, menu.LastMenu);
    }
}

}
