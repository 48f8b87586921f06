#pragma once

#include "framework/gui/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyleOptionMenuItem>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw::backend {

class MenuWidget;

// What the program set on one item. The toolkit's action cannot keep it
// itself: it disables hidden actions, and its checkable actions change
// their own mark when chosen, while here every state is the program's.
struct MenuItemState {
    std::string text;
    std::uint32_t command { 0 };
    bool enabled { true };
    bool visible { true };
    bool checkable { false };
    bool radio { false };
    bool checked { false };
    Picture icon;
    bool icon_enabled { true };
    MenuKey key;
    std::string shortcut_text;
    FontSpec font;
    int indent { 0 };
    std::shared_ptr<Menu> submenu;
};

// One item of a menu: the action the toolkit shows, with the program's
// state. It belongs to the menu widget that made it.
class MenuAction final : public QAction {
public:
    MenuAction(MenuWidget& menu, std::string text, std::uint32_t command);
    MenuItemState state;
};

// The toolkit's menu behind a Menu. It draws marks and radio dots from the
// program's state of each item.
class MenuWidget final : public QMenu {
public:
    explicit MenuWidget(Menu& owner);

    Menu* owner;   // null once the Menu is gone
    std::string title;
    int font_size { 0 };
    std::function<std::string(const std::string&)> wording;

    // The item at a position from 1, or nullptr.
    [[nodiscard]] MenuAction* item(int position) const;
    [[nodiscard]] int position_of(const QAction* action) const;
    // Puts the item's state on its action.
    void apply(MenuAction& item);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

// The menus of a MenuBar and the toolkit bars that show them.
class MenuBarPeer final {
public:
    std::vector<std::shared_ptr<Menu>> menus;
    std::vector<QPointer<QMenuBar>> shown_in;
};

struct MenuAccess {
    [[nodiscard]] static MenuWidget& widget(const Menu& menu) { return *menu.m_widget; }
};

struct MenuBarAccess {
    [[nodiscard]] static MenuBarPeer& peer(const MenuBar& bar) { return *bar.m_peer; }
    // A toolkit bar in the parent widget showing the bar's menus, kept in
    // step as menus are appended.
    [[nodiscard]] static QMenuBar* make_widget(MenuBar& bar, QWidget* parent);
};

}
