#include "framework/gui/Menu.h"

#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/MenuKeys.h"
#include "framework/gui/backend/MenuPeer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace fw::backend {

namespace {

// Keys the menus bind carry Ctrl, Alt or Meta, or are function keys; plain
// typing, and a modifier key pressed on its own, never start an enabling
// pass.
bool could_be_menu_key(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return false;
    default:
        break;
    }
    const auto modifiers = event.modifiers();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    return event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35;
}

bool has_enabled_item_for(const QKeySequence& pressed, const std::shared_ptr<Menu>& menu)
{
    const MenuWidget& widget = MenuAccess::widget(*menu);
    for (QAction* action : widget.actions()) {
        const auto& state = static_cast<MenuAction*>(action)->state;
        if (state.enabled && state.visible && action->shortcut() == pressed)
            return true;
        if (state.submenu && has_enabled_item_for(pressed, state.submenu))
            return true;
    }
    return false;
}

// The program's menu bar for the keys. Before the toolkit matches a key
// press against the menus' keys it asks the focused widget, then the
// widgets around it up to the window, whether they take the key themselves
// (a shortcut override). This filter sees the question first, at the
// focused widget: it lets the program enable its items, then decides. A key
// of an enabled item is kept from the widgets and goes to the item; any
// other key is left to the widgets and then to the toolkit, which passes
// over disabled items.
class ProgramMenuKeys final : public QObject {
public:
    explicit ProgramMenuKeys(QObject* parent) : QObject(parent) { }

    std::weak_ptr<MenuBar> bar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        if (!is_first_receiver(*watched))
            return event == m_press && m_kept_from_widgets;
        m_press = event;
        m_kept_from_widgets = decide(static_cast<QKeyEvent&>(*event));
        return m_kept_from_widgets;
    }

private:
    // The focused widget, or the window when nothing has the focus; the
    // question then goes up to the window.
    static bool is_first_receiver(const QObject& watched)
    {
        const QObject* focus = QApplication::focusObject();
        if (focus)
            return &watched == focus;
        return watched.isWidgetType() && static_cast<const QWidget&>(watched).isWindow();
    }

    bool decide(QKeyEvent& key) const
    {
        const auto held = bar.lock();
        QWidget* window = QApplication::activeWindow();
        if (!held || !window || QApplication::activePopupWidget() || !could_be_menu_key(key))
            return false;
        carry_menus(*window, *held);
        dispatch([&] { held->KeyMatching(); });
        const QKeySequence pressed(key.keyCombination());
        for (const auto& menu : MenuBarAccess::peer(*held).menus) {
            if (has_enabled_item_for(pressed, menu)) {
                key.ignore();
                return true;
            }
        }
        return false;
    }

    // The toolkit matches a menu's keys in the windows that carry the menu;
    // every window of the program carries the program's menus, also those
    // that show no bar.
    static void carry_menus(QWidget& window, const MenuBar& bar)
    {
        for (const auto& menu : MenuBarAccess::peer(bar).menus) {
            QAction* opener = MenuAccess::widget(*menu).menuAction();
            if (!window.actions().contains(opener))
                window.addAction(opener);
        }
    }

    // The press whose question is on its way up, and the answer given.
    const QEvent* m_press { nullptr };
    bool m_kept_from_widgets { false };
};

// One per application object, which owns it.
ProgramMenuKeys& program_menu_keys()
{
    static QPointer<ProgramMenuKeys> keys;
    if (!keys) {
        keys = new ProgramMenuKeys(qApp);
        qApp->installEventFilter(keys);
    }
    return *keys;
}

}

}

namespace fw {

void set_program_menu_bar(const std::shared_ptr<MenuBar>& bar)
{
    backend::program_menu_keys().bar = bar;
}

}
