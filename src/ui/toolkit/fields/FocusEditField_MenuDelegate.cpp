#include "ui/toolkit/fields/FocusEditField_MenuDelegate.h"

#include "framework/gui/Clipboard.h"
#include "framework/gui/Desktop.h"
#include "model/ModelState.h"
#include "ui/toolkit/fields/FieldsMainWindow.h"
#include "ui/toolkit/fields/FieldsOtherWindows.h"
#include "ui/toolkit/fields/FieldsPrefsWindow.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"
#include "util/ApplicationHost.h"
#include "util/Feedback.h"

namespace movarn::ui {

namespace {

void enable(const Item& item)
{
    if (item)
        item->enable();
}

void set_text(const Item& item, const std::string& text)
{
    if (item)
        item->Settext(text);
}

bool in_main_window(const FocusEditField& field)
{
    return Variables::state().MainWinOpen && field.Window() && field.Window() == fields_main_window().window();
}

}

void FocusEditField_MenuDelegate::Event_EnableMenuItems(bool /*keyMatching*/)
{
    FocusEditField* field = parent_field;
    if (!field)
        return;
    CarbonMenuBar& bar = carbon_menu_bar();
    FieldsMainWindow& main = fields_main_window();
    if (field->SelLength() > 0) {
        enable(bar.EditCopy);
        enable(bar.EditCut);
        enable(bar.EditClear);
    }
    if (fw::Clipboard().TextAvailable())
        enable(bar.EditPaste);
    if (field->undo_redo_enabled) {
        field->update_undo_redo(true);
        set_text(bar.EditUndo, "Undo");
        if (field->hasUndo()) {
            enable(bar.EditUndo);
            set_text(bar.EditUndo, "Undo Typing");
        }
        set_text(bar.EditRedo, "Redo");
        if (field->hasRedo()) {
            enable(bar.EditRedo);
            set_text(bar.EditRedo, "Redo Typing");
        }
    }
    const bool main_window = in_main_window(*field);
    if (main_window && main.SearchField_Visible() && Variables::application_host().noDialogsOpen())
        enable(bar.FindMovarnSearch);
    enable(bar.FindJumptoSelection);
    if (field->use_selection_for_find_enabled && field->SelLength() > 0 && main.SearchField_Visible())
        enable(bar.FindUseSelectionforFind);
    enable(bar.EditSelectAll);
    enable(bar.EditFind);
    enable(bar.AppleAboutMovarn);
    enable(bar.MovarnSendFeedback);
    if (main_window) {
        enable(bar.WindowMovarn);
        if (!main.FullScreenMode()) {
            enable(bar.WindowZoomWindow);
            enable(bar.WindowMinimize);
            enable(bar.WindowFloatOnTop);
        }
        enable(bar.MoviePlayFullScreen);
        enable(bar.EditPreferences);
    }
    enable(bar.WindowBringAllToFront);
}

void FocusEditField_MenuDelegate::Event_Action(const std::shared_ptr<CarbonMenuItem>& item)
{
    FocusEditField* field = parent_field;
    if (!field || !item)
        return;
    CarbonMenuBar& bar = carbon_menu_bar();
    FieldsMainWindow& main = fields_main_window();
    if (item == bar.EditClear) {
        field->EditClear_Action();
    } else if (item == bar.EditCopy) {
        fw::Clipboard().SetText(field->SelText());
    } else if (item == bar.EditCut) {
        field->EditCut_Action();
    } else if (item == bar.EditPaste) {
        field->replace_selection(fw::Clipboard().Text());
    } else if (item == bar.EditRedo) {
        field->EditRedo_Action();
    } else if (item == bar.EditUndo) {
        field->EditUndo_Action();
    } else if (item == bar.FindJumptoSelection) {
        field->jump_to_selection();
    } else if (item == bar.FindUseSelectionforFind) {
        if (main.SearchField_Visible()) {
            const std::string taken = field->SelText();
            main.SearchField_SetFocus();
            main.SearchField_SetText(taken);
            main.SearchField_SelectAll();
        } else {
            fw::Beep();
        }
    } else if (item == bar.FindMovarnSearch) {
        if (Variables::state().MainWinOpen) {
            if (main.SearchField_Visible()) {
                main.SearchField_SetFocus();
                main.SearchField_SelectAll();
            } else {
                main.ToolbarSearchCanvas_push();
            }
        }
    } else if (item == bar.EditSelectAll) {
        field->SelectAll();
    } else if (item == bar.WindowBringAllToFront) {
        carbon_declares().BringAllWindowsToFront();
    } else if (item == bar.AppleAboutMovarn) {
        fields_other_windows().ShowAboutWindow();
    } else if (item == bar.MovarnSendFeedback) {
        Variables::MenuSendFeedback();
    } else if (item == bar.EditPreferences) {
        fields_prefs_window().Show();
    } else if (item == bar.WindowMovarn || item == bar.WindowMinimize) {
        if (fw::Window* window = main.window())
            fields_other_windows().SetWindowCollapsed(*window, item == bar.WindowMinimize);
    } else if (item == bar.WindowZoomWindow) {
        main.WindowZoom(false);
    } else if (item == bar.MoviePlayFullScreen) {
        main.MenuFullScreen();
    }
    // Float on Top has no effect on this system (the item stays hidden).
}

}
