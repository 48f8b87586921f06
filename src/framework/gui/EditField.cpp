#include "framework/gui/EditField.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/QtConvert.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace fw {

namespace {

std::unique_ptr<backend::ControlPeer> make_field(bool multiline)
{
    if (multiline)
        return backend::make_peer<backend::PeerWidget<QPlainTextEdit>>();
    return backend::make_peer<backend::PeerWidget<QLineEdit>>();
}

QLineEdit* line(const backend::ControlPeer& peer)
{
    return dynamic_cast<QLineEdit*>(&peer.widget());
}

QPlainTextEdit* area(const backend::ControlPeer& peer)
{
    return dynamic_cast<QPlainTextEdit*>(&peer.widget());
}

}

EditField::EditField(bool multiline)
    : Control(make_field(multiline))
    , m_multiline(multiline)
{
    SetAcceptFocus(true);
    const auto changed = [this] { backend::dispatch([&] { TextChange(); }); };
    if (QLineEdit* field = line(peer()))
        QObject::connect(field, &QLineEdit::textChanged, field, changed);
    else if (QPlainTextEdit* field = area(peer()))
        QObject::connect(field, &QPlainTextEdit::textChanged, field, changed);
}

bool EditField::Multiline() const { return m_multiline; }

std::string EditField::Text() const
{
    if (const QLineEdit* field = line(peer()))
        return backend::from_qstring(field->text());
    return backend::from_qstring(area(peer())->toPlainText());
}

void EditField::SetText(const std::string& text)
{
    if (QLineEdit* field = line(peer()))
        field->setText(backend::to_qstring(text));
    else
        area(peer())->setPlainText(backend::to_qstring(text));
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

void EditField::set_font(const FontSpec& font)
{
    peer().widget().setFont(backend::qt_font(font));
}

}
