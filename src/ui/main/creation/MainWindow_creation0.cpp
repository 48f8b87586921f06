#include "ui/main/MainWindow.h"

#include "ui/main/creation/ClassDefaults.h"

#include "framework/gui/Color.h"
#include "framework/gui/Rectangle.h"
#include "framework/net/HTTPSocket.h"
#include "framework/runtime/Timer.h"
#include "framework/runtime/bzTimer.h"
#include "import/online/HTTPSocket_AutoForward.h"
#include "platform/OpenPanel.h"
#include "sharing/MovarnMessenger.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "ui/toolkit/menus/CarbonMenuDelegate.h"

namespace movarn::ui {

void MainWindow::_CreateControls0()
{
    { // FullScreenMouseTimer
        ControlEntry& entry = create_member<fw::bzTimer>("FullScreenMouseTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(250);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::FullScreenMouseTimer_Action, "FullScreenMouseTimer_Action");
    }
    { // FullScreenSlideTimer
        ControlEntry& entry = create_member<fw::bzTimer>("FullScreenSlideTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(1);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::FullScreenSlideTimer_Action, "FullScreenSlideTimer_Action");
    }
    { // SidebarTimer
        ControlEntry& entry = create_member<fw::bzTimer>("SidebarTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(1);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::SidebarTimer_Action, "SidebarTimer_Action");
    }
    { // OpenPanel1
        ControlEntry& entry = create_member<platform::OpenPanel>("OpenPanel1", "OpenPanel");
        apply_settings<platform::OpenPanel>(entry, []([[maybe_unused]] platform::OpenPanel& c) {
            c.multipleSelection = false;
            c.showHiddenFiles = false;
            c.resolveAliases = true;
            c.allowFolderSelection = false;
            c.custom_handler = false;
            c.allowFileSelection = true;
            c.allowPackageSelection = false;
            c.allowHiddenFiles = false;
            c.left = -30;
            c.top = 119;
        });
        bind<platform::OpenPanel>(entry, "AcceptFSRef", &platform::OpenPanel::AcceptFSRef, &MainWindow::OpenPanel1_AcceptFSRef, "OpenPanel1_AcceptFSRef");
    }
    { // InfoSwitchTimer
        ControlEntry& entry = create_member<fw::bzTimer>("InfoSwitchTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(30);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::InfoSwitchTimer_Action, "InfoSwitchTimer_Action");
    }
    { // HelpTagTimer
        ControlEntry& entry = create_member<fw::bzTimer>("HelpTagTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(300);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::HelpTagTimer_Action, "HelpTagTimer_Action");
    }
    { // MenuBar1
        ControlEntry& entry = create_member<ui::CarbonMenuDelegate>("MenuBar1", "CarbonMenuDelegate");
        bind<ui::CarbonMenuDelegate>(entry, "EnableMenuItems", &ui::CarbonMenuDelegate::EnableMenuItemsEvent, &MainWindow::MenuBar1_EnableMenuItems, "MenuBar1_EnableMenuItems");
        bind<ui::CarbonMenuDelegate>(entry, "Action", &ui::CarbonMenuDelegate::ActionEvent, &MainWindow::MenuBar1_Action, "MenuBar1_Action");
    }
    { // DragAndDropTimer
        ControlEntry& entry = create_member<fw::bzTimer>("DragAndDropTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(33);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::DragAndDropTimer_Action, "DragAndDropTimer_Action");
    }
    { // MovieTimer
        ControlEntry& entry = create_member<fw::bzTimer>("MovieTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(150);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::MovieTimer_Action, "MovieTimer_Action");
    }
    { // ScrollTimer
        ControlEntry& entry = create_member<fw::bzTimer>("ScrollTimer", "bzTimer");
        apply_settings<fw::bzTimer>(entry, []([[maybe_unused]] fw::bzTimer& c) {
            c.set_period(250);
            c.set_mode(2);
        });
        bind<fw::bzTimer>(entry, "Action", &fw::bzTimer::Action, &MainWindow::ScrollTimer_Action, "ScrollTimer_Action");
    }
    { // MessageHandler1
        ControlEntry& entry = create_member<sharing::MovarnMessenger>("MessageHandler1", "MovarnMessenger");
        apply_settings<sharing::MovarnMessenger>(entry, []([[maybe_unused]] sharing::MovarnMessenger& c) {
            c.Mode = 0;
            c.Period = 100;
            c.connected = false;
            c.updated_playlist_name = false;
            c.updated_playlist_notes = false;
        });
        bind<sharing::MovarnMessenger>(entry, "IP_Connected", &sharing::MovarnMessenger::IP_Connected, &MainWindow::MessageHandler1_IP_Connected, "MessageHandler1_IP_Connected");
        bind<sharing::MovarnMessenger>(entry, "IP_Disconnected", &sharing::MovarnMessenger::IP_Disconnected, &MainWindow::MessageHandler1_IP_Disconnected, "MessageHandler1_IP_Disconnected");
        bind<sharing::MovarnMessenger>(entry, "HandleMessage", &sharing::MovarnMessenger::HandleMessage, &MainWindow::MessageHandler1_HandleMessage, "MessageHandler1_HandleMessage");
        bind<sharing::MovarnMessenger>(entry, "Poll", &sharing::MovarnMessenger::Poll, &MainWindow::MessageHandler1_Poll, "MessageHandler1_Poll");
        bind<sharing::MovarnMessenger>(entry, "HandleRawMessage", &sharing::MovarnMessenger::HandleRawMessage, &MainWindow::MessageHandler1_HandleRawMessage, "MessageHandler1_HandleRawMessage");
        bind<sharing::MovarnMessenger>(entry, "HandleMessage_Sync", &sharing::MovarnMessenger::HandleMessage_Sync, &MainWindow::MessageHandler1_HandleMessage_Sync, "MessageHandler1_HandleMessage_Sync");
        bind<sharing::MovarnMessenger>(entry, "HandleSharingUpdates", &sharing::MovarnMessenger::HandleSharingUpdates, &MainWindow::MessageHandler1_HandleSharingUpdates, "MessageHandler1_HandleSharingUpdates");
    }
    { // ZoomTimer
        ControlEntry& entry = create_member<fw::Timer>("ZoomTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::ZoomTimer_Action, "ZoomTimer_Action");
    }
    { // OverlayTimer
        ControlEntry& entry = create_member<fw::Timer>("OverlayTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(1);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::OverlayTimer_Action, "OverlayTimer_Action");
    }
    { // UnifiedTopCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "UnifiedTopCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(24, 0, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::UnifiedTopCanvas_MouseDown, "UnifiedTopCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::UnifiedTopCanvas_Paint, "UnifiedTopCanvas_Paint");
    }
    { // SearchCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "SearchCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(384, 2, 200, 22);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::SearchCanvas_MouseDown, "SearchCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::SearchCanvas_MouseDrag, "SearchCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::SearchCanvas_MouseUp, "SearchCanvas_MouseUp");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::SearchCanvas_Paint, "SearchCanvas_Paint");
    }
    { // SearchField
        ControlEntry& entry = create_control<ui::FocusEditField>({ "SearchField", -1 }, "FocusEditField", "SearchCanvas");
        apply_settings<ui::FocusEditField>(entry, []([[maybe_unused]] ui::FocusEditField& c) {
            c.SetBounds(405, 5, 159, 17);
            set_locks(c, "----");
            c.SetTextFont("System");
            c.SetTextSize(13);
            c.SetLimitText(255);
        });
        bind<ui::FocusEditField>(entry, "KeyDown", &ui::FocusEditField::KeyDown, &MainWindow::SearchField_KeyDown, "SearchField_KeyDown");
        bind<ui::FocusEditField>(entry, "GotFocus", &ui::FocusEditField::GotFocus, &MainWindow::SearchField_GotFocus, "SearchField_GotFocus");
        bind<ui::FocusEditField>(entry, "LostFocus", &ui::FocusEditField::LostFocus, &MainWindow::SearchField_LostFocus, "SearchField_LostFocus");
        bind<ui::FocusEditField>(entry, "TextChange", &ui::FocusEditField::TextChange, &MainWindow::SearchField_TextChange, "SearchField_TextChange");
    }
    { // ToolbarSearchCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarSearchCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(524, 3, 30, 23);
            set_locks(c, "----");
            c.SetHelpTag("Quickly find videos in this library");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::ToolbarSearchCanvas_Action, "ToolbarSearchCanvas_Action");
    }
    { // ToolbarContextualCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarContextualCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(558, 3, 30, 23);
            set_locks(c, "----");
            c.SetHelpTag("Perform tasks with the selected item(s)");
        });
        bind<ui::WhiteButton>(entry, "Open", &ui::WhiteButton::Open, &MainWindow::ToolbarContextualCanvas_Open, "ToolbarContextualCanvas_Open");
        bind<ui::WhiteButton>(entry, "Scrub", &ui::WhiteButton::Scrub, &MainWindow::ToolbarContextualCanvas_Scrub, "ToolbarContextualCanvas_Scrub");
    }
    { // WindowFullScreen
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "WindowFullScreen", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(590, 7, 16, 16);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::WindowFullScreen_MouseEnter, "WindowFullScreen_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::WindowFullScreen_MouseExit, "WindowFullScreen_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::WindowFullScreen_MouseDown, "WindowFullScreen_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::WindowFullScreen_MouseDrag, "WindowFullScreen_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::WindowFullScreen_MouseUp, "WindowFullScreen_MouseUp");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::WindowFullScreen_Paint, "WindowFullScreen_Paint");
    }
    { // UnifiedBottomCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "UnifiedBottomCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(38, 0, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::UnifiedBottomCanvas_MouseDown, "UnifiedBottomCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::UnifiedBottomCanvas_Paint, "UnifiedBottomCanvas_Paint");
    }
    { // ToolbarComingUpCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarComingUpCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(558, 18, 30, 23);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetHelpTag("Coming Up");
        });
        bind<ui::WhiteButton>(entry, "Open", &ui::WhiteButton::Open, &MainWindow::ToolbarComingUpCanvas_Open, "ToolbarComingUpCanvas_Open");
        bind<ui::WhiteButton>(entry, "Scrub", &ui::WhiteButton::Scrub, &MainWindow::ToolbarComingUpCanvas_Scrub, "ToolbarComingUpCanvas_Scrub");
    }
    { // ToolbarChaptersCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarChaptersCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(524, 18, 30, 23);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetHelpTag("Tracks and Chapters");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::ToolbarChaptersCanvas_Action, "ToolbarChaptersCanvas_Action");
    }
    { // AddCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "AddCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(11, 432, 30, 23);
            set_locks(c, "----");
        });
        bind<ui::WhiteButton>(entry, "Open", &ui::WhiteButton::Open, &MainWindow::AddCanvas_Open, "AddCanvas_Open");
        bind<ui::WhiteButton>(entry, "Scrub", &ui::WhiteButton::Scrub, &MainWindow::AddCanvas_Scrub, "AddCanvas_Scrub");
    }
    { // UpdateLibraryCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "UpdateLibraryCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(55, 432, 30, 23);
            set_locks(c, "----");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::UpdateLibraryCanvas_Action, "UpdateLibraryCanvas_Action");
    }
    { // InfoCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "InfoCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(98, 432, 30, 23);
            set_locks(c, "----");
            c.SetHelpTag("Toggle Information");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::InfoCanvas_Action, "InfoCanvas_Action");
    }
    { // RemoveCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "RemoveCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(24, 409, 38, 22);
            set_locks(c, "----");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::RemoveCanvas_Action, "RemoveCanvas_Action");
    }
    { // SmallCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "SmallCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(440, 435, 20, 20);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::SmallCanvas_MouseDown, "SmallCanvas_MouseDown");
    }
    { // WatchCanvas
        ControlEntry& entry = create_control<ui::AquaButton>({ "WatchCanvas", -1 }, "AquaButton", {});
        apply_settings<ui::AquaButton>(entry, []([[maybe_unused]] ui::AquaButton& c) {
            c.SetBounds(178, -30, 44, 22);
            set_locks(c, "----");
        });
        bind<ui::AquaButton>(entry, "MouseDown", &ui::AquaButton::MouseDown, &MainWindow::WatchCanvas_MouseDown, "WatchCanvas_MouseDown");
    }
    { // MainSlider
        ControlEntry& entry = create_control<ui::GraySlider>({ "MainSlider", -1 }, "GraySlider", {});
        apply_settings<ui::GraySlider>(entry, []([[maybe_unused]] ui::GraySlider& c) {
            c.SetBounds(460, 440, 130, 10);
            set_locks(c, "----");
            c.SetVisible(true);
        });
        bind<ui::GraySlider>(entry, "ValueChanged", &ui::GraySlider::ValueChanged, &MainWindow::MainSlider_ValueChanged, "MainSlider_ValueChanged");
        bind<ui::GraySlider>(entry, "MouseWheel", &ui::GraySlider::MouseWheel, &MainWindow::MainSlider_MouseWheel, "MainSlider_MouseWheel");
        bind<ui::GraySlider>(entry, "Released", &ui::GraySlider::Released, &MainWindow::MainSlider_Released, "MainSlider_Released");
        bind<ui::GraySlider>(entry, "Pushed", &ui::GraySlider::Pushed, &MainWindow::MainSlider_Pushed, "MainSlider_Pushed");
        bind<ui::GraySlider>(entry, "MouseDown", &ui::GraySlider::MouseDown, &MainWindow::MainSlider_MouseDown, "MainSlider_MouseDown");
    }
    { // InfoText1
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "InfoText1", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(207, 433, 200, 20);
            set_locks(c, "----");
            // The status line reaches under the thumbnail slider and its
            // icon; they take the mouse, the line only shows text.
            c.let_mouse_through();
        });
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::InfoText1_Paint, "InfoText1_Paint");
    }
    { // SidebarPopupFocus
        ControlEntry& entry = create_control<ui::FocusCanvas>({ "SidebarPopupFocus", -1 }, "FocusCanvas", {});
        apply_settings<ui::FocusCanvas>(entry, []([[maybe_unused]] ui::FocusCanvas& c) {
            c.SetBounds(207, 449, 60, 21);
            set_locks(c, "----");
            c.SetVisible(true);
        });
        bind<ui::FocusCanvas>(entry, "KeyDown", &ui::FocusCanvas::KeyDown, &MainWindow::SidebarPopupFocus_KeyDown, "SidebarPopupFocus_KeyDown");
        bind<ui::FocusCanvas>(entry, "Paint", &ui::FocusCanvas::Paint, &MainWindow::SidebarPopupFocus_Paint, "SidebarPopupFocus_Paint");
        bind<ui::FocusCanvas>(entry, "MouseEnter", &ui::FocusCanvas::MouseEnter, &MainWindow::SidebarPopupFocus_MouseEnter, "SidebarPopupFocus_MouseEnter");
        bind<ui::FocusCanvas>(entry, "MouseExit", &ui::FocusCanvas::MouseExit, &MainWindow::SidebarPopupFocus_MouseExit, "SidebarPopupFocus_MouseExit");
        bind<ui::FocusCanvas>(entry, "MouseDown", &ui::FocusCanvas::MouseDown, &MainWindow::SidebarPopupFocus_MouseDown, "SidebarPopupFocus_MouseDown");
        bind<ui::FocusCanvas>(entry, "Open", &ui::FocusCanvas::Open, &MainWindow::SidebarPopupFocus_Open, "SidebarPopupFocus_Open");
        bind<ui::FocusCanvas>(entry, "GotFocus", &ui::FocusCanvas::GotFocus, &MainWindow::SidebarPopupFocus_GotFocus, "SidebarPopupFocus_GotFocus");
        bind<ui::FocusCanvas>(entry, "LostFocus", &ui::FocusCanvas::LostFocus, &MainWindow::SidebarPopupFocus_LostFocus, "SidebarPopupFocus_LostFocus");
    }
    { // BackRect
        ControlEntry& entry = create_control<fw::Rectangle>({ "BackRect", -1 }, "Rectangle", {});
        apply_settings<fw::Rectangle>(entry, []([[maybe_unused]] fw::Rectangle& c) {
            c.SetBounds(195, 33, 400, 380);
            set_locks(c, "----");
            c.SetBorderColor(fw::RGB(0x58, 0x58, 0x58));
        });
        bind<fw::Rectangle>(entry, "MouseDown", &fw::Rectangle::MouseDown, &MainWindow::BackRect_MouseDown, "BackRect_MouseDown");
    }
    { // ScrollBar1
        ControlEntry& entry = create_control<ui::NewScrollBar>({ "ScrollBar1", -1 }, "NewScrollBar", "BackRect");
        apply_settings<ui::NewScrollBar>(entry, []([[maybe_unused]] ui::NewScrollBar& c) {
            c.SetBounds(579, 34, 15, 378);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetPageStep(378);
        });
        bind<ui::NewScrollBar>(entry, "MouseDown", &ui::NewScrollBar::MouseDown, &MainWindow::ScrollBar1_MouseDown, "ScrollBar1_MouseDown");
        bind<ui::NewScrollBar>(entry, "ValueChanged", &ui::NewScrollBar::ValueChanged, &MainWindow::ScrollBar1_ValueChanged, "ScrollBar1_ValueChanged");
        bind<ui::NewScrollBar>(entry, "MouseWheel", &ui::NewScrollBar::MouseWheel, &MainWindow::ScrollBar1_MouseWheel, "ScrollBar1_MouseWheel");
    }
    { // MainCanvas
        ControlEntry& entry = create_control<ui::UpdateCanvas>({ "MainCanvas", -1 }, "UpdateCanvas", {});
        apply_settings<ui::UpdateCanvas>(entry, []([[maybe_unused]] ui::UpdateCanvas& c) {
            c.SetBounds(194, 34, 383, 378);
            set_locks(c, "----");
            c.SetVisible(true);
            c.SetAcceptFocus(true);
        });
        bind<ui::UpdateCanvas>(entry, "LostFocus", &ui::UpdateCanvas::LostFocus, &MainWindow::MainCanvas_LostFocus, "MainCanvas_LostFocus");
        bind<ui::UpdateCanvas>(entry, "MouseUp", &ui::UpdateCanvas::MouseUp, &MainWindow::MainCanvas_MouseUp, "MainCanvas_MouseUp");
        bind<ui::UpdateCanvas>(entry, "MouseDown", &ui::UpdateCanvas::MouseDown, &MainWindow::MainCanvas_MouseDown, "MainCanvas_MouseDown");
        bind<ui::UpdateCanvas>(entry, "MouseDrag", &ui::UpdateCanvas::MouseDrag, &MainWindow::MainCanvas_MouseDrag, "MainCanvas_MouseDrag");
        bind<ui::UpdateCanvas>(entry, "GotFocus", &ui::UpdateCanvas::GotFocus, &MainWindow::MainCanvas_GotFocus, "MainCanvas_GotFocus");
        bind<ui::UpdateCanvas>(entry, "KeyDown", &ui::UpdateCanvas::KeyDown, &MainWindow::MainCanvas_KeyDown, "MainCanvas_KeyDown");
        bind<ui::UpdateCanvas>(entry, "MouseWheel", &ui::UpdateCanvas::MouseWheel, &MainWindow::MainCanvas_MouseWheel, "MainCanvas_MouseWheel");
        bind<ui::UpdateCanvas>(entry, "Paint", &ui::UpdateCanvas::Paint, &MainWindow::MainCanvas_Paint, "MainCanvas_Paint");
        bind<ui::UpdateCanvas>(entry, "Poll", &ui::UpdateCanvas::Poll, &MainWindow::MainCanvas_Poll, "MainCanvas_Poll");
        bind<ui::UpdateCanvas>(entry, "MouseEnter", &ui::UpdateCanvas::MouseEnter, &MainWindow::MainCanvas_MouseEnter, "MainCanvas_MouseEnter");
        bind<ui::UpdateCanvas>(entry, "MouseExit", &ui::UpdateCanvas::MouseExit, &MainWindow::MainCanvas_MouseExit, "MainCanvas_MouseExit");
    }
    { // LoadNextTimer
        ControlEntry& entry = create_member<fw::Timer>("LoadNextTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::LoadNextTimer_Action, "LoadNextTimer_Action");
    }
    { // Scroller1
        ControlEntry& entry = create_control<ui::NewScroller>({ "Scroller1", -1 }, "NewScroller", {});
        apply_settings<ui::NewScroller>(entry, []([[maybe_unused]] ui::NewScroller& c) {
            c.SetBounds(589, 83, 7, 100);
            set_locks(c, "----");
        });
    }
    { // MySocket
        ControlEntry& entry = create_member<fw::HTTPSocket>("MySocket", "HTTPSocket");
        apply_settings<fw::HTTPSocket>(entry, []([[maybe_unused]] fw::HTTPSocket& c) {
        });
        bind<fw::HTTPSocket>(entry, "ReceiveProgress", &fw::HTTPSocket::ReceiveProgress, &MainWindow::MySocket_ReceiveProgress, "MySocket_ReceiveProgress");
    }
    { // LoadingTimer
        ControlEntry& entry = create_member<fw::Timer>("LoadingTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(120);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::LoadingTimer_Action, "LoadingTimer_Action");
    }
    { // MyHTTPSocket
        ControlEntry& entry = create_member<fw::HTTPSocket>("MyHTTPSocket", "HTTPSocket");
        apply_settings<fw::HTTPSocket>(entry, []([[maybe_unused]] fw::HTTPSocket& c) {
        });
        bind<fw::HTTPSocket>(entry, "Error", &fw::HTTPSocket::Error, &MainWindow::MyHTTPSocket_Error, "MyHTTPSocket_Error");
        bind<fw::HTTPSocket>(entry, "PageReceived", &fw::HTTPSocket::PageReceived, &MainWindow::MyHTTPSocket_PageReceived, "MyHTTPSocket_PageReceived");
    }
    { // WebMovieCalculator
        ControlEntry& entry = create_member<fw::Timer>("WebMovieCalculator", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(500);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::WebMovieCalculator_Action, "WebMovieCalculator_Action");
    }
    { // URLSocket1
        ControlEntry& entry = create_member<import::HTTPSocket_AutoForward>("URLSocket1", "HTTPSocket_AutoForward");
        apply_settings<import::HTTPSocket_AutoForward>(entry, []([[maybe_unused]] import::HTTPSocket_AutoForward& c) {
        });
        bind<import::HTTPSocket_AutoForward>(entry, "Error", &import::HTTPSocket_AutoForward::Error, &MainWindow::URLSocket1_Error, "URLSocket1_Error");
        bind<import::HTTPSocket_AutoForward>(entry, "PageReceived", &import::HTTPSocket_AutoForward::PageReceived, &MainWindow::URLSocket1_PageReceived, "URLSocket1_PageReceived");
    }
    { // SearchTimer
        ControlEntry& entry = create_member<fw::Timer>("SearchTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(100);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::SearchTimer_Action, "SearchTimer_Action");
    }
    { // SelectForEditingTimer
        ControlEntry& entry = create_member<fw::Timer>("SelectForEditingTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(200);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::SelectForEditingTimer_Action, "SelectForEditingTimer_Action");
    }
    { // DraggedTimer
        ControlEntry& entry = create_member<fw::Timer>("DraggedTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::DraggedTimer_Action, "DraggedTimer_Action");
    }
    { // SheetCloseTimer
        ControlEntry& entry = create_member<fw::Timer>("SheetCloseTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetPeriod(1);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::SheetCloseTimer_Action, "SheetCloseTimer_Action");
    }
    { // OpenTimer
        ControlEntry& entry = create_member<fw::Timer>("OpenTimer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
            c.SetMode(fw::TimerMode::Multiple);
            c.SetPeriod(1);
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::OpenTimer_Action, "OpenTimer_Action");
    }
    { // MoviePlayer_timer
        ControlEntry& entry = create_member<fw::Timer>("MoviePlayer_timer", "Timer");
        apply_settings<fw::Timer>(entry, []([[maybe_unused]] fw::Timer& c) {
        });
        bind<fw::Timer>(entry, "Action", &fw::Timer::Action, &MainWindow::MoviePlayer_timer_Action, "MoviePlayer_timer_Action");
    }
    { // ViewCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ViewCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(73, 2, 120, 22);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ViewCanvas_MouseUp, "ViewCanvas_MouseUp");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ViewCanvas_MouseDrag, "ViewCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseMove", &ui::FixedCanvas::MouseMove, &MainWindow::ViewCanvas_MouseMove, "ViewCanvas_MouseMove");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ViewCanvas_MouseDown, "ViewCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::ViewCanvas_Paint, "ViewCanvas_Paint");
    }
    { // UnifiedTitle1
        ControlEntry& entry = create_control<ui::UnifiedTitle>({ "UnifiedTitle1", -1 }, "UnifiedTitle", {});
        apply_settings<ui::UnifiedTitle>(entry, []([[maybe_unused]] ui::UnifiedTitle& c) {
            c.SetBounds(285, 2, 50, 22);
            set_locks(c, "----");
            c.SetVisible(true);
            c.isLibraryChooser = true;
        });
    }
    { // WindowControls
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "WindowControls", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(8, 3, 60, 20);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::WindowControls_MouseEnter, "WindowControls_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::WindowControls_MouseExit, "WindowControls_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::WindowControls_MouseDown, "WindowControls_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::WindowControls_MouseDrag, "WindowControls_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::WindowControls_MouseUp, "WindowControls_MouseUp");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::WindowControls_Paint, "WindowControls_Paint");
    }
}

}
