#pragma once

#include <string>

namespace movarn::ui {

// What the overlay panel's Cancel and OK buttons ask of the tasks that
// open the panel from outside the main window: the import coordinator (the
// start-up window's ImportManager1), the conversion dialog, the online
// video dialog and the shared playlist password dialog. Each installs its
// part in the program context; until then the buttons reach nothing and
// the dialogs' confirm buttons read as disabled.
class OverlayTasks {
public:
    virtual ~OverlayTasks() = default;

    virtual void import_cancel() { }
    virtual void import_skip() { }

    // Pushes the conversion dialog's cancel button.
    virtual void export_cancel() { }
    // The conversion's pending request ("preview" or "skip"), empty once
    // its thread took it.
    [[nodiscard]] virtual std::string export_ButtonClicked() { return {}; }
    virtual void set_export_ButtonClicked(const std::string& /*request*/) { }

    // The online video dialog: its address field (whose rule enables the
    // confirm button), the confirm button's state and both buttons.
    virtual void web_movie_set_address(const std::string& /*address*/) { }
    [[nodiscard]] virtual bool web_movie_confirm_enabled() { return false; }
    virtual void web_movie_confirm() { }
    virtual void web_movie_cancel() { }

    // The shared playlist password dialog: its password field, its
    // "remember" box, its confirm button's state and both buttons.
    virtual void password_set(const std::string& /*password*/, bool /*remember*/) { }
    [[nodiscard]] virtual bool password_confirm_enabled() { return false; }
    virtual void password_confirm() { }
    virtual void password_cancel() { }
};

// The implementation in the program context.
[[nodiscard]] OverlayTasks& overlay_tasks();

}
