#include "framework/gui/EditField.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/QtConvert.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <array>

namespace fw {

namespace {

// The keys of the edit commands that the program's menus answer. The
// field neither performs them itself nor claims them before the menus.
bool is_edit_command(const QKeyEvent& event)
{
    static constexpr std::array commands { QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
        QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll };
    return std::any_of(commands.begin(), commands.end(), [&](QKeySequence::StandardKey key) { return event.matches(key); });
}

template<class Base>
class FieldWidget final : public backend::PeerWidget<Base> {
public:
    FieldWidget()
    {
        this->setContextMenuPolicy(Qt::PreventContextMenu);
    }

    [[nodiscard]] QRect caret_rect() const { return this->cursorRect(); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!is_edit_command(*event)) {
            backend::PeerWidget<Base>::keyPressEvent(event);
            return;
        }
        if (!this->peer || !this->peer->key_press(*event))
            event->ignore();
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && is_edit_command(static_cast<QKeyEvent&>(*event))) {
            event->ignore();
            return false;
        }
        return backend::PeerWidget<Base>::event(event);
    }
};

using Line = FieldWidget<QLineEdit>;
using Area = FieldWidget<QPlainTextEdit>;

std::unique_ptr<backend::ControlPeer> make_field(bool multiline)
{
    if (multiline)
        return backend::make_peer<Area>();
    return backend::make_peer<Line>();
}

Line* line(const backend::ControlPeer& peer)
{
    return dynamic_cast<Line*>(&peer.widget());
}

QPlainTextEdit* area(const backend::ControlPeer& peer)
{
    return dynamic_cast<QPlainTextEdit*>(&peer.widget());
}

// The toolkit counts UTF-16 units; the program counts characters.
int to_units(const QString& text, int characters)
{
    int unit = 0;
    for (int counted = 0; unit < text.size() && counted < characters; ++counted)
        unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
    return unit;
}

int to_characters(const QString& text, int units)
{
    int counted = 0;
    for (int unit = 0; unit < units && unit < text.size(); ++counted)
        unit += text.at(unit).isHighSurrogate() && unit + 1 < text.size() ? 2 : 1;
    return counted;
}

QString plain_text(const backend::ControlPeer& peer)
{
    if (const QLineEdit* field = line(peer))
        return field->text();
    return area(peer)->toPlainText();
}

// Selection in UTF-16 units: the anchor-free start and the length.
struct UnitSelection {
    int start;
    int length;
};

UnitSelection unit_selection(const backend::ControlPeer& peer)
{
    if (const QLineEdit* field = line(peer)) {
        if (field->hasSelectedText())
            return { field->selectionStart(), field->selectionLength() };
        return { field->cursorPosition(), 0 };
    }
    const QTextCursor cursor = area(peer)->textCursor();
    return { cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart() };
}

void select_units(const backend::ControlPeer& peer, int start, int length)
{
    if (QLineEdit* field = line(peer)) {
        if (length > 0)
            field->setSelection(start, length);
        else
            field->setCursorPosition(start);
        return;
    }
    QPlainTextEdit* edit = area(peer);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

// Where a one-line field's caret would stand with the text unscrolled and
// the caret before the first character: a field of the same size and font
// that was never scrolled tells.
int unscrolled_caret_left(const QLineEdit& field)
{
    Line probe;
    probe.setFont(field.font());
    probe.setFrame(field.hasFrame());
    probe.setTextMargins(field.textMargins());
    probe.setAlignment(field.alignment());
    probe.resize(field.size());
    return probe.caret_rect().left();
}

int caret_x_in_text(const QLineEdit& field)
{
    return QFontMetrics(field.font()).horizontalAdvance(field.text().left(field.cursorPosition()));
}

}

EditField::EditField(bool multiline)
    : Control(make_field(multiline))
    , m_multiline(multiline)
{
    SetAcceptFocus(true);
    const auto changed = [this] { backend::dispatch([&] { Event_TextChange(); }); };
    const auto selection_moved = [this] { backend::dispatch([&] { Event_SelChange(); }); };
    if (QLineEdit* field = line(peer())) {
        QObject::connect(field, &QLineEdit::textChanged, field, changed);
        QObject::connect(field, &QLineEdit::selectionChanged, field, selection_moved);
        QObject::connect(field, &QLineEdit::cursorPositionChanged, field, selection_moved);
    } else if (QPlainTextEdit* edit = area(peer())) {
        edit->setUndoRedoEnabled(false);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, changed);
        QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, selection_moved);
        QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, selection_moved);
    }
}

void EditField::Event_TextChange() { TextChange(); }
void EditField::Event_SelChange() { SelChange(); }

bool EditField::Multiline() const { return m_multiline; }

std::string EditField::Text() const
{
    return backend::from_qstring(plain_text(peer()));
}

void EditField::SetText(const std::string& text)
{
    if (QLineEdit* field = line(peer()))
        field->setText(backend::to_qstring(text));
    else
        area(peer())->setPlainText(backend::to_qstring(text));
}

bool EditField::Password() const
{
    const QLineEdit* field = line(peer());
    return field && field->echoMode() == QLineEdit::Password;
}

void EditField::SetPassword(bool hidden)
{
    if (QLineEdit* field = line(peer()))
        field->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
}

bool EditField::ReadOnly() const
{
    if (const QLineEdit* field = line(peer()))
        return field->isReadOnly();
    return area(peer())->isReadOnly();
}

void EditField::SetReadOnly(bool read_only)
{
    if (QLineEdit* field = line(peer()))
        field->setReadOnly(read_only);
    else
        area(peer())->setReadOnly(read_only);
}

int EditField::SelStart() const
{
    return to_characters(plain_text(peer()), unit_selection(peer()).start);
}

void EditField::SetSelStart(int start)
{
    const QString text = plain_text(peer());
    select_units(peer(), to_units(text, std::max(start, 0)), 0);
}

int EditField::SelLength() const
{
    const QString text = plain_text(peer());
    const UnitSelection selection = unit_selection(peer());
    return to_characters(text, selection.start + selection.length) - to_characters(text, selection.start);
}

void EditField::SetSelLength(int length)
{
    const QString text = plain_text(peer());
    const int start = unit_selection(peer()).start;
    const int end = to_units(text, to_characters(text, start) + std::max(length, 0));
    select_units(peer(), start, end - start);
}

std::string EditField::SelText() const
{
    const UnitSelection selection = unit_selection(peer());
    return backend::from_qstring(plain_text(peer()).mid(selection.start, selection.length));
}

void EditField::SetSelText(const std::string& text)
{
    if (QLineEdit* field = line(peer())) {
        field->insert(backend::to_qstring(text));
        return;
    }
    QPlainTextEdit* edit = area(peer());
    QTextCursor cursor = edit->textCursor();
    cursor.insertText(backend::to_qstring(text));
    edit->setTextCursor(cursor);
}

void EditField::SelectAll()
{
    SetSelStart(0);
    SetSelLength(static_cast<int>(plain_text(peer()).size()));
}

int EditField::ScrollPosition() const
{
    if (const QPlainTextEdit* edit = area(peer()))
        return edit->verticalScrollBar()->value();
    return 0;
}

void EditField::SetScrollPosition(int line)
{
    if (QPlainTextEdit* edit = area(peer()))
        edit->verticalScrollBar()->setValue(line);
}

int EditField::ScrollPositionX() const
{
    if (const QPlainTextEdit* edit = area(peer()))
        return edit->horizontalScrollBar()->value();
    const Line& field = *line(peer());
    return std::max(0, caret_x_in_text(field) - (field.caret_rect().left() - unscrolled_caret_left(field)));
}

void EditField::SetScrollPositionX(int pixels)
{
    if (QPlainTextEdit* edit = area(peer())) {
        edit->horizontalScrollBar()->setValue(pixels);
        return;
    }
    // The toolkit scrolls a one-line field only to keep its caret in view:
    // the caret is put at the right edge of the wanted view for one paint,
    // then the selection comes back (it stays in view or is scrolled to).
    QLineEdit& field = *line(peer());
    const UnitSelection kept = unit_selection(peer());
    const QFontMetrics metrics(field.font());
    const QString text = field.text();
    // The toolkit's text line is the contents less a margin of 2 each side.
    const int right_edge = std::max(pixels, 0) + field.contentsRect().width() - 4;
    const QSignalBlocker quiet(&field);
    int at = 0;
    while (at < text.size() && metrics.horizontalAdvance(text.left(at)) < right_edge)
        ++at;
    field.setCursorPosition(0);
    field.repaint();
    field.setCursorPosition(at);
    field.repaint();
    select_units(peer(), kept.start, kept.length);
    field.repaint();
}

int EditField::LimitText() const { return m_limit_text; }

void EditField::SetLimitText(int characters)
{
    m_limit_text = std::max(characters, 0);
    if (QLineEdit* field = line(peer()))
        field->setMaxLength(m_limit_text > 0 ? m_limit_text : 32767);
}

Color EditField::TextColor() const { return m_text_color; }

void EditField::SetTextColor(Color color)
{
    m_text_color = color;
    QWidget& widget = peer().widget();
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, backend::to_qcolor(color));
    widget.setPalette(palette);
}

const FontSpec& EditField::font() const { return m_font; }

void EditField::set_font(const FontSpec& font)
{
    m_font = font;
    peer().widget().setFont(backend::qt_font(font));
}

double EditField::TextSize() const { return m_font.size; }
const std::string& EditField::TextFont() const { return m_font.name; }
bool EditField::Bold() const { return m_font.bold; }
bool EditField::Italic() const { return m_font.italic; }
bool EditField::Underline() const { return m_font.underline; }

void EditField::SetTextSize(double size)
{
    FontSpec font = m_font;
    font.size = size;
    set_font(font);
}

void EditField::SetTextFont(const std::string& name)
{
    FontSpec font = m_font;
    font.name = name;
    set_font(font);
}

void EditField::SetBold(bool bold)
{
    FontSpec font = m_font;
    font.bold = bold;
    set_font(font);
}

void EditField::SetItalic(bool italic)
{
    FontSpec font = m_font;
    font.italic = italic;
    set_font(font);
}

void EditField::SetUnderline(bool underline)
{
    FontSpec font = m_font;
    font.underline = underline;
    set_font(font);
}

int EditField::CharPosAtXY(int x, int y) const
{
    const QString text = plain_text(peer());
    if (QLineEdit* field = line(peer()))
        return to_characters(text, field->cursorPositionAt(QPoint(x, y)));
    const QPlainTextEdit* edit = area(peer());
    return to_characters(text, edit->cursorForPosition(edit->viewport()->mapFrom(edit, QPoint(x, y))).position());
}

}
