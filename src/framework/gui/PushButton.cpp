#include "framework/gui/PushButton.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/QtConvert.h"

#include <QPushButton>

namespace fw {

namespace {

QPushButton& button(const backend::ControlPeer& peer)
{
    return static_cast<QPushButton&>(peer.widget());
}

}

PushButton::PushButton()
    : Control(backend::make_peer<backend::PeerWidget<QPushButton>>())
{
    SetAcceptFocus(true);
    QObject::connect(&button(peer()), &QPushButton::clicked, &button(peer()), [this] {
        backend::dispatch([&] { Action(); });
    });
}

std::string PushButton::Caption() const { return backend::from_qstring(button(peer()).text()); }
void PushButton::SetCaption(const std::string& caption) { button(peer()).setText(backend::to_qstring(caption)); }
bool PushButton::Default() const { return button(peer()).isDefault(); }
void PushButton::SetDefault(bool is_default) { button(peer()).setDefault(is_default); }
bool PushButton::Cancel() const { return m_cancel; }
void PushButton::SetCancel(bool is_cancel) { m_cancel = is_cancel; }

void PushButton::Push()
{
    button(peer()).click();
}

}
