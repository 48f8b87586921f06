#include "support/gui/GuiDriver.h"

#include "framework/files/FolderItem.h"
#include "framework/gui/Picture.h"
#include "framework/gui/Window.h"
#include "framework/gui/backend/WindowPeer.h"
#include "support/EventLoop.h"
#include "support/gui/PopupWatcher.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <filesystem>
#include <stdexcept>

namespace movarn::test {

namespace {

QWidget& widget_of(fw::Window& window)
{
    return *fw::backend::WindowAccess::peer(window).widget;
}

// A point of the window's content area in its widget, below the band of a
// frameless window and the menu bar.
QPoint widget_point(fw::Window& window, int x, int y)
{
    return { x, y + fw::backend::WindowAccess::peer(window).content_top() };
}

QWindow& handle_of(fw::Window& window)
{
    QWindow* handle = widget_of(window).windowHandle();
    if (!handle || !widget_of(window).isVisible())
        throw std::logic_error("the driver needs a shown window");
    return *handle;
}

Qt::MouseButton qt_button(MouseButton button)
{
    return button == MouseButton::Right ? Qt::RightButton : Qt::LeftButton;
}

Qt::KeyboardModifiers qt_modifiers(Modifiers keys)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, keys.shift);
    modifiers.setFlag(Qt::ControlModifier, keys.ctrl);
    modifiers.setFlag(Qt::AltModifier, keys.alt);
    modifiers.setFlag(Qt::MetaModifier, keys.meta);
    return modifiers;
}

Qt::Key qt_key(NamedKey key)
{
    switch (key) {
    case NamedKey::Left: return Qt::Key_Left;
    case NamedKey::Right: return Qt::Key_Right;
    case NamedKey::Up: return Qt::Key_Up;
    case NamedKey::Down: return Qt::Key_Down;
    case NamedKey::Home: return Qt::Key_Home;
    case NamedKey::End: return Qt::Key_End;
    case NamedKey::PageUp: return Qt::Key_PageUp;
    case NamedKey::PageDown: return Qt::Key_PageDown;
    case NamedKey::Escape: return Qt::Key_Escape;
    case NamedKey::Return: return Qt::Key_Return;
    case NamedKey::Enter: return Qt::Key_Enter;
    case NamedKey::Tab: return Qt::Key_Tab;
    case NamedKey::Backspace: return Qt::Key_Backspace;
    case NamedKey::Delete: return Qt::Key_Delete;
    case NamedKey::Menu: return Qt::Key_Menu;
    }
    return Qt::Key_unknown;
}

QWidget& key_target(fw::Window& window)
{
    QWidget& top = widget_of(window);
    QWidget* focused = top.focusWidget();
    return focused ? *focused : top;
}

}

GuiDriver::GuiDriver(FakeDesktop& desktop)
    : m_desktop(desktop)
{
}

void GuiDriver::mouse_down(fw::Window& window, int x, int y, MouseButton button, Modifiers keys)
{
    m_desktop.mouse_left = window.Left() + x;
    m_desktop.mouse_top = window.Top() + y;
    m_desktop.button_down = true;
    // The keys stay held until the release, as the program reads them.
    m_desktop.keys = { keys.shift, keys.ctrl, keys.alt, keys.meta };
    m_held = button;
    QTest::mousePress(&handle_of(window), qt_button(button), qt_modifiers(keys), widget_point(window, x, y));
}

void GuiDriver::mouse_move(fw::Window& window, int x, int y)
{
    m_desktop.mouse_left = window.Left() + x;
    m_desktop.mouse_top = window.Top() + y;
    QTest::mouseMove(&handle_of(window), widget_point(window, x, y));
}

void GuiDriver::mouse_up(fw::Window& window, int x, int y)
{
    m_desktop.mouse_left = window.Left() + x;
    m_desktop.mouse_top = window.Top() + y;
    m_desktop.button_down = false;
    m_desktop.keys = {};
    QTest::mouseRelease(&handle_of(window), qt_button(m_held), Qt::KeyboardModifiers(), widget_point(window, x, y));
}

bool GuiDriver::drop(fw::Window& window, int x, int y, const std::vector<std::pair<std::string, std::string>>& data)
{
    (void)handle_of(window);
    QWidget& top = widget_of(window);
    const QPoint point = widget_point(window, x, y);
    // As the toolkit finds a drag's target: the widget under the mouse, or
    // the window's own, and up from there to the first that takes drops.
    QWidget* target = top.childAt(point);
    if (!target)
        target = &top;
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    if (!target)
        return false;
    QMimeData mime;
    for (const auto& [type, bytes] : data)
        mime.setData(QString::fromStdString(type), QByteArray::fromStdString(bytes));
    const QPoint local = target->mapFrom(&top, point);
    constexpr Qt::DropActions offered = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent enter(local, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(local), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

void GuiDriver::click(fw::Window& window, int x, int y, MouseButton button, Modifiers keys)
{
    mouse_down(window, x, y, button, keys);
    mouse_up(window, x, y);
}

void GuiDriver::double_click(fw::Window& window, int x, int y)
{
    m_desktop.mouse_left = window.Left() + x;
    m_desktop.mouse_top = window.Top() + y;
    m_held = MouseButton::Left;
    QTest::mouseDClick(&handle_of(window), Qt::LeftButton, Qt::KeyboardModifiers(), widget_point(window, x, y));
}

void GuiDriver::wheel(fw::Window& window, int x, int y, int notches_x, int notches_y, Modifiers keys)
{
    QWidget& top = widget_of(window);
    const QPoint point = widget_point(window, x, y);
    QWidget* target = top.childAt(point);
    if (!target)
        target = &top;
    const QPointF local = target->mapFrom(&top, QPointF(point));
    const QPointF global(window.Left() + x, window.Top() + y);
    QWheelEvent event(local, global, QPoint(), QPoint(-notches_x * 120, -notches_y * 120), Qt::NoButton,
        qt_modifiers(keys), Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void GuiDriver::press_key(fw::Window& window, NamedKey key, Modifiers keys)
{
    QTest::keyClick(&key_target(window), qt_key(key), qt_modifiers(keys));
}

void GuiDriver::type_text(fw::Window& window, const std::string& text, Modifiers keys)
{
    QTest::keyClicks(&key_target(window), QString::fromStdString(text), qt_modifiers(keys));
}

void GuiDriver::move_window(fw::Window& window, int left, int top)
{
    QWidget& widget = widget_of(window);
    widget.setGeometry(QRect(QPoint(left, top - fw::backend::WindowAccess::peer(window).content_top()), widget.size()));
}

void GuiDriver::size_window(fw::Window& window, int width, int height)
{
    widget_of(window).resize(width, height + fw::backend::WindowAccess::peer(window).content_top());
}

void GuiDriver::ask_to_close(fw::Window& window)
{
    widget_of(window).close();
    run_pending();
}

void GuiDriver::run_pending()
{
    QApplication::processEvents();
    movarn::test::run_pending();
}

void GuiDriver::desktop_resizes(fw::Window& window, int width, int height)
{
    auto& peer = fw::backend::WindowAccess::peer(window);
    peer.widget->resize(width, height + peer.content_top());
}

void GuiDriver::window_manager_sets_state(fw::Window& window, fw::WindowState state, int screen)
{
    fw::backend::WindowAccess::peer(window).state_changed_by_desktop(state, screen);
}

std::string save_screenshot(const fw::Picture& picture, const std::string& name)
{
    const auto folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    if (!picture.Save(fw::FolderItem(path), fw::PictureFormat::PNG).ok())
        throw std::runtime_error("cannot save " + path);
    return path;
}

}
