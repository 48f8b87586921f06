#pragma once

#include "ui/toolkit/menus/CarbonMenuDelegate.h"

namespace movarn::ui {

class FocusEditField;

// The menu bar's receiver while an edit field has the focus: the Edit menu
// acts on the field's text and typing history, the Find submenu on the
// field and the main window's search field, and the program-wide items
// (About, Preferences, Send Feedback, the Window menu, full screen) keep
// working as the window's own delegate would serve them.
class FocusEditField_MenuDelegate final : public CarbonMenuDelegate {
public:
    explicit FocusEditField_MenuDelegate(FocusEditField* field) : parent_field(field) { }

    // Nil once the field has closed: the delegate then does nothing.
    FocusEditField* parent_field;

protected:
    void Event_EnableMenuItems(bool keyMatching) override;
    void Event_Action(const std::shared_ptr<CarbonMenuItem>& item) override;
};

}
