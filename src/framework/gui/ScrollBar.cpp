#include "framework/gui/ScrollBar.h"

#include "framework/gui/backend/ControlPeer.h"
#include "framework/gui/backend/GuiState.h"

#include <QScrollBar>

namespace fw {

namespace {

// Follows the control's shape: a scroll bar wider than high lies flat.
class ScrollBarWidget final : public backend::PeerWidget<QScrollBar> {
public:
    ScrollBarWidget() { setMaximum(100); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        setOrientation(width() > height() ? Qt::Horizontal : Qt::Vertical);
        PeerWidget<QScrollBar>::resizeEvent(event);
    }
};

QScrollBar& bar(const backend::ControlPeer& peer)
{
    return static_cast<QScrollBar&>(peer.widget());
}

}

ScrollBar::ScrollBar()
    : Control(backend::make_peer<ScrollBarWidget>())
{
    QObject::connect(&bar(peer()), &QScrollBar::valueChanged, &bar(peer()), [this] {
        backend::dispatch([&] { ValueChanged(); });
    });
}

int ScrollBar::Value() const { return bar(peer()).value(); }
void ScrollBar::SetValue(int value) { bar(peer()).setValue(value); }
int ScrollBar::Minimum() const { return bar(peer()).minimum(); }
void ScrollBar::SetMinimum(int minimum) { bar(peer()).setMinimum(minimum); }
int ScrollBar::Maximum() const { return bar(peer()).maximum(); }
void ScrollBar::SetMaximum(int maximum) { bar(peer()).setMaximum(maximum); }
int ScrollBar::LineStep() const { return bar(peer()).singleStep(); }
void ScrollBar::SetLineStep(int step) { bar(peer()).setSingleStep(step); }
int ScrollBar::PageStep() const { return bar(peer()).pageStep(); }
void ScrollBar::SetPageStep(int step) { bar(peer()).setPageStep(step); }

}
