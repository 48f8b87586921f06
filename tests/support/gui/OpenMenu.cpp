#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/WindowPeer.h"
#include "support/gui/GuiDriver.h"
#include "support/gui/PopupWatcher.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace movarn::test {

struct OpenMenu::State {
    QPointer<QMenu> menu;
};

namespace {

QMenu& menu_of(const OpenMenu::State& state)
{
    if (!state.menu || !state.menu->isVisible())
        throw std::logic_error("the menu is not open");
    return *state.menu;
}

QAction& shown_action(QMenu& menu, int shown_position)
{
    int position = 0;
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && ++position == shown_position)
            return *action;
    }
    throw std::logic_error("the menu shows no item at " + std::to_string(shown_position));
}

void close_open_menus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The text as the menu shows it: "&&" is one '&', a single '&' marks a
// mnemonic and is not shown.
QString shown_text(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

fw::Picture picture_of(const QImage& image)
{
    return fw::backend::PictureAccess::make(image.convertToFormat(QImage::Format_RGB32));
}

}

OpenMenu::OpenMenu(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

bool OpenMenu::is_open() const { return m_state->menu && m_state->menu->isVisible(); }
int OpenMenu::left() const { return menu_of(*m_state).geometry().left(); }
int OpenMenu::top() const { return menu_of(*m_state).geometry().top(); }
int OpenMenu::width() const { return menu_of(*m_state).width(); }
int OpenMenu::height() const { return menu_of(*m_state).height(); }

int OpenMenu::item_top(int shown_position) const
{
    QMenu& menu = menu_of(*m_state);
    return menu.mapToGlobal(menu.actionGeometry(&shown_action(menu, shown_position)).topLeft()).y();
}

std::vector<std::string> OpenMenu::shown_texts() const
{
    std::vector<std::string> texts;
    for (QAction* action : menu_of(*m_state).actions()) {
        if (!action->isVisible())
            continue;
        QString text = shown_text(action->text());
        if (!action->shortcut().isEmpty())
            text += u'\t' + action->shortcut().toString(QKeySequence::NativeText);
        texts.push_back(action->isSeparator() ? "-" : text.toStdString());
    }
    return texts;
}

void OpenMenu::press_key(NamedKey key, Modifiers keys)
{
    QMenu& menu = menu_of(*m_state);
    const Qt::Key qt_key = key == NamedKey::Escape ? Qt::Key_Escape
        : key == NamedKey::Return                  ? Qt::Key_Return
        : key == NamedKey::Up                      ? Qt::Key_Up
        : key == NamedKey::Down                    ? Qt::Key_Down
        : key == NamedKey::Left                    ? Qt::Key_Left
        : key == NamedKey::Right                   ? Qt::Key_Right
                                                   : Qt::Key_unknown;
    if (qt_key == Qt::Key_unknown)
        throw std::logic_error("a menu takes Escape, Return and the arrows");
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, keys.shift);
    QTest::keyClick(&menu, qt_key, modifiers);
}

void OpenMenu::choose(int shown_position)
{
    QMenu& menu = menu_of(*m_state);
    const QPoint center = menu.actionGeometry(&shown_action(menu, shown_position)).center();
    QTest::mouseMove(&menu, center);
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::KeyboardModifiers(), center);
}

OpenMenu OpenMenu::open_submenu(int shown_position)
{
    QMenu& menu = menu_of(*m_state);
    QAction& action = shown_action(menu, shown_position);
    if (!action.menu())
        throw std::logic_error("the item has no submenu");
    menu.setActiveAction(&action);
    QTest::keyClick(&menu, Qt::Key_Right);
    auto state = std::make_shared<State>();
    state->menu = action.menu();
    return OpenMenu(std::move(state));
}

void OpenMenu::dismiss()
{
    close_open_menus();
}

fw::Picture OpenMenu::capture() const
{
    return picture_of(menu_of(*m_state).grab().toImage());
}

GuiDriver::PopupWatcher::PopupWatcher(std::function<void(OpenMenu& menu)> action)
    : m_action(std::move(action))
{
    qApp->installEventFilter(this);
}

GuiDriver::PopupWatcher::~PopupWatcher()
{
    qApp->removeEventFilter(this);
}

bool GuiDriver::PopupWatcher::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() != QEvent::Show || !menu || !m_action)
        return false;
    // Once only; the action runs when the menu has finished opening.
    QTimer::singleShot(0, menu, [action = std::move(m_action), menu] {
        auto state = std::make_shared<OpenMenu::State>();
        state->menu = menu;
        OpenMenu open(std::move(state));
        action(open);
        close_open_menus();
    });
    m_action = nullptr;
    return false;
}

GuiDriver::~GuiDriver() = default;

void GuiDriver::on_next_popup(std::function<void(OpenMenu& menu)> action)
{
    m_popup_watcher = std::make_unique<PopupWatcher>(std::move(action));
}

void GuiDriver::open_menu_bar_menu(fw::Window& window, const std::string& title)
{
    QWidget& top = *fw::backend::WindowAccess::peer(window).widget;
    auto* bar = top.findChild<QMenuBar*>();
    if (!bar)
        throw std::logic_error("the window shows no menu bar");
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->menu()->title().toStdString() == title) {
            // The click goes to whatever lies at the title's place, as the
            // desktop delivers it: a control over the bar would take it.
            const QPoint point = bar->mapTo(&top, bar->actionGeometry(action).center());
            QWidget* target = top.childAt(point);
            if (!target)
                target = &top;
            QTest::mouseClick(target, Qt::LeftButton, Qt::KeyboardModifiers(), target->mapFrom(&top, point));
            run_pending();
            return;
        }
    }
    throw std::logic_error("the menu bar has no menu " + title);
}

fw::Picture capture_open_menu()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? picture_of(popup->grab().toImage()) : fw::Picture();
}

fw::Picture capture_window_with_open_menu(fw::Window& window)
{
    QWidget& top = *fw::backend::WindowAccess::peer(window).widget;
    QWidget* popup = QApplication::activePopupWidget();
    QRect area(QPoint(0, 0), top.size());
    QPoint popup_place;
    if (popup) {
        popup_place = popup->geometry().topLeft() - top.geometry().topLeft();
        area = area.united(QRect(popup_place, popup->size()));
    }
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    painter.drawImage(QPoint(0, 0), top.grab().toImage());
    if (popup)
        painter.drawImage(popup_place, popup->grab().toImage());
    painter.end();
    return picture_of(image);
}

}
