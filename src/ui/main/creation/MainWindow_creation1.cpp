#include "ui/main/MainWindow.h"

#include "ui/main/creation/ClassDefaults.h"

#include "framework/gui/MoviePlayer.h"
#include "framework/gui/StaticText.h"
#include "ui/toolkit/canvases/Canvas_updater.h"
#include "ui/toolkit/canvases/FixedCanvas.h"
#include "ui/toolkit/canvases/FocusCanvas.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/GrayPopupMenu.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/controls/WhiteButton.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/fields/SearchBarClass.h"
#include "ui/toolkit/fields/UnifiedTitle.h"

namespace movarn::ui {

void MainWindow::_CreateControls1()
{
    { // HeaderCanvas
        ControlEntry& entry = create_control<ui::UpdateCanvas>({ "HeaderCanvas", -1 }, "UpdateCanvas", {});
        apply_settings<ui::UpdateCanvas>(entry, []([[maybe_unused]] ui::UpdateCanvas& c) {
            c.SetBounds(195, -10, 400, 17);
            set_locks(c, "----");
            c.height_alloc = 0;
        });
        bind<ui::UpdateCanvas>(entry, "MouseUp", &ui::UpdateCanvas::MouseUp, &MainWindow::HeaderCanvas_MouseUp, "HeaderCanvas_MouseUp");
        bind<ui::UpdateCanvas>(entry, "MouseDrag", &ui::UpdateCanvas::MouseDrag, &MainWindow::HeaderCanvas_MouseDrag, "HeaderCanvas_MouseDrag");
        bind<ui::UpdateCanvas>(entry, "MouseDown", &ui::UpdateCanvas::MouseDown, &MainWindow::HeaderCanvas_MouseDown, "HeaderCanvas_MouseDown");
        bind<ui::UpdateCanvas>(entry, "MouseWheel", &ui::UpdateCanvas::MouseWheel, &MainWindow::HeaderCanvas_MouseWheel, "HeaderCanvas_MouseWheel");
        bind<ui::UpdateCanvas>(entry, "Paint", &ui::UpdateCanvas::Paint, &MainWindow::HeaderCanvas_Paint, "HeaderCanvas_Paint");
        bind<ui::UpdateCanvas>(entry, "MouseEnter", &ui::UpdateCanvas::MouseEnter, &MainWindow::HeaderCanvas_MouseEnter, "HeaderCanvas_MouseEnter");
        bind<ui::UpdateCanvas>(entry, "MouseExit", &ui::UpdateCanvas::MouseExit, &MainWindow::HeaderCanvas_MouseExit, "HeaderCanvas_MouseExit");
    }
    { // UnifiedBottomOverlay
        ControlEntry& entry = create_control<ui::Canvas_updater>({ "UnifiedBottomOverlay", -1 }, "Canvas_updater", {});
        apply_settings<ui::Canvas_updater>(entry, []([[maybe_unused]] ui::Canvas_updater& c) {
            c.SetBounds(88, 0, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::Canvas_updater>(entry, "MouseDown", &ui::Canvas_updater::MouseDown, &MainWindow::UnifiedBottomOverlay_MouseDown, "UnifiedBottomOverlay_MouseDown");
        bind<ui::Canvas_updater>(entry, "Update", &ui::Canvas_updater::Update, &MainWindow::UnifiedBottomOverlay_Update, "UnifiedBottomOverlay_Update");
        bind<ui::Canvas_updater>(entry, "MouseWheel", &ui::Canvas_updater::MouseWheel, &MainWindow::UnifiedBottomOverlay_MouseWheel, "UnifiedBottomOverlay_MouseWheel");
    }
    { // UnifiedTopOverlay
        ControlEntry& entry = create_control<ui::Canvas_updater>({ "UnifiedTopOverlay", -1 }, "Canvas_updater", {});
        apply_settings<ui::Canvas_updater>(entry, []([[maybe_unused]] ui::Canvas_updater& c) {
            c.SetBounds(60, 0, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::Canvas_updater>(entry, "MouseDown", &ui::Canvas_updater::MouseDown, &MainWindow::UnifiedTopOverlay_MouseDown, "UnifiedTopOverlay_MouseDown");
        bind<ui::Canvas_updater>(entry, "Update", &ui::Canvas_updater::Update, &MainWindow::UnifiedTopOverlay_Update, "UnifiedTopOverlay_Update");
        bind<ui::Canvas_updater>(entry, "MouseWheel", &ui::Canvas_updater::MouseWheel, &MainWindow::UnifiedTopOverlay_MouseWheel, "UnifiedTopOverlay_MouseWheel");
    }
    { // CanceliOSButton
        ControlEntry& entry = create_control<ui::iOSButton>({ "CanceliOSButton", -1 }, "iOSButton", {});
        apply_settings<ui::iOSButton>(entry, []([[maybe_unused]] ui::iOSButton& c) {
            c.SetBounds(301, -38, 55, 24);
            set_locks(c, "----");
            c.isCancel = true;
            c.isDefault = false;
        });
        bind<ui::iOSButton>(entry, "Action", &ui::iOSButton::Action, &MainWindow::CanceliOSButton_Action, "CanceliOSButton_Action");
    }
    { // UnifiedTitle2
        ControlEntry& entry = create_control<ui::UnifiedTitle>({ "UnifiedTitle2", -1 }, "UnifiedTitle", {});
        apply_settings<ui::UnifiedTitle>(entry, []([[maybe_unused]] ui::UnifiedTitle& c) {
            c.SetBounds(358, -37, 50, 22);
            set_locks(c, "----");
            c.SetVisible(false);
            c.isLibraryChooser = false;
        });
    }
    { // OKiOSButton
        ControlEntry& entry = create_control<ui::iOSButton>({ "OKiOSButton", -1 }, "iOSButton", {});
        apply_settings<ui::iOSButton>(entry, []([[maybe_unused]] ui::iOSButton& c) {
            c.SetBounds(410, -38, 55, 24);
            set_locks(c, "----");
            c.isCancel = false;
            c.isDefault = true;
        });
        bind<ui::iOSButton>(entry, "Action", &ui::iOSButton::Action, &MainWindow::OKiOSButton_Action, "OKiOSButton_Action");
    }
    { // FullScreenCanvas
        ControlEntry& entry = create_control<ui::AquaButton>({ "FullScreenCanvas", -1 }, "AquaButton", {});
        apply_settings<ui::AquaButton>(entry, []([[maybe_unused]] ui::AquaButton& c) {
            c.SetBounds(225, -38, 44, 22);
            set_locks(c, "----");
            c.SetHelpTag("Watch Full Screen");
        });
        bind<ui::AquaButton>(entry, "MouseDown", &ui::AquaButton::MouseDown, &MainWindow::FullScreenCanvas_MouseDown, "FullScreenCanvas_MouseDown");
    }
    { // VolumeSlider
        ControlEntry& entry = create_control<ui::GraySlider>({ "VolumeSlider", -1 }, "GraySlider", {});
        apply_settings<ui::GraySlider>(entry, []([[maybe_unused]] ui::GraySlider& c) {
            c.SetBounds(515, 415, 80, 10);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::GraySlider>(entry, "ValueChanged", &ui::GraySlider::ValueChanged, &MainWindow::VolumeSlider_ValueChanged, "VolumeSlider_ValueChanged");
        bind<ui::GraySlider>(entry, "MouseWheel", &ui::GraySlider::MouseWheel, &MainWindow::VolumeSlider_MouseWheel, "VolumeSlider_MouseWheel");
    }
    { // MovieCanvas
        ControlEntry& entry = create_control<ui::FocusCanvas>({ "MovieCanvas", -1 }, "FocusCanvas", {});
        apply_settings<ui::FocusCanvas>(entry, []([[maybe_unused]] ui::FocusCanvas& c) {
            c.SetBounds(151, -6, 10, 10);
            set_locks(c, "----");
        });
        bind<ui::FocusCanvas>(entry, "MouseDown", &ui::FocusCanvas::MouseDown, &MainWindow::MovieCanvas_MouseDown, "MovieCanvas_MouseDown");
        bind<ui::FocusCanvas>(entry, "GotFocus", &ui::FocusCanvas::GotFocus, &MainWindow::MovieCanvas_GotFocus, "MovieCanvas_GotFocus");
    }
    { // InfoText3
        ControlEntry& entry = create_control<ui::InfoText3Class>({ "InfoText3", -1 }, "InfoText3Class", {});
        apply_settings<ui::InfoText3Class>(entry, []([[maybe_unused]] ui::InfoText3Class& c) {
            c.SetBounds(207, 475, 200, 20);
            set_locks(c, "----");
            c.SetVisible(false);
        });
    }
    { // HelpTagRect
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "HelpTagRect", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(3, 22, 10, 10);
            set_locks(c, "----");
            c.SetVisible(false);
        });
    }
    { // ToolbarRewindCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarRewindCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(196, 408, 30, 23);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetHelpTag("Back (Hold to rewind)");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::ToolbarRewindCanvas_Action, "ToolbarRewindCanvas_Action");
        bind<ui::WhiteButton>(entry, "Open", &ui::WhiteButton::Open, &MainWindow::ToolbarRewindCanvas_Open, "ToolbarRewindCanvas_Open");
        bind<ui::WhiteButton>(entry, "Scrub", &ui::WhiteButton::Scrub, &MainWindow::ToolbarRewindCanvas_Scrub, "ToolbarRewindCanvas_Scrub");
    }
    { // ToolbarPlayCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarPlayCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(228, 408, 30, 23);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetHelpTag("Play");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::ToolbarPlayCanvas_Action, "ToolbarPlayCanvas_Action");
    }
    { // ToolbarFastForwardCanvas
        ControlEntry& entry = create_control<ui::WhiteButton>({ "ToolbarFastForwardCanvas", -1 }, "WhiteButton", {});
        apply_settings<ui::WhiteButton>(entry, []([[maybe_unused]] ui::WhiteButton& c) {
            c.SetBounds(260, 408, 30, 23);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetHelpTag("Next (Hold to fast-forward)");
        });
        bind<ui::WhiteButton>(entry, "Action", &ui::WhiteButton::Action, &MainWindow::ToolbarFastForwardCanvas_Action, "ToolbarFastForwardCanvas_Action");
        bind<ui::WhiteButton>(entry, "Open", &ui::WhiteButton::Open, &MainWindow::ToolbarFastForwardCanvas_Open, "ToolbarFastForwardCanvas_Open");
        bind<ui::WhiteButton>(entry, "Scrub", &ui::WhiteButton::Scrub, &MainWindow::ToolbarFastForwardCanvas_Scrub, "ToolbarFastForwardCanvas_Scrub");
    }
    { // MovieTimeText
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "MovieTimeText", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(292, 412, 50, 16);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::MovieTimeText_Paint, "MovieTimeText_Paint");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::MovieTimeText_MouseDown, "MovieTimeText_MouseDown");
    }
    { // SearchBar
        ControlEntry& entry = create_control<ui::SearchBarClass>({ "SearchBar", -1 }, "SearchBarClass", {});
        apply_settings<ui::SearchBarClass>(entry, []([[maybe_unused]] ui::SearchBarClass& c) {
            c.SetBounds(177, 14, 150, 26);
            set_locks(c, "----");
            c.SetVisible(true);
            c.width_alloc = 100;
            c.height_alloc = 0;
            c.bit_depth = 32;
            c.hasMask = false;
            c.ipod_mode = false;
            c.save_button_visible = true;
        });
    }
    { // MoviePlayer1
        ControlEntry& entry = create_control<fw::MoviePlayer>({ "MoviePlayer1", -1 }, "MoviePlayer", {});
        apply_settings<fw::MoviePlayer>(entry, []([[maybe_unused]] fw::MoviePlayer& c) {
            c.SetBounds(15, 460, 100, 100);
            set_locks(c, "----");
            c.SetVisible(false);
            c.AutoResize = false;
            c.Border = true;
            c.Speaker = true;
            c.HasStep = true;
            c.PlayerType = 0;
            c.Controller = 0;
            c.AutoPlay = false;
            c.Looping = false;
            c.Palindrome = false;
        });
        bind<fw::MoviePlayer>(entry, "Stop", &fw::MoviePlayer::Stop, &MainWindow::MoviePlayer1_Stop, "MoviePlayer1_Stop");
        bind<fw::MoviePlayer>(entry, "Play", &fw::MoviePlayer::Play, &MainWindow::MoviePlayer1_Play, "MoviePlayer1_Play");
    }
    { // SliderBackground
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "SliderBackground", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(348, 415, 160, 10);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::SliderBackground_MouseDown, "SliderBackground_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::SliderBackground_MouseDrag, "SliderBackground_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::SliderBackground_MouseUp, "SliderBackground_MouseUp");
        bind<ui::FixedCanvas>(entry, "MouseWheel", &ui::FixedCanvas::MouseWheel, &MainWindow::SliderBackground_MouseWheel, "SliderBackground_MouseWheel");
        bind<ui::FixedCanvas>(entry, "Paint", &ui::FixedCanvas::Paint, &MainWindow::SliderBackground_Paint, "SliderBackground_Paint");
    }
    { // MovieOverlayCanvas
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "MovieOverlayCanvas", -1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(186, 61, 100, 100);
            set_locks(c, "----");
            c.SetVisible(false);
        });
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::MovieOverlayCanvas_MouseEnter, "MovieOverlayCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::MovieOverlayCanvas_MouseDown, "MovieOverlayCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseWheel", &ui::FixedCanvas::MouseWheel, &MainWindow::MovieOverlayCanvas_MouseWheel, "MovieOverlayCanvas_MouseWheel");
    }
    { // ScrollBar4
        ControlEntry& entry = create_control<ui::NewScrollBar>({ "ScrollBar4", -1 }, "NewScrollBar", {});
        apply_settings<ui::NewScrollBar>(entry, []([[maybe_unused]] ui::NewScrollBar& c) {
            c.SetBounds(183, 429, 100, 16);
            set_locks(c, "----");
            c.SetPageStep(20);
        });
        bind<ui::NewScrollBar>(entry, "MouseDown", &ui::NewScrollBar::MouseDown, &MainWindow::ScrollBar4_MouseDown, "ScrollBar4_MouseDown");
        bind<ui::NewScrollBar>(entry, "ValueChanged", &ui::NewScrollBar::ValueChanged, &MainWindow::ScrollBar4_ValueChanged, "ScrollBar4_ValueChanged");
        bind<ui::NewScrollBar>(entry, "MouseWheel", &ui::NewScrollBar::MouseWheel, &MainWindow::ScrollBar4_MouseWheel, "ScrollBar4_MouseWheel");
    }
    { // Scroller4
        ControlEntry& entry = create_control<ui::NewScroller>({ "Scroller4", -1 }, "NewScroller", {});
        apply_settings<ui::NewScroller>(entry, []([[maybe_unused]] ui::NewScroller& c) {
            c.SetBounds(186, 427, 100, 7);
            set_locks(c, "----");
        });
    }
    { // BackButton
        ControlEntry& entry = create_control<ui::AquaButton>({ "BackButton", -1 }, "AquaButton", {});
        apply_settings<ui::AquaButton>(entry, []([[maybe_unused]] ui::AquaButton& c) {
            c.SetBounds(178, -45, 44, 22);
            set_locks(c, "----");
            c.SetVisible(false);
            c.SetHelpTag("Close Movie");
        });
    }
    { // ResizeHeaderCanvas[0]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 0 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(205, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[1]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 1 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(209, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[2]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 2 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(213, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[3]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 3 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(217, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[4]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 4 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(221, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[5]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 5 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(225, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[6]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 6 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(229, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[7]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 7 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(233, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[8]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 8 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(237, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[9]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 9 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(241, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[10]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 10 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(245, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[11]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 11 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(249, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[12]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 12 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(253, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[13]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 13 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(257, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // ResizeHeaderCanvas[14]
        ControlEntry& entry = create_control<ui::FixedCanvas>({ "ResizeHeaderCanvas", 14 }, "FixedCanvas", {});
        apply_settings<ui::FixedCanvas>(entry, []([[maybe_unused]] ui::FixedCanvas& c) {
            c.SetBounds(261, -5, 7, 17);
            set_locks(c, "----");
        });
        bind<ui::FixedCanvas>(entry, "MouseDrag", &ui::FixedCanvas::MouseDrag, &MainWindow::ResizeHeaderCanvas_MouseDrag, "ResizeHeaderCanvas_MouseDrag");
        bind<ui::FixedCanvas>(entry, "MouseDown", &ui::FixedCanvas::MouseDown, &MainWindow::ResizeHeaderCanvas_MouseDown, "ResizeHeaderCanvas_MouseDown");
        bind<ui::FixedCanvas>(entry, "MouseExit", &ui::FixedCanvas::MouseExit, &MainWindow::ResizeHeaderCanvas_MouseExit, "ResizeHeaderCanvas_MouseExit");
        bind<ui::FixedCanvas>(entry, "MouseEnter", &ui::FixedCanvas::MouseEnter, &MainWindow::ResizeHeaderCanvas_MouseEnter, "ResizeHeaderCanvas_MouseEnter");
        bind<ui::FixedCanvas>(entry, "MouseUp", &ui::FixedCanvas::MouseUp, &MainWindow::ResizeHeaderCanvas_MouseUp, "ResizeHeaderCanvas_MouseUp");
    }
    { // SharingBar
        ControlEntry& entry = create_control<ui::GrayBar>({ "SharingBar", -1 }, "GrayBar", {});
        apply_settings<ui::GrayBar>(entry, []([[maybe_unused]] ui::GrayBar& c) {
            c.SetBounds(124, 519, 622, 24);
            set_locks(c, "----");
            c.height_alloc = 0;
        });
        bind<ui::GrayBar>(entry, "SetVisibility", &ui::GrayBar::SetVisibility, &MainWindow::SharingBar_SetVisibility, "SharingBar_SetVisibility");
        bind<ui::GrayBar>(entry, "Resized", &ui::GrayBar::Resized, &MainWindow::SharingBar_Resized, "SharingBar_Resized");
    }
    { // SharingPopup
        ControlEntry& entry = create_control<ui::GrayPopupMenu>({ "SharingPopup", -1 }, "GrayPopupMenu", "SharingBar");
        apply_settings<ui::GrayPopupMenu>(entry, []([[maybe_unused]] ui::GrayPopupMenu& c) {
            c.SetBounds(134, 523, 235, 17);
            set_locks(c, "LT--");
            c.SetVisible(false);
            c.inverted = true;
            c.must_mouse_over = false;
            c.gray_text = false;
        });
        bind<ui::GrayPopupMenu>(entry, "SetupCustomMenu", &ui::GrayPopupMenu::SetupCustomMenu, &MainWindow::SharingPopup_SetupCustomMenu, "SharingPopup_SetupCustomMenu");
        bind<ui::GrayPopupMenu>(entry, "HandleCustomMenu", &ui::GrayPopupMenu::HandleCustomMenu, &MainWindow::SharingPopup_HandleCustomMenu, "SharingPopup_HandleCustomMenu");
        bind<ui::GrayPopupMenu>(entry, "Change", &ui::GrayPopupMenu::Change, &MainWindow::SharingPopup_Change, "SharingPopup_Change");
    }
    { // TrashBar
        ControlEntry& entry = create_control<ui::GrayBar>({ "TrashBar", -1 }, "GrayBar", {});
        apply_settings<ui::GrayBar>(entry, []([[maybe_unused]] ui::GrayBar& c) {
            c.SetBounds(124, 549, 559, 24);
            set_locks(c, "----");
        });
        bind<ui::GrayBar>(entry, "SetVisibility", &ui::GrayBar::SetVisibility, &MainWindow::TrashBar_SetVisibility, "TrashBar_SetVisibility");
        bind<ui::GrayBar>(entry, "Resized", &ui::GrayBar::Resized, &MainWindow::TrashBar_Resized, "TrashBar_Resized");
    }
    { // IgnoreFilesText
        ControlEntry& entry = create_control<fw::StaticText>({ "IgnoreFilesText", -1 }, "StaticText", "TrashBar");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(135, 554, 370, 14);
            set_locks(c, "-T--");
            c.SetText("Movarn will ignore these videos when adding new files to your library");
            c.SetTextSize(11);
            c.SetMultiline(true);
        });
    }
    { // PutBackButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "PutBackButton", -1 }, "WhiteRoundButton", "TrashBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(490, 553, 75, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Open", &ui::WhiteRoundButton::Open, &MainWindow::PutBackButton_Open, "PutBackButton_Open");
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::PutBackButton_Action, "PutBackButton_Action");
    }
    { // EmptyTrashButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "EmptyTrashButton", -1 }, "WhiteRoundButton", "TrashBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(573, 553, 100, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Open", &ui::WhiteRoundButton::Open, &MainWindow::EmptyTrashButton_Open, "EmptyTrashButton_Open");
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::EmptyTrashButton_Action, "EmptyTrashButton_Action");
    }
    { // DuplicatesBar
        ControlEntry& entry = create_control<ui::GrayBar>({ "DuplicatesBar", -1 }, "GrayBar", {});
        apply_settings<ui::GrayBar>(entry, []([[maybe_unused]] ui::GrayBar& c) {
            c.SetBounds(124, 579, 559, 24);
            set_locks(c, "----");
        });
        bind<ui::GrayBar>(entry, "SetVisibility", &ui::GrayBar::SetVisibility, &MainWindow::DuplicatesBar_SetVisibility, "DuplicatesBar_SetVisibility");
        bind<ui::GrayBar>(entry, "Resized", &ui::GrayBar::Resized, &MainWindow::DuplicatesBar_Resized, "DuplicatesBar_Resized");
    }
    { // DuplicatesText
        ControlEntry& entry = create_control<fw::StaticText>({ "DuplicatesText", -1 }, "StaticText", "DuplicatesBar");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(135, 584, 330, 14);
            set_locks(c, "-T--");
            c.SetText("Select a video and click 'Show in Finder' to see the duplicates");
            c.SetTextSize(11);
            c.SetMultiline(true);
        });
    }
    { // ShowInFinderButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "ShowInFinderButton", -1 }, "WhiteRoundButton", "DuplicatesBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(573, 583, 100, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Open", &ui::WhiteRoundButton::Open, &MainWindow::ShowInFinderButton_Open, "ShowInFinderButton_Open");
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::ShowInFinderButton_Action, "ShowInFinderButton_Action");
    }
    { // MissingBar
        ControlEntry& entry = create_control<ui::GrayBar>({ "MissingBar", -1 }, "GrayBar", {});
        apply_settings<ui::GrayBar>(entry, []([[maybe_unused]] ui::GrayBar& c) {
            c.SetBounds(124, 608, 559, 24);
            set_locks(c, "----");
        });
        bind<ui::GrayBar>(entry, "SetVisibility", &ui::GrayBar::SetVisibility, &MainWindow::MissingBar_SetVisibility, "MissingBar_SetVisibility");
        bind<ui::GrayBar>(entry, "Resized", &ui::GrayBar::Resized, &MainWindow::MissingBar_Resized, "MissingBar_Resized");
    }
    { // MissingText
        ControlEntry& entry = create_control<fw::StaticText>({ "MissingText", -1 }, "StaticText", "MissingBar");
        apply_settings<fw::StaticText>(entry, []([[maybe_unused]] fw::StaticText& c) {
            c.SetBounds(135, 613, 360, 14);
            set_locks(c, "-T--");
            c.SetText("Click 'Find Files' to have Movarn try to find the missing files for you");
            c.SetTextSize(11);
            c.SetMultiline(true);
        });
    }
    { // FindFilesButton
        ControlEntry& entry = create_control<ui::WhiteRoundButton>({ "FindFilesButton", -1 }, "WhiteRoundButton", "MissingBar");
        apply_settings<ui::WhiteRoundButton>(entry, []([[maybe_unused]] ui::WhiteRoundButton& c) {
            c.SetBounds(583, 612, 90, 17);
            set_locks(c, "-TR-");
        });
        bind<ui::WhiteRoundButton>(entry, "Open", &ui::WhiteRoundButton::Open, &MainWindow::FindFilesButton_Open, "FindFilesButton_Open");
        bind<ui::WhiteRoundButton>(entry, "Action", &ui::WhiteRoundButton::Action, &MainWindow::FindFilesButton_Action, "FindFilesButton_Action");
    }
}

}
