#include "ui/main/MainWindow.h"

#include "ui/main/creation/ClassDefaults.h"

#include "framework/gui/Color.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/ScrollBar.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "import/online/HTTPSocket_AutoForward.h"
#include "sharing/MovieDownloader.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/BevelButtonClass.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/fields/FakeComboBox.h"
#include "ui/toolkit/fields/FakeComboBoxButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/text/StaticText_updater.h"

namespace movarn::ui {

void MainWindow::_CreateControls2()
{
    { // UnsupportedBar
        ControlEntry& entry = create_control<ui::GrayBar>({ "UnsupportedBar", -1 }, "GrayBar", {});
        apply_settings<ui::GrayBar>(entry, []([[maybe_unused]] ui::GrayBar& c) {
            c.SetBounds(124, 637, 559, 24);
            set_locks(c, "----");
        });
        bind<ui::GrayBar>(entry, "SetVisibility", &ui::GrayBar::SetVisibility, &MainWindow::UnsupportedBar_SetVisibility, "UnsupportedBar_SetVisibility");
        bind<ui::GrayBar>(entry, "Resized", &ui::GrayBar::Resized, &MainWindow::UnsupportedBar_Resized, "UnsupportedBar_Resized");
    }
    { // UnsupportedText2
        ControlEntry& entry = create_control<fw::StaticText>({ "UnsupportedText2", -1 }, "StaticText", "UnsupportedBar");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(135, 642, 61, 14);
            set_locks(c, "-T--");
            c.SetText("Click here");
            c.SetTextSize(11);
            c.SetTextColor(fw::RGB(0x50, 0x8D, 0xFF));
            c.SetMultiline(true);
            c.SetTextFont("Lucida Grande");
            c.SetBold(true);
        });
        bind<fw::StaticText>(entry, "MouseEnter", &fw::StaticText::MouseEnter, &MainWindow::UnsupportedText2_MouseEnter, "UnsupportedText2_MouseEnter");
        bind<fw::StaticText>(entry, "MouseExit", &fw::StaticText::MouseExit, &MainWindow::UnsupportedText2_MouseExit, "UnsupportedText2_MouseExit");
        bind<fw::StaticText>(entry, "MouseDown", &fw::StaticText::MouseDown, &MainWindow::UnsupportedText2_MouseDown, "UnsupportedText2_MouseDown");
    }
    { // UnsupportedText
        ControlEntry& entry = create_control<fw::StaticText>({ "UnsupportedText", -1 }, "StaticText", "UnsupportedBar");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(195, 642, 245, 14);
            set_locks(c, "-T--");
            c.SetText("to learn how to add support for more videos");
            c.SetTextSize(11);
            c.SetMultiline(true);
            c.SetTextFont("Lucida Grande");
        });
    }
    { // SetThumbnailButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "SetThumbnailButton", -1 }, "WhiteRoundButton", "UnsupportedBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(558, 641, 115, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Open", &ui::WhiteRoundButton::Open, &MainWindow::SetThumbnailButton_Open, "SetThumbnailButton_Open");
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::SetThumbnailButton_Action, "SetThumbnailButton_Action");
    }
    { // SharingSizeText
        ControlEntry& entry = create_control<ui::StaticText_updater>({ "SharingSizeText", -1 }, "StaticText_updater", "SharingBar");
        apply_settings<ui::StaticText_updater>(entry, []([[maybe_unused]] ui::StaticText_updater& c) {
            c.SetBounds(377, 523, 115, 16);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetText("(no users connected)");
            c.SetTextFont("System");
            c.SetTextSize(11);
            c.SetTextColor(fw::RGB(0xFF, 0xFF, 0xFF));
            c.SetTextAlign(0);
            c.SetMultiline(false);
        });
        bind<ui::StaticText_updater>(entry, "Update", &ui::StaticText_updater::Update, &MainWindow::SharingSizeText_Update, "SharingSizeText_Update");
    }
    { // SharingOptionsButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "SharingOptionsButton", -1 }, "WhiteRoundButton", "SharingBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(609, 523, 127, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::SharingOptionsButton_Action, "SharingOptionsButton_Action");
    }
    { // ThumbnailSocket
        ControlEntry& entry = create_member<import::HTTPSocket_AutoForward>("ThumbnailSocket", "HTTPSocket_AutoForward");
        apply_settings<import::HTTPSocket_AutoForward>(entry, []([[maybe_unused]] import::HTTPSocket_AutoForward& c) {
        });
        bind<import::HTTPSocket_AutoForward>(entry, "PageReceived", &import::HTTPSocket_AutoForward::PageReceived, &MainWindow::ThumbnailSocket_PageReceived, "ThumbnailSocket_PageReceived");
        bind<import::HTTPSocket_AutoForward>(entry, "Error", &import::HTTPSocket_AutoForward::Error, &MainWindow::ThumbnailSocket_Error, "ThumbnailSocket_Error");
    }
    { // MovieDownloader1
        ControlEntry& entry = create_member<sharing::MovieDownloader>("MovieDownloader1", "MovieDownloader");
        apply_settings<sharing::MovieDownloader>(entry, []([[maybe_unused]] sharing::MovieDownloader& c) {
            c.parts_complete = false;
            c.download_complete = false;
            c.connected = false;
        });
        bind<sharing::MovieDownloader>(entry, "DownloadComplete", &sharing::MovieDownloader::DownloadComplete, &MainWindow::MovieDownloader1_DownloadComplete, "MovieDownloader1_DownloadComplete");
        bind<sharing::MovieDownloader>(entry, "DownloadError", &sharing::MovieDownloader::DownloadError, &MainWindow::MovieDownloader1_DownloadError, "MovieDownloader1_DownloadError");
        bind<sharing::MovieDownloader>(entry, "DownloadProgress", &sharing::MovieDownloader::DownloadProgress, &MainWindow::MovieDownloader1_DownloadProgress, "MovieDownloader1_DownloadProgress");
    }
    { // TypeFindTimer
        ControlEntry& entry = create_member<fw::Timer>("TypeFindTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(100);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::TypeFindTimer_Action, "TypeFindTimer_Action");
    }
    { // DragTimer
        ControlEntry& entry = create_member<fw::Timer>("DragTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(1);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::DragTimer_Action, "DragTimer_Action");
    }
    { // ThumbnailResizeTimer
        ControlEntry& entry = create_member<fw::Timer>("ThumbnailResizeTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(10);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::ThumbnailResizeTimer_Action, "ThumbnailResizeTimer_Action");
    }
    { // ButtonTapCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ButtonTapCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(572, 251, 39, 39);
            set_locks(c, "----");
            c.SetVisible(false);
        });
    }
    { // ButtonTapSmallCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ButtonTapSmallCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(592, 271, 30, 30);
            set_locks(c, "----");
            c.SetVisible(false);
        });
    }
    { // ShakeOverlayTimer
        ControlEntry& entry = create_member<fw::Timer>("ShakeOverlayTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(40);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::ShakeOverlayTimer_Action, "ShakeOverlayTimer_Action");
    }
    { // RedrawTimer
        ControlEntry& entry = create_member<fw::Timer>("RedrawTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(1);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::RedrawTimer_Action, "RedrawTimer_Action");
    }
    { // ShareSaveChangesTimer
        ControlEntry& entry = create_member<fw::Timer>("ShareSaveChangesTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(500);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::ShareSaveChangesTimer_Action, "ShareSaveChangesTimer_Action");
    }
    { // CleanUpButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "CleanUpButton", -1 }, "WhiteRoundButton", "DuplicatesBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(487, 583, 80, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Open", &ui::WhiteRoundButton::Open, &MainWindow::CleanUpButton_Open, "CleanUpButton_Open");
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::CleanUpButton_Action, "CleanUpButton_Action");
    }
    { // CleanUpThread
        ControlEntry& entry = create_member<fw::Thread>("CleanUpThread", "Thread");
        apply_settings<fw::Thread>(entry, []([[maybe_unused]] fw::Thread& c) {
        });
        bind<fw::Thread>(entry, "Run", &fw::Thread::RunEvent, &MainWindow::CleanUpThread_Run, "CleanUpThread_Run");
    }
    { // CleanUpTimer
        ControlEntry& entry = create_member<fw::Timer>("CleanUpTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(500);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::CleanUpTimer_Action, "CleanUpTimer_Action");
    }
    { // InfoRect
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoRect", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(449, 130, 171, 100);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::InfoRect_MouseUp, "InfoRect_MouseUp");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::InfoRect_MouseDrag, "InfoRect_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoRect_MouseDown, "InfoRect_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoRect_MouseExit, "InfoRect_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseWheel", &ui::FixedCanvas::MouseWheel, &MainWindow::InfoRect_MouseWheel, "InfoRect_MouseWheel");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoRect_MouseEnter, "InfoRect_MouseEnter");
    }
    { // Rectangle1
        ControlEntry& entry = create_control<fw::Rectangle>({ "Rectangle1", -1 }, "Rectangle", {});
        apply_settings<fw::Rectangle>(entry, []([[maybe_unused]] fw::Rectangle& c) {
            c.SetBounds(-1, 33, 171, 270);
            set_locks(c, "----");
            c.SetBorderColor(fw::RGB(0x8C, 0x8C, 0x8C));
        });
    }
    { // ListBox1
        ControlEntry& entry = create_control<ui::MainSidebar>({ "ListBox1", -1 }, "MainSidebar", "Rectangle1");
        apply_settings<ui::MainSidebar>(entry, []([[maybe_unused]] ui::MainSidebar& c) {
            c.SetBounds(0, 34, 169, 268);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetAcceptFocus(true);
            c.width_alloc = 50;
            c.height_alloc = 100;
            c.bit_depth = 32;
            c.hasMask = false;
            c.AllowNoSelection = false;
            c.CanUpdate = false;
            c.shouldHaveFocus = false;
            c.CanClearListIndex = false;
            c.ejectPressed = false;
            c.togglePressed = false;
            c.searching = false;
        });
        bind<ui::MainSidebar>(entry, "Open", &ui::MainSidebar::Open, &MainWindow::ListBox1_Open, "ListBox1_Open");
        bind<ui::MainSidebar>(entry, "MouseDrag", &ui::MainSidebar::MouseDrag, &MainWindow::ListBox1_MouseDrag, "ListBox1_MouseDrag");
        bind<ui::MainSidebar>(entry, "LostFocus", &ui::MainSidebar::LostFocus, &MainWindow::ListBox1_LostFocus, "ListBox1_LostFocus");
        bind<ui::MainSidebar>(entry, "MouseDown", &ui::MainSidebar::MouseDown, &MainWindow::ListBox1_MouseDown, "ListBox1_MouseDown");
        bind<ui::MainSidebar>(entry, "KeyDown", &ui::MainSidebar::KeyDown, &MainWindow::ListBox1_KeyDown, "ListBox1_KeyDown");
        bind<ui::MainSidebar>(entry, "MouseUp", &ui::MainSidebar::MouseUp, &MainWindow::ListBox1_MouseUp, "ListBox1_MouseUp");
        bind<ui::MainSidebar>(entry, "GotFocus", &ui::MainSidebar::GotFocus, &MainWindow::ListBox1_GotFocus, "ListBox1_GotFocus");
        bind<ui::MainSidebar>(entry, "CellTextPaint", &ui::MainSidebar::CellTextPaint, &MainWindow::ListBox1_CellTextPaint, "ListBox1_CellTextPaint");
        bind<ui::MainSidebar>(entry, "Change", &ui::MainSidebar::Change, &MainWindow::ListBox1_Change, "ListBox1_Change");
        bind<ui::MainSidebar>(entry, "CellBackgroundPaint", &ui::MainSidebar::CellBackgroundPaint, &MainWindow::ListBox1_CellBackgroundPaint, "ListBox1_CellBackgroundPaint");
        bind<ui::MainSidebar>(entry, "MouseWheel", &ui::MainSidebar::MouseWheel, &MainWindow::ListBox1_MouseWheel, "ListBox1_MouseWheel");
        bind<ui::MainSidebar>(entry, "Updated", &ui::MainSidebar::Updated, &MainWindow::ListBox1_Updated, "ListBox1_Updated");
        bind<ui::MainSidebar>(entry, "MouseEnter", &ui::MainSidebar::MouseEnter, &MainWindow::ListBox1_MouseEnter, "ListBox1_MouseEnter");
        bind<ui::MainSidebar>(entry, "MouseExit", &ui::MainSidebar::MouseExit, &MainWindow::ListBox1_MouseExit, "ListBox1_MouseExit");
    }
    { // NameField[0]
        ControlEntry& entry = create_control<ui::FocusEditField>({ "NameField", 0 }, "FocusEditField", {});
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(52, 323, 104, 14);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetLimitText(255);
        });
        bind<ui::FocusEditField>(entry, "MouseDown", &ui::FocusEditField::MouseDown, &MainWindow::NameField_MouseDown, "NameField_MouseDown");
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::NameField_KeyDown, "NameField_KeyDown");
        bind<ui::FocusEditField>(entry, "TextChange", &ui::FocusEditField::TextChange, &MainWindow::NameField_TextChange, "NameField_TextChange");
        bind<ui::FocusEditField>(entry, "LostFocus", &ui::FocusEditField::LostFocus, &MainWindow::NameField_LostFocus, "NameField_LostFocus");
        bind<ui::FocusEditField>(entry, "GotFocus", &ui::FocusEditField::GotFocus, &MainWindow::NameField_GotFocus, "NameField_GotFocus");
        bind<ui::FocusEditField>(entry, "Open", &ui::FocusEditField::Open, &MainWindow::NameField_Open, "NameField_Open");
    }
    { // DateField2
        ControlEntry& entry = create_control<ui::FocusEditField>({ "DateField2", -1 }, "FocusEditField", {});
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(51, 339, 104, 14);
            set_locks(c, "----");
            c.SetLimitText(0);
        });
        bind<ui::FocusEditField>(entry, "MouseDown", &ui::FocusEditField::MouseDown, &MainWindow::DateField2_MouseDown, "DateField2_MouseDown");
        bind<ui::FocusEditField>(entry, "LostFocus", &ui::FocusEditField::LostFocus, &MainWindow::DateField2_LostFocus, "DateField2_LostFocus");
        bind<ui::FocusEditField>(entry, "GotFocus", &ui::FocusEditField::GotFocus, &MainWindow::DateField2_GotFocus, "DateField2_GotFocus");
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::DateField2_KeyDown, "DateField2_KeyDown");
        bind<ui::FocusEditField>(entry, "Open", &ui::FocusEditField::Open, &MainWindow::DateField2_Open, "DateField2_Open");
    }
    { // MetaDataField[0]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "MetaDataField", 0 }, "FakeComboBox", {});
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(52, 358, 105, 14);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetTextSize(11);
            c.MenuButtonOnFocus = true;
            c.Setplaceholder("");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::MetaDataField_KeyDown, "MetaDataField_KeyDown");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::MetaDataField_DataCountProvider, "MetaDataField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::MetaDataField_DataItemProvider, "MetaDataField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "GotFocus", &ui::FakeComboBox::GotFocus, &MainWindow::MetaDataField_GotFocus, "MetaDataField_GotFocus");
        bind<ui::FakeComboBox>(entry, "LostFocus", &ui::FakeComboBox::LostFocus, &MainWindow::MetaDataField_LostFocus, "MetaDataField_LostFocus");
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::MetaDataField_Open, "MetaDataField_Open");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::MetaDataField_ShowingMenu, "MetaDataField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::MetaDataField_TextChange, "MetaDataField_TextChange");
        bind<ui::FakeComboBox>(entry, "HidingMenu", &ui::FakeComboBox::HidingMenu, &MainWindow::MetaDataField_HidingMenu, "MetaDataField_HidingMenu");
        bind<ui::FakeComboBox>(entry, "MouseDown", &ui::FakeComboBox::MouseDown, &MainWindow::MetaDataField_MouseDown, "MetaDataField_MouseDown");
    }
    { // MetaDataFieldButton[0]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "MetaDataFieldButton", 0 }, "FakeComboBoxButton", {});
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(145, 358, 16, 15);
            set_locks(c, "----");
            c.SetVisible(true);
        });
        bind<ui::FakeComboBoxButton>(entry, "DrawActive", &ui::FakeComboBoxButton::DrawActive, &MainWindow::MetaDataFieldButton_DrawActive, "MetaDataFieldButton_DrawActive");
        bind<ui::FakeComboBoxButton>(entry, "DrawInactive", &ui::FakeComboBoxButton::DrawInactive, &MainWindow::MetaDataFieldButton_DrawInactive, "MetaDataFieldButton_DrawInactive");
        bind<ui::FakeComboBoxButton>(entry, "DrawOpened", &ui::FakeComboBoxButton::DrawOpened, &MainWindow::MetaDataFieldButton_DrawOpened, "MetaDataFieldButton_DrawOpened");
        bind<ui::FakeComboBoxButton>(entry, "Open", &ui::FakeComboBoxButton::Open, &MainWindow::MetaDataFieldButton_Open, "MetaDataFieldButton_Open");
    }
    { // MetaDataField[1]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "MetaDataField", 1 }, "FakeComboBox", {});
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(52, 368, 105, 14);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetTextSize(11);
            c.MenuButtonOnFocus = true;
            c.Setplaceholder("");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::MetaDataField_KeyDown, "MetaDataField_KeyDown");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::MetaDataField_DataCountProvider, "MetaDataField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::MetaDataField_DataItemProvider, "MetaDataField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "GotFocus", &ui::FakeComboBox::GotFocus, &MainWindow::MetaDataField_GotFocus, "MetaDataField_GotFocus");
        bind<ui::FakeComboBox>(entry, "LostFocus", &ui::FakeComboBox::LostFocus, &MainWindow::MetaDataField_LostFocus, "MetaDataField_LostFocus");
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::MetaDataField_Open, "MetaDataField_Open");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::MetaDataField_ShowingMenu, "MetaDataField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::MetaDataField_TextChange, "MetaDataField_TextChange");
        bind<ui::FakeComboBox>(entry, "HidingMenu", &ui::FakeComboBox::HidingMenu, &MainWindow::MetaDataField_HidingMenu, "MetaDataField_HidingMenu");
        bind<ui::FakeComboBox>(entry, "MouseDown", &ui::FakeComboBox::MouseDown, &MainWindow::MetaDataField_MouseDown, "MetaDataField_MouseDown");
    }
    { // MetaDataFieldButton[1]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "MetaDataFieldButton", 1 }, "FakeComboBoxButton", {});
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(145, 368, 16, 15);
            set_locks(c, "----");
            c.SetVisible(true);
        });
        bind<ui::FakeComboBoxButton>(entry, "DrawActive", &ui::FakeComboBoxButton::DrawActive, &MainWindow::MetaDataFieldButton_DrawActive, "MetaDataFieldButton_DrawActive");
        bind<ui::FakeComboBoxButton>(entry, "DrawInactive", &ui::FakeComboBoxButton::DrawInactive, &MainWindow::MetaDataFieldButton_DrawInactive, "MetaDataFieldButton_DrawInactive");
        bind<ui::FakeComboBoxButton>(entry, "DrawOpened", &ui::FakeComboBoxButton::DrawOpened, &MainWindow::MetaDataFieldButton_DrawOpened, "MetaDataFieldButton_DrawOpened");
        bind<ui::FakeComboBoxButton>(entry, "Open", &ui::FakeComboBoxButton::Open, &MainWindow::MetaDataFieldButton_Open, "MetaDataFieldButton_Open");
    }
    { // MetaDataField[2]
        ControlEntry& entry = create_control<ui::FakeComboBox>({ "MetaDataField", 2 }, "FakeComboBox", {});
        apply_settings<ui::FakeComboBox>(entry, []([[maybe_unused]] ui::FakeComboBox& c) {
            c.SetBounds(52, 378, 105, 14);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetTextSize(11);
            c.MenuButtonOnFocus = true;
            c.Setplaceholder("");
        });
        add_edit_menu_handlers(entry);
        bind<ui::FakeComboBox>(entry, "KeyDown", &ui::FakeComboBox::KeyDown, &MainWindow::MetaDataField_KeyDown, "MetaDataField_KeyDown");
        bind<ui::FakeComboBox>(entry, "DataCountProvider", &ui::FakeComboBox::DataCountProvider, &MainWindow::MetaDataField_DataCountProvider, "MetaDataField_DataCountProvider");
        bind<ui::FakeComboBox>(entry, "DataItemProvider", &ui::FakeComboBox::DataItemProvider, &MainWindow::MetaDataField_DataItemProvider, "MetaDataField_DataItemProvider");
        bind<ui::FakeComboBox>(entry, "GotFocus", &ui::FakeComboBox::GotFocus, &MainWindow::MetaDataField_GotFocus, "MetaDataField_GotFocus");
        bind<ui::FakeComboBox>(entry, "LostFocus", &ui::FakeComboBox::LostFocus, &MainWindow::MetaDataField_LostFocus, "MetaDataField_LostFocus");
        bind<ui::FakeComboBox>(entry, "Open", &ui::FakeComboBox::Open, &MainWindow::MetaDataField_Open, "MetaDataField_Open");
        bind<ui::FakeComboBox>(entry, "ShowingMenu", &ui::FakeComboBox::ShowingMenu, &MainWindow::MetaDataField_ShowingMenu, "MetaDataField_ShowingMenu");
        bind<ui::FakeComboBox>(entry, "TextChange", &ui::FakeComboBox::TextChange, &MainWindow::MetaDataField_TextChange, "MetaDataField_TextChange");
        bind<ui::FakeComboBox>(entry, "HidingMenu", &ui::FakeComboBox::HidingMenu, &MainWindow::MetaDataField_HidingMenu, "MetaDataField_HidingMenu");
        bind<ui::FakeComboBox>(entry, "MouseDown", &ui::FakeComboBox::MouseDown, &MainWindow::MetaDataField_MouseDown, "MetaDataField_MouseDown");
    }
    { // MetaDataFieldButton[2]
        ControlEntry& entry = create_control<ui::FakeComboBoxButton>({ "MetaDataFieldButton", 2 }, "FakeComboBoxButton", {});
        apply_settings<ui::FakeComboBoxButton>(entry, []([[maybe_unused]] ui::FakeComboBoxButton& c) {
            c.SetBounds(145, 378, 16, 15);
            set_locks(c, "----");
            c.SetVisible(true);
        });
        bind<ui::FakeComboBoxButton>(entry, "DrawActive", &ui::FakeComboBoxButton::DrawActive, &MainWindow::MetaDataFieldButton_DrawActive, "MetaDataFieldButton_DrawActive");
        bind<ui::FakeComboBoxButton>(entry, "DrawInactive", &ui::FakeComboBoxButton::DrawInactive, &MainWindow::MetaDataFieldButton_DrawInactive, "MetaDataFieldButton_DrawInactive");
        bind<ui::FakeComboBoxButton>(entry, "DrawOpened", &ui::FakeComboBoxButton::DrawOpened, &MainWindow::MetaDataFieldButton_DrawOpened, "MetaDataFieldButton_DrawOpened");
        bind<ui::FakeComboBoxButton>(entry, "Open", &ui::FakeComboBoxButton::Open, &MainWindow::MetaDataFieldButton_Open, "MetaDataFieldButton_Open");
    }
    { // NameField[1]
        ControlEntry& entry = create_control<ui::FocusEditField>({ "NameField", 1 }, "FocusEditField", {});
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(74, 419, 102, 14);
            set_locks(c, "----");
            c.SetBold(true);
            c.SetLimitText(255);
        });
        bind<ui::FocusEditField>(entry, "MouseDown", &ui::FocusEditField::MouseDown, &MainWindow::NameField_MouseDown, "NameField_MouseDown");
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::NameField_KeyDown, "NameField_KeyDown");
        bind<ui::FocusEditField>(entry, "TextChange", &ui::FocusEditField::TextChange, &MainWindow::NameField_TextChange, "NameField_TextChange");
        bind<ui::FocusEditField>(entry, "LostFocus", &ui::FocusEditField::LostFocus, &MainWindow::NameField_LostFocus, "NameField_LostFocus");
        bind<ui::FocusEditField>(entry, "GotFocus", &ui::FocusEditField::GotFocus, &MainWindow::NameField_GotFocus, "NameField_GotFocus");
        bind<ui::FocusEditField>(entry, "Open", &ui::FocusEditField::Open, &MainWindow::NameField_Open, "NameField_Open");
    }
    { // NameField[2]
        ControlEntry& entry = create_control<ui::FocusEditField>({ "NameField", 2 }, "FocusEditField", {}, true);
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(74, 431, 102, 14);
            set_locks(c, "----");
            c.SetBold(true);
            c.SetLimitText(255);
        });
        bind<ui::FocusEditField>(entry, "MouseDown", &ui::FocusEditField::MouseDown, &MainWindow::NameField_MouseDown, "NameField_MouseDown");
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::NameField_KeyDown, "NameField_KeyDown");
        bind<ui::FocusEditField>(entry, "TextChange", &ui::FocusEditField::TextChange, &MainWindow::NameField_TextChange, "NameField_TextChange");
        bind<ui::FocusEditField>(entry, "LostFocus", &ui::FocusEditField::LostFocus, &MainWindow::NameField_LostFocus, "NameField_LostFocus");
        bind<ui::FocusEditField>(entry, "GotFocus", &ui::FocusEditField::GotFocus, &MainWindow::NameField_GotFocus, "NameField_GotFocus");
        bind<ui::FocusEditField>(entry, "Open", &ui::FocusEditField::Open, &MainWindow::NameField_Open, "NameField_Open");
    }
    { // BatchButton
        ControlEntry& entry = create_control<ui::BevelButtonClass>({ "BatchButton", -1 }, "BevelButtonClass", {});
        apply_settings<ui::BevelButtonClass>(entry, []([[maybe_unused]] ui::BevelButtonClass& c) {
            c.SetBounds(50, 313, 107, 18);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::BevelButtonClass>(entry, "Action", &ui::BevelButtonClass::Action, &MainWindow::BatchButton_Action, "BatchButton_Action");
        bind<ui::BevelButtonClass>(entry, "MouseDown", &ui::BevelButtonClass::MouseDown, &MainWindow::BatchButton_MouseDown, "BatchButton_MouseDown");
    }
    { // NotesField
        ControlEntry& entry = create_control<ui::FocusEditField>({ "NotesField", -1 }, "FocusEditField", {}, true);
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(10, 463, 149, 100);
            set_locks(c, "----");
            c.SetEnabled(false);
            c.SetLimitText(0);
        });
        bind<ui::FocusEditField>(entry, "SelChange", &ui::FocusEditField::SelChange, &MainWindow::NotesField_SelChange, "NotesField_SelChange");
        bind<ui::FocusEditField>(entry, "MouseDown", &ui::FocusEditField::MouseDown, &MainWindow::NotesField_MouseDown, "NotesField_MouseDown");
        bind<ui::FocusEditField>(entry, "LostFocus", &ui::FocusEditField::LostFocus, &MainWindow::NotesField_LostFocus, "NotesField_LostFocus");
        bind<ui::FocusEditField>(entry, "GotFocus", &ui::FocusEditField::GotFocus, &MainWindow::NotesField_GotFocus, "NotesField_GotFocus");
        bind<ui::FocusEditField>(entry, "TextChange", &ui::FocusEditField::TextChange, &MainWindow::NotesField_TextChange, "NotesField_TextChange");
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::NotesField_KeyDown, "NotesField_KeyDown");
        bind<ui::FocusEditField>(entry, "MouseWheel", &ui::FocusEditField::MouseWheel, &MainWindow::NotesField_MouseWheel, "NotesField_MouseWheel");
        bind<ui::FocusEditField>(entry, "Open", &ui::FocusEditField::Open, &MainWindow::NotesField_Open, "NotesField_Open");
    }
    { // InfoScrollBar
        ControlEntry& entry = create_control<ui::NewScrollBar>({ "InfoScrollBar", -1 }, "NewScrollBar", {});
        apply_settings<ui::NewScrollBar>(entry, []([[maybe_unused]] ui::NewScrollBar& c) {
            c.SetBounds(165, 455, 11, 100);
            set_locks(c, "----");
            c.SetPageStep(100);
        });
        bind<ui::NewScrollBar>(entry, "MouseDown", &ui::NewScrollBar::MouseDown, &MainWindow::InfoScrollBar_MouseDown, "InfoScrollBar_MouseDown");
        bind<ui::NewScrollBar>(entry, "ValueChanged", &ui::NewScrollBar::ValueChanged, &MainWindow::InfoScrollBar_ValueChanged, "InfoScrollBar_ValueChanged");
        bind<ui::NewScrollBar>(entry, "MouseWheel", &ui::NewScrollBar::MouseWheel, &MainWindow::InfoScrollBar_MouseWheel, "InfoScrollBar_MouseWheel");
    }
    { // NotesScrollBar
        ControlEntry& entry = create_control<ui::UpdateCanvas>({ "NotesScrollBar", -1 }, "UpdateCanvas", {});
        apply_settings<ui::UpdateCanvas>(entry, []([[maybe_unused]] ui::UpdateCanvas& c) {
            c.SetBounds(-6, 470, 5, 31);
            set_locks(c, "----");
        });
        bind<ui::UpdateCanvas>(entry, "MouseDrag", &ui::UpdateCanvas::MouseDrag, &MainWindow::NotesScrollBar_MouseDrag, "NotesScrollBar_MouseDrag");
        bind<ui::UpdateCanvas>(entry, "MouseDown", &ui::UpdateCanvas::MouseDown, &MainWindow::NotesScrollBar_MouseDown, "NotesScrollBar_MouseDown");
        bind<ui::UpdateCanvas>(entry, "Paint", &ui::UpdateCanvas::Paint, &MainWindow::NotesScrollBar_Paint, "NotesScrollBar_Paint");
    }
    { // InfoScroller
        ControlEntry& entry = create_control<ui::NewScroller>({ "InfoScroller", -1 }, "NewScroller", {});
        apply_settings<ui::NewScroller>(entry, []([[maybe_unused]] ui::NewScroller& c) {
            c.SetBounds(155, 489, 7, 100);
            set_locks(c, "----");
        });
    }
    { // ScrollBar2
        ControlEntry& entry = create_control<ui::NewScrollBar>({ "ScrollBar2", -1 }, "NewScrollBar", {});
        apply_settings<ui::NewScrollBar>(entry, []([[maybe_unused]] ui::NewScrollBar& c) {
            c.SetBounds(128, 455, 11, 100);
            set_locks(c, "----");
            c.SetPageStep(100);
        });
        bind<ui::NewScrollBar>(entry, "MouseDown", &ui::NewScrollBar::MouseDown, &MainWindow::ScrollBar2_MouseDown, "ScrollBar2_MouseDown");
        bind<ui::NewScrollBar>(entry, "ValueChanged", &ui::NewScrollBar::ValueChanged, &MainWindow::ScrollBar2_ValueChanged, "ScrollBar2_ValueChanged");
        bind<ui::NewScrollBar>(entry, "MouseWheel", &ui::NewScrollBar::MouseWheel, &MainWindow::ScrollBar2_MouseWheel, "ScrollBar2_MouseWheel");
    }
    { // Scroller2
        ControlEntry& entry = create_control<ui::NewScroller>({ "Scroller2", -1 }, "NewScroller", {});
        apply_settings<ui::NewScroller>(entry, []([[maybe_unused]] ui::NewScroller& c) {
            c.SetBounds(121, 489, 7, 100);
            set_locks(c, "----");
        });
    }
    { // ScrollBar3
        ControlEntry& entry = create_control<fw::ScrollBar>({ "ScrollBar3", -1 }, "ScrollBar", {});
        apply_settings<fw::ScrollBar>(entry, []([[maybe_unused]] fw::ScrollBar& c) {
            c.SetBounds(145, 455, 11, 100);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetMinimum(0);
            c.SetValue(0);
            c.SetMaximum(0);
            c.SetLineStep(20);
            c.SetPageStep(100);
            c.SetAcceptFocus(true);
        });
        bind<fw::ScrollBar>(entry, "MouseDown", &fw::ScrollBar::MouseDown, &MainWindow::ScrollBar3_MouseDown, "ScrollBar3_MouseDown");
        bind<fw::ScrollBar>(entry, "ValueChanged", &fw::ScrollBar::ValueChanged, &MainWindow::ScrollBar3_ValueChanged, "ScrollBar3_ValueChanged");
    }
    { // InfoOverlayCatch[0]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoOverlayCatch", 0 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(95, 393, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoOverlayCatch_MouseExit, "InfoOverlayCatch_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoOverlayCatch_MouseEnter, "InfoOverlayCatch_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoOverlayCatch_MouseDown, "InfoOverlayCatch_MouseDown");
    }
    { // InfoOverlayCatch[1]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoOverlayCatch", 1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(107, 393, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoOverlayCatch_MouseExit, "InfoOverlayCatch_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoOverlayCatch_MouseEnter, "InfoOverlayCatch_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoOverlayCatch_MouseDown, "InfoOverlayCatch_MouseDown");
    }
    { // InfoOverlayCatch[2]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoOverlayCatch", 2 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(119, 393, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoOverlayCatch_MouseExit, "InfoOverlayCatch_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoOverlayCatch_MouseEnter, "InfoOverlayCatch_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoOverlayCatch_MouseDown, "InfoOverlayCatch_MouseDown");
    }
    { // InfoOverlayCatch[3]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoOverlayCatch", 3 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(131, 393, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoOverlayCatch_MouseExit, "InfoOverlayCatch_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoOverlayCatch_MouseEnter, "InfoOverlayCatch_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoOverlayCatch_MouseDown, "InfoOverlayCatch_MouseDown");
    }
    { // InfoOverlayCatch[4]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoOverlayCatch", 4 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(143, 393, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoOverlayCatch_MouseExit, "InfoOverlayCatch_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoOverlayCatch_MouseEnter, "InfoOverlayCatch_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoOverlayCatch_MouseDown, "InfoOverlayCatch_MouseDown");
    }
    { // InfoOverlayCatch[5]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoOverlayCatch", 5 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(155, 393, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::InfoOverlayCatch_MouseExit, "InfoOverlayCatch_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::InfoOverlayCatch_MouseEnter, "InfoOverlayCatch_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::InfoOverlayCatch_MouseDown, "InfoOverlayCatch_MouseDown");
    }
    { // ResizeCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(-1, 311, 171, 9);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeCanvas_MouseExit, "ResizeCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeCanvas_MouseEnter, "ResizeCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeCanvas_MouseUp, "ResizeCanvas_MouseUp");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeCanvas_MouseDrag, "ResizeCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeCanvas_MouseDown, "ResizeCanvas_MouseDown");
    }
    { // ResizeCanvas2
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeCanvas2", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(171, 33, 9, 380);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeCanvas2_MouseUp, "ResizeCanvas2_MouseUp");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeCanvas2_MouseDown, "ResizeCanvas2_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeCanvas2_MouseDrag, "ResizeCanvas2_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeCanvas2_MouseExit, "ResizeCanvas2_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeCanvas2_MouseEnter, "ResizeCanvas2_MouseEnter");
    }
    { // SidebarShadow
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "SidebarShadow", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(176, 34, 10, 100);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::SidebarShadow_Paint, "SidebarShadow_Paint");
    }
    { // HorizontalScrollOverlay
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "HorizontalScrollOverlay", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(90, 276, 200, 20);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseWheel", &ui::FixedCanvas::MouseWheel, &MainWindow::HorizontalScrollOverlay_MouseWheel, "HorizontalScrollOverlay_MouseWheel");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::HorizontalScrollOverlay_MouseDown, "HorizontalScrollOverlay_MouseDown");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::HorizontalScrollOverlay_Paint, "HorizontalScrollOverlay_Paint");
    }
}

}
