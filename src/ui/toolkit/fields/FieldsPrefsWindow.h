#pragma once

#include <memory>

namespace fw {
class Window;
}

namespace movarn::ui {

class CarbonMenuDelegate;

// What the text fields and the window title ask of the preferences window.
// It installs itself in the program context; until then there is none.
// Whether it is open is Variables::helpers().PrefsWinOpen.
class FieldsPrefsWindow {
public:
    virtual ~FieldsPrefsWindow() = default;

    // The open window, or nullptr.
    [[nodiscard]] virtual fw::Window* window() { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<CarbonMenuDelegate> MenuBar1() { return nullptr; }
    // Shows the single instance, made anew on the pane last chosen when closed.
    virtual void Show() { }
    [[nodiscard]] virtual int Toolbar_index() { return 0; }
    virtual void Toolbar_setIndex(int /*pane*/) { }
    virtual void switch_to_pane(int /*pane*/) { }
    // The pane a new window opens on (Variables.PrefPaneOpen).
    virtual void SetPrefPaneOpen(int /*pane*/) { }
    // Focuses the library name field of the Libraries pane, its text selected.
    virtual void LibraryNameField_edit() { }
};

[[nodiscard]] FieldsPrefsWindow& fields_prefs_window();

}
