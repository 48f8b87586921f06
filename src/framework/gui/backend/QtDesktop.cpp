#include "framework/gui/backend/QtDesktop.h"

#include "framework/gui/backend/QtConvert.h"

#include <QCursor>
#include <QFont>
#include <QGuiApplication>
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
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        result.push_back(screen_info(*primary));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            result.push_back(screen_info(*screen));
    }
    return result;
}

int QtDesktop::mouse_x() const { return QCursor::pos().x(); }
int QtDesktop::mouse_y() const { return QCursor::pos().y(); }

bool QtDesktop::mouse_button_down() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

ModifierKeys QtDesktop::modifier_keys() const
{
    return modifier_keys_from(QGuiApplication::queryKeyboardModifiers());
}

Color QtDesktop::highlight_color() const
{
    return from_qcolor(QGuiApplication::palette().color(QPalette::Highlight));
}

Color QtDesktop::text_color() const
{
    return from_qcolor(QGuiApplication::palette().color(QPalette::WindowText));
}

std::string QtDesktop::system_font_family() const
{
    return QGuiApplication::font().family().toStdString();
}

}
