#pragma once

namespace movarn::Variables {

// The text fields' part of the program-wide values, one instance in the
// program context, reached through fields().
struct FieldState {
    // A focused edit field holds the menu bar: a window that becomes active
    // leaves the menu bar to it instead of installing its own delegate.
    // Windows that close while one of their fields holds it clear it.
    bool FocusEditField_hasFocus { false };
};

[[nodiscard]] FieldState& fields();

}
