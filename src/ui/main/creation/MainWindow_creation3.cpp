#include "ui/main/MainWindow.h"

#include "ui/main/creation/ClassDefaults.h"

#include "framework/gui/Color.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/RoundRectangle.h"
#include "framework/gui/StaticText.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/controls/RoundPlusMinusButton.h"
#include "ui/toolkit/controls/SmallCheckbox.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBoxButton.h"
#include "ui/toolkit/fields/FakeFocusRing.h"
#include "ui/toolkit/fields/FocusEditField.h"

namespace movarn::ui {

void MainWindow::_CreateControls3()
{
    { // UnifiedMiddleOverlay
        ControlEntry& entry = create_control<ui::FocusCanvas>({ "UnifiedMiddleOverlay", -1 }, "FocusCanvas", {});
        apply_settings<ui::FocusCanvas>(entry, []([[maybe_unused]] ui::FocusCanvas& c) {
            c.SetBounds(90, 168, 200, 100);
            set_locks(c, "----");
        });
        bind<ui::FocusCanvas>(entry, "Paint", &ui::FocusCanvas::Paint, &MainWindow::UnifiedMiddleOverlay_Paint, "UnifiedMiddleOverlay_Paint");
        bind<ui::FocusCanvas>(entry, "KeyDown", &ui::FocusCanvas::KeyDown, &MainWindow::UnifiedMiddleOverlay_KeyDown, "UnifiedMiddleOverlay_KeyDown");
        bind<ui::FocusCanvas>(entry, "MouseDown", &ui::FocusCanvas::MouseDown, &MainWindow::UnifiedMiddleOverlay_MouseDown, "UnifiedMiddleOverlay_MouseDown");
        bind<ui::FocusCanvas>(entry, "MouseWheel", &ui::FocusCanvas::MouseWheel, &MainWindow::UnifiedMiddleOverlay_MouseWheel, "UnifiedMiddleOverlay_MouseWheel");
        bind<ui::FocusCanvas>(entry, "GotFocus", &ui::FocusCanvas::GotFocus, &MainWindow::UnifiedMiddleOverlay_GotFocus, "UnifiedMiddleOverlay_GotFocus");
    }
    { // OnlinePanel
        ControlEntry& entry = create_control<fw::RoundRectangle>({ "OnlinePanel", -1 }, "RoundRectangle", {});
        apply_settings<fw::RoundRectangle>(entry, []([[maybe_unused]] fw::RoundRectangle& c) {
            c.SetBounds(628, 2, 400, 105);
            set_locks(c, "----");
        });
    }
    { // OnlineField
        ControlEntry& entry = create_control<ui::FocusEditField>({ "OnlineField", -1 }, "FocusEditField", "OnlinePanel");
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(648, 46, 360, 22);
            set_locks(c, "L-R-");
            c.SetTextSize(0);
            c.SetLimitText(0);
        });
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::OnlineField_KeyDown, "OnlineField_KeyDown");
    }
    { // OnlineText1
        ControlEntry& entry = create_control<fw::StaticText>({ "OnlineText1", -1 }, "StaticText", "OnlinePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(651, 76, 360, 20);
            set_locks(c, "L-R-");
            c.SetText("(YouTube, Hulu, Vimeo, etc.)");
            c.SetTextSize(11);
            c.SetTextColor(fw::RGB(0xC6, 0xC6, 0xC6));
            c.SetTextFont("Lucida Grande");
        });
    }
    { // OnlineText
        ControlEntry& entry = create_control<fw::StaticText>({ "OnlineText", -1 }, "StaticText", "OnlinePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(648, 18, 360, 20);
            set_locks(c, "L-R-");
            c.SetText("Please enter the address for the video below:");
            c.SetTextFont("Lucida Grande");
            c.SetTextSize(13);
        });
    }
    { // PasswordPanel
        ControlEntry& entry = create_control<fw::RoundRectangle>({ "PasswordPanel", -1 }, "RoundRectangle", {});
        apply_settings<fw::RoundRectangle>(entry, []([[maybe_unused]] fw::RoundRectangle& c) {
            c.SetBounds(628, 109, 400, 105);
            set_locks(c, "----");
        });
    }
    { // PasswordField
        ControlEntry& entry = create_control<ui::FocusEditField>({ "PasswordField", -1 }, "FocusEditField", "PasswordPanel");
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(648, 153, 360, 22);
            set_locks(c, "L-R-");
            c.SetTextSize(0);
            c.SetPassword(true);
            c.SetLimitText(16);
        });
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::PasswordField_KeyDown, "PasswordField_KeyDown");
    }
    { // PasswordText
        ControlEntry& entry = create_control<fw::StaticText>({ "PasswordText", -1 }, "StaticText", "PasswordPanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(648, 125, 360, 20);
            set_locks(c, "L-R-");
            c.SetText("Enter the correct password to view this playlist:");
            c.SetTextFont("Lucida Grande");
            c.SetTextSize(13);
        });
    }
    { // PasswordBox
        ControlEntry& entry = create_control<ui::SmallCheckbox>({ "PasswordBox", -1 }, "SmallCheckbox", "PasswordPanel");
        apply_settings<ui::SmallCheckbox>(entry, []([[maybe_unused]] ui::SmallCheckbox& c) {
            c.SetBounds(648, 183, 135, 15);
            set_locks(c, "----");
            c.SetVisible(false);
            c.value2 = false;
        });
        bind<ui::SmallCheckbox>(entry, "Action", &ui::SmallCheckbox::Action, &MainWindow::PasswordBox_Action, "PasswordBox_Action");
    }
    { // PasswordBoxText
        ControlEntry& entry = create_control<fw::StaticText>({ "PasswordBoxText", -1 }, "StaticText", "PasswordBox");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(666, 184, 117, 14);
            set_locks(c, "LTR-");
            c.SetText("remember password");
            c.SetTextSize(11);
            c.SetMultiline(true);
        });
    }
    { // RenamePanel
        ControlEntry& entry = create_control<fw::RoundRectangle>({ "RenamePanel", -1 }, "RoundRectangle", {});
        apply_settings<fw::RoundRectangle>(entry, []([[maybe_unused]] fw::RoundRectangle& c) {
            c.SetBounds(628, 358, 400, 260);
            set_locks(c, "----");
        });
    }
    { // RenameRemove[0]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameRemove", 0 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(953, 381, 24, 24);
            set_locks(c, "--R-");
            c.SetEnabled(false);
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameRemove_Action, "RenameRemove_Action");
    }
    { // RenameAdd[0]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameAdd", 0 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(978, 381, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameAdd_Action, "RenameAdd_Action");
    }
    { // RenameField[0]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "RenameField", 0 }, "FakeComboBox", "RenamePanel");
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(676, 382, 270, 22);
            set_locks(c, "L-R-");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::RenameField_Open, "RenameField_Open");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::RenameField_DataCountProvider, "RenameField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::RenameField_DataItemProvider, "RenameField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::RenameField_ShowingMenu, "RenameField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::RenameField_KeyDown, "RenameField_KeyDown");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::RenameField_TextChange, "RenameField_TextChange");
    }
    { // RenameField[1]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "RenameField", 1 }, "FakeComboBox", "RenamePanel");
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(676, 412, 270, 22);
            set_locks(c, "L-R-");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::RenameField_Open, "RenameField_Open");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::RenameField_DataCountProvider, "RenameField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::RenameField_DataItemProvider, "RenameField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::RenameField_ShowingMenu, "RenameField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::RenameField_KeyDown, "RenameField_KeyDown");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::RenameField_TextChange, "RenameField_TextChange");
    }
    { // RenameFieldButton[1]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "RenameFieldButton", 1 }, "FakeComboBoxButton", "RenamePanel");
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(931, 412, 19, 22);
            set_locks(c, "--R-");
        });
    }
    { // RenameField[2]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "RenameField", 2 }, "FakeComboBox", "RenamePanel");
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(676, 442, 270, 22);
            set_locks(c, "L-R-");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::RenameField_Open, "RenameField_Open");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::RenameField_DataCountProvider, "RenameField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::RenameField_DataItemProvider, "RenameField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::RenameField_ShowingMenu, "RenameField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::RenameField_KeyDown, "RenameField_KeyDown");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::RenameField_TextChange, "RenameField_TextChange");
    }
    { // RenameFieldButton[2]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "RenameFieldButton", 2 }, "FakeComboBoxButton", "RenamePanel");
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(931, 442, 19, 22);
            set_locks(c, "--R-");
        });
    }
    { // RenameField[3]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "RenameField", 3 }, "FakeComboBox", "RenamePanel");
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(676, 472, 270, 22);
            set_locks(c, "L-R-");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::RenameField_Open, "RenameField_Open");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::RenameField_DataCountProvider, "RenameField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::RenameField_DataItemProvider, "RenameField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::RenameField_ShowingMenu, "RenameField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::RenameField_KeyDown, "RenameField_KeyDown");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::RenameField_TextChange, "RenameField_TextChange");
    }
    { // RenameFieldButton[3]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "RenameFieldButton", 3 }, "FakeComboBoxButton", "RenamePanel");
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(931, 472, 19, 22);
            set_locks(c, "--R-");
        });
    }
    { // RenameRemove[1]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameRemove", 1 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(953, 411, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameRemove_Action, "RenameRemove_Action");
    }
    { // RenameRemove[2]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameRemove", 2 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(953, 441, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameRemove_Action, "RenameRemove_Action");
    }
    { // RenameRemove[3]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameRemove", 3 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(953, 471, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameRemove_Action, "RenameRemove_Action");
    }
    { // RenameRemove[4]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameRemove", 4 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(953, 501, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameRemove_Action, "RenameRemove_Action");
    }
    { // RenameRemove[5]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameRemove", 5 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(953, 531, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameRemove_Action, "RenameRemove_Action");
    }
    { // RenameAdd[1]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameAdd", 1 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(978, 411, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameAdd_Action, "RenameAdd_Action");
    }
    { // RenameAdd[2]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameAdd", 2 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(978, 441, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameAdd_Action, "RenameAdd_Action");
    }
    { // RenameAdd[3]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameAdd", 3 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(978, 471, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameAdd_Action, "RenameAdd_Action");
    }
    { // RenameAdd[4]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameAdd", 4 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(978, 501, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameAdd_Action, "RenameAdd_Action");
    }
    { // RenameAdd[5]
        ControlEntry& entry = create_control<ui::RoundPlusMinusButton>({ "RenameAdd", 5 }, "RoundPlusMinusButton", "RenamePanel");
        apply_settings<ui::RoundPlusMinusButton>(entry, []([[maybe_unused]] ui::RoundPlusMinusButton& c) {
            c.SetBounds(978, 531, 24, 24);
            set_locks(c, "--R-");
        });
        bind<ui::RoundPlusMinusButton>(entry, "Action", &ui::RoundPlusMinusButton::Action, &MainWindow::RenameAdd_Action, "RenameAdd_Action");
    }
    { // RenameFieldButton[0]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "RenameFieldButton", 0 }, "FakeComboBoxButton", "RenamePanel");
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(931, 382, 19, 22);
            set_locks(c, "--R-");
        });
    }
    { // RenameText[1]
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameText", 1 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 413, 20, 20);
            set_locks(c, "----");
            c.SetText("+");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameText[2]
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameText", 2 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 443, 20, 20);
            set_locks(c, "----");
            c.SetText("+");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameText[3]
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameText", 3 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 473, 20, 20);
            set_locks(c, "----");
            c.SetText("+");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameText[4]
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameText", 4 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 503, 20, 20);
            set_locks(c, "----");
            c.SetText("+");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameText[5]
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameText", 5 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 533, 20, 20);
            set_locks(c, "----");
            c.SetText("+");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameEqualsText
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameEqualsText", -1 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 580, 20, 20);
            set_locks(c, "---B");
            c.SetText("=");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameSeparator
        ControlEntry& entry = create_control<fw::Rectangle>({ "RenameSeparator", -1 }, "Rectangle", "RenamePanel");
        apply_settings<fw::Rectangle>(entry, []([[maybe_unused]] fw::Rectangle& c) {
            c.SetBounds(647, 571, 362, 1);
            set_locks(c, "L-RB");
            c.SetVisible(false);
            c.SetFillColor(fw::RGB(0xB6, 0xB6, 0xB6));
            c.SetBorderColor(fw::RGB(0xB6, 0xB6, 0xB6));
        });
    }
    { // RenameEqualsField
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameEqualsField", -1 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(676, 580, 319, 20);
            set_locks(c, "L-RB");
            c.SetText("Rename Preview");
            c.SetTextFont("Lucida Grande");
            c.SetTextSize(13);
        });
    }
    { // RenameFocusRing
        ControlEntry& entry = create_control<ui::FakeFocusRing>({ "RenameFocusRing", -1 }, "FakeFocusRing", "RenamePanel");
        apply_settings<ui::FakeFocusRing>(entry, []([[maybe_unused]] ui::FakeFocusRing& c) {
            c.SetBounds(868, 368, 100, 10);
            set_locks(c, "----");
            c.SetVisible(false);
            c.width_alloc = 10;
            c.height_alloc = 0;
            c.bit_depth = 32;
            c.hasMask = false;
        });
    }
    { // RenameText[0]
        ControlEntry& entry = create_control<fw::StaticText>({ "RenameText", 0 }, "StaticText", "RenamePanel");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(644, 383, 20, 20);
            set_locks(c, "----");
            c.SetText("");
            c.SetTextAlign(2);
            c.SetTextSize(0);
        });
    }
    { // RenameField[4]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "RenameField", 4 }, "FakeComboBox", "RenamePanel");
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(676, 502, 270, 22);
            set_locks(c, "L-R-");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::RenameField_Open, "RenameField_Open");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::RenameField_DataCountProvider, "RenameField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::RenameField_DataItemProvider, "RenameField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::RenameField_ShowingMenu, "RenameField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::RenameField_KeyDown, "RenameField_KeyDown");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::RenameField_TextChange, "RenameField_TextChange");
    }
}

}
