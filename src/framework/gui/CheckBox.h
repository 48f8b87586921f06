#pragma once

#include "framework/gui/Control.h"

#include <string>

namespace fw {

// The desktop's check box; Action comes at every change of Value, by the
// user or by the program.
class CheckBox : public Control {
public:
    CheckBox();

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);
    [[nodiscard]] bool Value() const;
    void SetValue(bool checked);

    Event<void()> Action;
};

}
