#pragma once

#include "framework/gui/CheckBox.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "ui/toolkit/controls/IconCanvas.h"
#include "ui/toolkit/menus/CarbonMenuDelegate.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/NotifyWindow.h"

#include <cstdint>
#include <memory>

namespace movarn::dialogs {

struct MessageEntry;

// The message window, through which every part of the program tells the
// user something. A caller puts the message's key into
// Variables.ErrorType (and, for some keys, a text into Variables.FileName),
// takes the single instance and shows it; the window fills itself from the
// message catalogue as it opens, sizes itself to the text, places itself on
// the main window's screen, and carries out what its buttons name. An open
// message is never refilled: showing again only brings it forward.
class ErrorWindow final : public ui::NotifyWindow {
public:
    ErrorWindow();

    // The open message window, or a new one made for Variables.ErrorType.
    [[nodiscard]] static std::shared_ptr<ErrorWindow> instance();

    // Timer1's firings since the window opened, up to 3: the OK button's
    // plain close waits for 2, so that a Return pressed with the window's
    // arrival does not dismiss it unread.
    std::int32_t ErrorReturnFix { 0 };
    // Closing the window selects the first sidebar row.
    bool ChangeIndexOnClose { false };

    // Serves the menu bar while the window is active: Bring All to Front
    // and Send Feedback, nothing else.
    std::shared_ptr<ui::CarbonMenuDelegate> MenuBar1 { std::make_shared<ui::CarbonMenuDelegate>() };
    fw::StaticText* InfoText1 { nullptr };
    ui::IconCanvas* Canvas1 { nullptr };
    fw::PushButton* OKButton { nullptr };
    fw::StaticText* InfoText2 { nullptr };
    fw::PushButton* UpgradeButton { nullptr };
    fw::CheckBox* CheckBox1 { nullptr };
    fw::Timer Timer1;
    fw::Timer FocusTimer;

    void MenuBar1_EnableMenuItems(bool keyMatching);
    void MenuBar1_Action(const std::shared_ptr<ui::CarbonMenuItem>& item);
    void OKButton_Action();
    void UpgradeButton_Action();
    void CheckBox1_Action();
    void Timer1_Action();
    void FocusTimer_Action();

protected:
    // The desktop's close request (Alt+F4) presses the Escape button.
    bool Event_CancelClose() override;
    void Event_Activate() override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Window_Open();
    void Window_Close();
    // Fills the window from the entry; answers the extra height.
    int apply(const MessageEntry& entry, int& measuring_width);
};

}
