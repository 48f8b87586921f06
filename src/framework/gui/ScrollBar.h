#pragma once

#include "framework/gui/Control.h"

namespace fw {

// The desktop's scroll bar; horizontal when it is wider than high. Its
// Value stays within Minimum and Maximum, also when the range shrinks
// below it, and every change of Value raises ValueChanged.
class ScrollBar : public Control {
public:
    ScrollBar();

    [[nodiscard]] int Value() const;
    void SetValue(int value);
    [[nodiscard]] int Minimum() const;
    void SetMinimum(int minimum);
    [[nodiscard]] int Maximum() const;
    void SetMaximum(int maximum);
    [[nodiscard]] int LineStep() const;
    void SetLineStep(int step);
    [[nodiscard]] int PageStep() const;
    void SetPageStep(int step);

    Event<void()> ValueChanged;
};

}
