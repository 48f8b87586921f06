#include "framework/gui/backend/QtDesktop.h"

#include "framework/gui/backend/QtConvert.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QPalette>
#include <QScreen>

namespace fw::backend {

namespace {

ScreenInfo screen_info(const QScreen& screen)
{
    const QRect whole = screen.geometry();
    const QRect available = screen.availableGeometry();
    return { whole.left(), whole.top(), whole.width(), whole.height(),
        available.left(), available.top(), available.width(), available.height() };
}

}

std::vector<ScreenInfo> QtDesktop::screens() const
{
    std::vector<ScreenInfo> result;
    const QScreen* primary = QApplication::primaryScreen();
    if (primary)
        result.push_back(screen_info(*primary));
    for (const QScreen* screen : QApplication::screens()) {
        if (screen != primary)
            result.push_back(screen_info(*screen));
    }
    return result;
}

int QtDesktop::mouse_x() const { return QCursor::pos().x(); }
int QtDesktop::mouse_y() const { return QCursor::pos().y(); }

bool QtDesktop::mouse_button_down() const
{
    return QApplication::mouseButtons() != Qt::NoButton;
}

ModifierKeys QtDesktop::modifier_keys() const
{
    return modifier_keys_from(QApplication::queryKeyboardModifiers());
}

Color QtDesktop::highlight_color() const
{
    return from_qcolor(QApplication::palette().color(QPalette::Highlight));
}

Color QtDesktop::text_color() const
{
    return from_qcolor(QApplication::palette().color(QPalette::WindowText));
}

std::string QtDesktop::system_font_family() const
{
    return QApplication::font().family().toStdString();
}

bool QtDesktop::program_is_frontmost() const
{
    return QApplication::applicationState() == Qt::ApplicationActive;
}

void QtDesktop::beep() const
{
    QApplication::beep();
}

void QtDesktop::request_attention() const
{
    QApplication::alert(nullptr);
}

void QtDesktop::set_cursor_visible(bool visible) const
{
    // Read the state back from the override cursor, so that repeated calls
    // neither stack nor unbalance it.
    const QCursor* current = QApplication::overrideCursor();
    const bool hidden = current && current->shape() == Qt::BlankCursor;
    if (visible && hidden)
        QApplication::restoreOverrideCursor();
    else if (!visible && !hidden)
        QApplication::setOverrideCursor(Qt::BlankCursor);
}

}
