#include "ui/main/MainWindow.h"

#include "ui/main/creation/ClassDefaults.h"

#include "framework/runtime/Timer.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBoxButton.h"

namespace movarn::ui {

void MainWindow::_CreateControls4()
{
    { // RenameFieldButton[4]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "RenameFieldButton", 4 }, "FakeComboBoxButton", "RenamePanel");
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(931, 502, 19, 22);
            set_locks(c, "--R-");
        });
    }
    { // RenameField[5]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "RenameField", 5 }, "FakeComboBox", "RenamePanel");
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(676, 532, 270, 22);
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
    { // RenameFieldButton[5]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "RenameFieldButton", 5 }, "FakeComboBoxButton", "RenamePanel");
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(931, 532, 19, 22);
            set_locks(c, "--R-");
        });
    }
    { // CoverWindowCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "CoverWindowCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(0, 0, 10, 10);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetAcceptFocus(true);
        });
        bind<ui::FixedCanvas>(entry, "KeyDown", &ui::FixedCanvas::KeyDown, &MainWindow::CoverWindowCanvas_KeyDown, "CoverWindowCanvas_KeyDown");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::CoverWindowCanvas_MouseDown, "CoverWindowCanvas_MouseDown");
    }
    { // CoverWindowCanvas2
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "CoverWindowCanvas2", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(0, 12, 10, 10);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::CoverWindowCanvas2_MouseDown, "CoverWindowCanvas2_MouseDown");
    }
    { // AcceptDropCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "AcceptDropCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(8, 0, 15, 15);
            set_locks(c, "LTRB");
        });
    }
    { // SidebarCloseTimer
        ControlEntry& entry = create_member<fw::Timer>("SidebarCloseTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::SidebarCloseTimer_Action, "SidebarCloseTimer_Action");
    }
    { // HorizontalScrollTimer
        ControlEntry& entry = create_member<fw::Timer>("HorizontalScrollTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::HorizontalScrollTimer_Action, "HorizontalScrollTimer_Action");
    }
    { // SearchFieldTimer
        ControlEntry& entry = create_member<fw::Timer>("SearchFieldTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::SearchFieldTimer_Action, "SearchFieldTimer_Action");
    }
    { // ZoomOptionTimer
        ControlEntry& entry = create_member<fw::Timer>("ZoomOptionTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(250);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::ZoomOptionTimer_Action, "ZoomOptionTimer_Action");
    }
}

}
