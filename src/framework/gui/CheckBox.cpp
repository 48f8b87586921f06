#include "framework/gui/CheckBox.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"
#include "framework/gui/backend/QtConvert.h"

#include <QCheckBox>

namespace fw {

namespace {

QCheckBox& box(const backend::ControlPeer& peer)
{
    return static_cast<QCheckBox&>(peer.widget());
}

}

CheckBox::CheckBox()
    : Control(backend::make_peer<backend::PeerWidget<QCheckBox>>())
{
    SetAcceptFocus(true);
    QObject::connect(&box(peer()), &QCheckBox::toggled, &box(peer()), [this] {
        backend::dispatch([&] { Action(); });
    });
}

std::string CheckBox::Caption() const { return backend::from_qstring(box(peer()).text()); }
void CheckBox::SetCaption(const std::string& caption) { box(peer()).setText(backend::to_qstring(caption)); }
bool CheckBox::Value() const { return box(peer()).isChecked(); }
void CheckBox::SetValue(bool checked) { box(peer()).setChecked(checked); }

}
