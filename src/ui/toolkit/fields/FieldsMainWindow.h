#pragma once

#include "framework/gui/Color.h"

#include <memory>
#include <string>

namespace fw {
class Window;
}

namespace movarn::ui {

class CarbonMenuDelegate;

// What the text fields, the search scope bar, the window title and the
// status line ask of the main window. The main window installs itself in
// the program context while it exists; until then there is no main window
// and every answer is "none".
class FieldsMainWindow {
public:
    virtual ~FieldsMainWindow() = default;

    [[nodiscard]] virtual fw::Window* window() { return nullptr; }
    // The window's own menu delegate (its "MenuBar1").
    [[nodiscard]] virtual std::shared_ptr<CarbonMenuDelegate> MenuBar1() { return nullptr; }
    // The canvas shown over the window during its transitions.
    [[nodiscard]] virtual bool CoverWindowCanvas_Visible() { return false; }
    [[nodiscard]] virtual bool WindowActivated() { return false; }
    [[nodiscard]] virtual bool FullScreenMode() { return false; }

    // The tool bar search field and its button.
    [[nodiscard]] virtual bool SearchField_Visible() { return false; }
    virtual void SearchField_SetFocus() { }
    virtual void SearchField_SetText(const std::string& /*text*/) { }
    virtual void SearchField_SelectAll() { }
    virtual void ToolbarSearchCanvas_push() { }

    // Window menu commands.
    virtual void WindowZoom(bool /*fullScreen*/) { }
    virtual void MenuFullScreen() { }

    // The browser canvas.
    [[nodiscard]] virtual bool MainCanvas_Visible() { return false; }
    virtual void MainCanvas_SetFocus() { }
    // The sidebar's selected row (an index of Variables::state().MovieData), -1 none.
    [[nodiscard]] virtual int ListBox1_listIndex() { return -1; }

    // The search: its text, running it in the scope bar's scope, and the
    // timer that runs it after typing.
    [[nodiscard]] virtual std::string CurrentSearch() { return {}; }
    virtual void GetNewSearch() { }
    virtual void SearchTimer_Off() { }

    // The border colour of the browser area ("BackRect").
    [[nodiscard]] virtual fw::Color BackRect_TopLeftColor() { return { 88, 88, 88 }; }
    // The overlay panel's status message.
    [[nodiscard]] virtual std::string InfoText3Text() { return {}; }
};

[[nodiscard]] FieldsMainWindow& fields_main_window();

}
