#pragma once

namespace fw {
class Window;
}

namespace movarn::ui {

// What the Edit menu of a focused field asks of the about box, the library
// menu and the desktop's window handling. Each owner installs its part in
// the program context; until then the commands do nothing.
class FieldsOtherWindows {
public:
    virtual ~FieldsOtherWindows() = default;

    // Shows the about box's single instance.
    virtual void ShowAboutWindow() { }
    // Switches to the library at that index of Variables::state().LibraryData
    // as a choice from the Library menu would, with its refusals.
    virtual void test_switch_to_library(int /*index*/) { }
    // Minimises a window into the dock (true) or restores it (false).
    virtual void SetWindowCollapsed(fw::Window& /*window*/, bool /*collapse*/) { }
};

[[nodiscard]] FieldsOtherWindows& fields_other_windows();

}
