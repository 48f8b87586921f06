#include "framework/gui/backend/MenuPeer.h"

#include "framework/gui/backend/MenuKeys.h"
#include "framework/gui/backend/PictureBackend.h"
#include "framework/gui/backend/QtConvert.h"
#include "framework/text/Text.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace fw::backend {

namespace {

constexpr int indent_pixels = 12;

// The text of an action: '&' would mark a mnemonic and a tab would start
// the shortcut column.
QString literal_action_text(const std::string& text)
{
    QString shown = to_qstring(text);
    shown.replace(QStringLiteral("&"), QStringLiteral("&&"));
    shown.replace(u'\t', u' ');
    return shown;
}

// Blanks about indent levels times 12 pixels wide in the font.
QString indentation(int level, const QFont& font)
{
    if (level <= 0)
        return {};
    const double blank = std::max(QFontMetricsF(font).horizontalAdvance(u' '), 1.0);
    return QString(static_cast<qsizetype>(std::lround(level * indent_pixels / blank)), u' ');
}

QFont item_font(const FontSpec& spec, const QFont& menu_font)
{
    const bool own_name = !spec.name.empty() && !text::equals_ci(spec.name, "System");
    if (!own_name && spec.size <= 0 && !spec.bold && !spec.italic && !spec.underline)
        return {};
    QFont font = menu_font;
    if (own_name)
        font.setFamily(to_qstring(spec.name));
    if (spec.size > 0)
        font.setPixelSize(std::max(static_cast<int>(std::lround(spec.size)), 1));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

QIcon item_icon(const MenuItemState& state, const QStyle& style)
{
    if (state.icon.is_nil())
        return {};
    QPixmap pixmap = QPixmap::fromImage(PictureAccess::with_alpha(state.icon));
    if (!state.icon_enabled) {
        QStyleOption option;
        pixmap = style.generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    return QIcon(pixmap);
}

}

MenuAction::MenuAction(MenuWidget& menu, std::string text, std::uint32_t command)
    : QAction(&menu)
{
    state.text = std::move(text);
    state.command = command;
    setShortcutVisibleInContextMenu(true);
}

MenuWidget::MenuWidget(Menu& owner)
    : owner(&owner)
{
    setSeparatorsCollapsible(false);
}

MenuAction* MenuWidget::item(int position) const
{
    const auto all = actions();
    if (position < 1 || position > all.size())
        return nullptr;
    return static_cast<MenuAction*>(all.at(position - 1));
}

int MenuWidget::position_of(const QAction* action) const
{
    return static_cast<int>(actions().indexOf(action)) + 1;
}

void MenuWidget::apply(MenuAction& item)
{
    const MenuItemState& state = item.state;
    const bool separator = state.text == "-";
    item.setSeparator(separator);
    const QFont font = item_font(state.font, this->font());
    item.setFont(font);
    if (separator) {
        // A separator with a text would show as a titled section.
        item.setText({});
        item.setShortcut({});
        item.setMenu(static_cast<QMenu*>(nullptr));
        item.setVisible(state.visible);
        return;
    }
    QString shown = indentation(state.indent, font.resolve(this->font()))
        + literal_action_text(wording ? wording(state.text) : state.text);
    if (!state.shortcut_text.empty())
        shown += u'\t' + literal_action_text(state.shortcut_text);
    item.setText(shown);
    item.setShortcut(state.shortcut_text.empty() ? qt_key_sequence(state.key) : QKeySequence());
    // Setting the icon always tells the menu that the item changed, also
    // when only a mark drawn from the state did.
    item.setIcon(item_icon(state, *style()));
    item.setMenu(state.submenu ? &MenuAccess::widget(*state.submenu) : static_cast<QMenu*>(nullptr));
    item.setVisible(state.visible);
    item.setEnabled(state.enabled);
}

void MenuWidget::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    const auto* item = dynamic_cast<const MenuAction*>(action);
    if (!item || !item->state.checkable || item->isSeparator())
        return;
    option->menuHasCheckableItems = true;
    option->checkType = item->state.radio ? QStyleOptionMenuItem::Exclusive : QStyleOptionMenuItem::NonExclusive;
    option->checked = item->state.checked;
}

QMenuBar* MenuBarAccess::make_widget(MenuBar& bar, QWidget* parent)
{
    auto* widget = new QMenuBar(parent);
    widget->setNativeMenuBar(false);
    MenuBarPeer& peer = *bar.m_peer;
    for (const auto& menu : peer.menus)
        widget->addMenu(&MenuAccess::widget(*menu));
    std::erase_if(peer.shown_in, [](const QPointer<QMenuBar>& shown) { return shown.isNull(); });
    peer.shown_in.emplace_back(widget);
    return widget;
}

}
