#include "framework/gui/Menu.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/MenuPeer.h"
#include "framework/gui/backend/QtConvert.h"
#include "framework/gui/backend/WindowPeer.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/backend/TrackingLoop.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>

namespace fw {

namespace {

using backend::MenuAction;
using backend::MenuItemState;

// Runs a change of an item's state and shows it; nothing outside the menu.
template<class Change>
void change_item(backend::MenuWidget& widget, int position, Change&& change)
{
    if (MenuAction* item = widget.item(position)) {
        change(item->state);
        widget.apply(*item);
    }
}

template<class Read>
auto read_item(const backend::MenuWidget& widget, int position, Read&& read)
{
    static const MenuItemState none;
    const MenuAction* item = widget.item(position);
    return read(item ? item->state : none);
}

}

Menu::Menu(std::string title)
    : m_widget(new backend::MenuWidget(*this))
{
    SetTitle(std::move(title));
    // The widget may outlive this object for a moment (see the destructor),
    // so the connections reach the menu through it.
    auto* widget = m_widget;
    QObject::connect(widget, &QMenu::aboutToShow, widget, [widget] {
        if (Menu* menu = widget->owner)
            backend::dispatch([menu] { menu->AboutToShow(); });
    });
    QObject::connect(widget, &QMenu::aboutToHide, widget, [widget] {
        if (Menu* menu = widget->owner)
            backend::dispatch([menu] { menu->AboutToHide(); });
    });
}

Menu::~Menu()
{
    m_widget->owner = nullptr;
    for (QAction* action : m_widget->actions())
        action->setMenu(static_cast<QMenu*>(nullptr));
    backend::delete_widget(m_widget);
}

const std::string& Menu::Title() const { return m_widget->title; }

void Menu::SetTitle(std::string title)
{
    m_widget->title = std::move(title);
    QString shown = backend::to_qstring(m_widget->title);
    shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
    m_widget->setTitle(shown);
}

int Menu::FontSize() const { return m_widget->font_size; }

void Menu::SetFontSize(int size)
{
    m_widget->font_size = std::max(size, 0);
    QFont font = QApplication::font(m_widget);
    if (size > 0)
        font.setPixelSize(size);
    m_widget->setFont(font);
    for (QAction* action : m_widget->actions())
        m_widget->apply(*static_cast<MenuAction*>(action));
}

void Menu::SetWording(std::function<std::string(const std::string& text)> wording)
{
    m_widget->wording = std::move(wording);
    for (QAction* action : m_widget->actions())
        m_widget->apply(*static_cast<MenuAction*>(action));
}

int Menu::Count() const
{
    return static_cast<int>(m_widget->actions().size());
}

void Menu::Append(const std::string& text, std::uint32_t command)
{
    InsertAfter(Count(), text, command);
}

void Menu::InsertAfter(int position, const std::string& text, std::uint32_t command)
{
    auto* item = new MenuAction(*m_widget, text, command);
    auto* widget = m_widget;
    QObject::connect(item, &QAction::triggered, widget, [widget, item] {
        Menu* menu = widget->owner;
        const int chosen = widget->position_of(item);
        if (menu && chosen > 0)
            backend::dispatch([menu, chosen] { menu->Action(chosen); });
    });
    m_widget->apply(*item);
    m_widget->insertAction(m_widget->item(std::max(position, 0) + 1), item);
}

void Menu::Delete(int first, int count)
{
    const int from = std::max(first, 1);
    const int to = std::min(first + count - 1, Count());
    for (int position = to; position >= from; --position) {
        MenuAction* item = m_widget->item(position);
        m_widget->removeAction(item);
        item->setMenu(static_cast<QMenu*>(nullptr));
        item->deleteLater();
    }
}

void Menu::Clear()
{
    Delete(1, Count());
}

int Menu::Find(std::uint32_t command) const
{
    const auto all = m_widget->actions();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (static_cast<const MenuAction*>(all.at(i))->state.command == command)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::uint32_t Menu::Command(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.command; });
}

void Menu::SetCommand(int position, std::uint32_t command)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.command = command; });
}

std::string Menu::Text(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.text; });
}

void Menu::SetText(int position, const std::string& text)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.text = text; });
}

bool Menu::IsSeparator(int position) const
{
    const MenuAction* item = m_widget->item(position);
    return item && item->isSeparator();
}

bool Menu::Enabled(int position) const
{
    const MenuAction* item = m_widget->item(position);
    return item && item->state.enabled;
}

void Menu::SetEnabled(int position, bool enabled)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.enabled = enabled; });
}

bool Menu::Visible(int position) const
{
    const MenuAction* item = m_widget->item(position);
    return item && item->state.visible;
}

void Menu::SetVisible(int position, bool visible)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.visible = visible; });
}

bool Menu::Checkable(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.checkable; });
}

void Menu::SetCheckable(int position, bool checkable)
{
    change_item(*m_widget, position, [&](MenuItemState& s) {
        s.checkable = checkable;
        s.radio = s.radio && checkable;
        s.checked = s.checked && checkable;
    });
}

bool Menu::Radio(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.radio; });
}

void Menu::SetRadio(int position, bool radio)
{
    change_item(*m_widget, position, [&](MenuItemState& s) {
        s.radio = radio;
        s.checkable = s.checkable || radio;
    });
}

bool Menu::Checked(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.checked; });
}

void Menu::SetChecked(int position, bool checked)
{
    change_item(*m_widget, position, [&](MenuItemState& s) {
        s.checked = checked;
        s.checkable = s.checkable || checked;
    });
}

Picture Menu::Icon(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.icon; });
}

void Menu::SetIcon(int position, const Picture& icon)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.icon = icon; });
}

bool Menu::IconEnabled(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.icon_enabled; });
}

void Menu::SetIconEnabled(int position, bool enabled)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.icon_enabled = enabled; });
}

MenuKey Menu::Key(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.key; });
}

void Menu::SetKey(int position, const MenuKey& key)
{
    change_item(*m_widget, position, [&](MenuItemState& s) {
        s.key = key;
        s.shortcut_text.clear();
    });
}

std::string Menu::ShortcutText(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.shortcut_text; });
}

void Menu::SetShortcutText(int position, const std::string& text)
{
    change_item(*m_widget, position, [&](MenuItemState& s) {
        s.shortcut_text = text;
        s.key = {};
    });
}

FontSpec Menu::Font(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.font; });
}

void Menu::SetFont(int position, const FontSpec& font)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.font = font; });
}

int Menu::Indent(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.indent; });
}

void Menu::SetIndent(int position, int level)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.indent = std::max(level, 0); });
}

std::shared_ptr<Menu> Menu::Submenu(int position) const
{
    return read_item(*m_widget, position, [](const MenuItemState& s) { return s.submenu; });
}

void Menu::SetSubmenu(int position, std::shared_ptr<Menu> submenu)
{
    change_item(*m_widget, position, [&](MenuItemState& s) { s.submenu = std::move(submenu); });
}

int Menu::PopupWidth() const
{
    return m_widget->sizeHint().width();
}

int Menu::PopupHeight() const
{
    return m_widget->sizeHint().height();
}

std::optional<MenuChoice> Menu::Popup(int x, int y, int item_at_point, Window* parent)
{
    if (in_thread())
        throw RuntimeException(0, "a menu pops up on the main context only");
    const auto keep_alive = shared_from_this();
    if (!parent)
        parent = active_window();
    QWidget* parent_widget = parent ? backend::WindowAccess::peer(*parent).widget : nullptr;
    if (parent_widget && parent_widget->windowHandle()) {
        m_widget->winId();
        m_widget->windowHandle()->setTransientParent(parent_widget->windowHandle());
    }
    QAction* at_point = m_widget->item(item_at_point);
    QAction* chosen = nullptr;
    {
        backend::TrackingLoopScope tracking;
        chosen = m_widget->exec(QPoint(x, y), at_point && at_point->isVisible() ? at_point : nullptr);
    }
    auto* item = dynamic_cast<MenuAction*>(chosen);
    auto* owner_widget = item ? static_cast<backend::MenuWidget*>(item->parent()) : nullptr;
    if (!owner_widget || !owner_widget->owner)
        return std::nullopt;
    return MenuChoice { owner_widget->owner->shared_from_this(), owner_widget->position_of(item) };
}

MenuBar::MenuBar()
    : m_peer(std::make_unique<backend::MenuBarPeer>())
{
}

MenuBar::~MenuBar() = default;

void MenuBar::Append(std::shared_ptr<Menu> menu)
{
    for (const auto& shown : m_peer->shown_in) {
        if (shown)
            shown->addMenu(&backend::MenuAccess::widget(*menu));
    }
    m_peer->menus.push_back(std::move(menu));
}

int MenuBar::Count() const
{
    return static_cast<int>(m_peer->menus.size());
}

std::shared_ptr<Menu> MenuBar::MenuAt(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_peer->menus[static_cast<std::size_t>(position - 1)];
}

}
