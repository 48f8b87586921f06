#pragma once

#include "support/gui/GuiDriver.h"

#include <QEvent>
#include <QObject>

#include <functional>

namespace movarn::test {

// Waits for the next popup menu to show, then runs the driver's action on
// it from the event loop (a popup's own modal loop, when it has one) and
// closes what the action left open.
class GuiDriver::PopupWatcher final : public QObject {
public:
    explicit PopupWatcher(std::function<void(OpenMenu& menu)> action);
    ~PopupWatcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(OpenMenu& menu)> m_action;
};

}
