#pragma once

#include "framework/gui/Control.h"

#include <string>

namespace fw {

// The desktop's push button. Action comes when a click is released over
// it, or when Return presses the window's Default button.
class PushButton : public Control {
public:
    PushButton();

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);
    [[nodiscard]] bool Default() const;
    void SetDefault(bool is_default);

    Event<void()> Action;
};

}
