#pragma once

#include "framework/gui/Control.h"

#include <string>

namespace fw {

// The desktop's push button. Action comes when a click is released over
// it, when Return or Enter presses the window's Default button, when Escape
// presses its Cancel button (a shown and enabled one, once the focused
// control has not used the key), and at Push.
class PushButton : public Control {
public:
    PushButton();

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);
    [[nodiscard]] bool Default() const;
    void SetDefault(bool is_default);
    [[nodiscard]] bool Cancel() const;
    void SetCancel(bool is_cancel);

    // Presses the button as a click would: Action comes, unless the button
    // is disabled.
    void Push();

    Event<void()> Action;

private:
    bool m_cancel { false };
};

}
