#include "ui/dialogs/ErrorWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/launch/LaunchServices.h"
#include "framework/text/Text.h"
#include "library/LibraryClass.h"
#include "model/ModelState.h"
#include "model/SidebarServices.h"
#include "store/LibraryListFile.h"
#include "ui/dialogs/DialogState.h"
#include "ui/dialogs/ImportServices.h"
#include "ui/dialogs/MainWindowServices.h"
#include "ui/dialogs/MessageCatalogue.h"
#include "ui/dialogs/MessagePlacement.h"
#include "ui/dialogs/PrefsWindowServices.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/windows/CarbonDeclaresServices.h"
#include "ui/toolkit/windows/OpenWindows.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"
#include "util/Feedback.h"
#include "util/HelperState.h"
#include "util/SystemChecks.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace movarn::dialogs {

namespace {

// The window as designed; the opening sequence sets its height and place.
constexpr int design_width = 390;
constexpr int design_height = 165;
// Below the body: 98 pixels of title, margins and buttons.
constexpr int height_around_body = 98;
constexpr int check_box_height = 20;
// The check box stands this far above the window's bottom.
constexpr int check_box_from_bottom = 70;
constexpr int ok_design_width = 85;

bool caption_is(const fw::PushButton& button, std::initializer_list<std::string_view> captions)
{
    const std::string caption = button.Caption();
    return std::any_of(captions.begin(), captions.end(), [&](std::string_view c) { return fw::text::equals_ci(caption, c); });
}

// The screen the message opens on: the main window's once it has opened,
// else the main screen.
fw::ScreenInfo message_screen()
{
    int index = 0;
    if (Variables::state().MainWindow_launched) {
        if (const fw::Window* main = WindowManager::open_window(WindowManager::Managed::MainWindow))
            index = std::max(WindowManager::screen_for_window(*main), 0);
    }
    const auto screens = fw::desktop().screens();
    if (screens.empty())
        return {};
    return screens[static_cast<std::size_t>(std::min<std::size_t>(index, screens.size() - 1))];
}

}

ErrorWindow::ErrorWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Open = [this] { Window_Open(); };
    CloseEvent = [this] { Window_Close(); };
}

std::shared_ptr<ErrorWindow> ErrorWindow::instance()
{
    return ui::window_instance<ErrorWindow>();
}

void ErrorWindow::Layout()
{
    SetFrame(MovableModalFrame);
    SetCloseButton(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetResizable(false);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetTitle("");
    SetBounds(Left(), Top(), design_width, design_height);
}

void ErrorWindow::CreateControls()
{
    MenuBar1->EnableMenuItemsEvent = [this](bool keyMatching) { MenuBar1_EnableMenuItems(keyMatching); };
    MenuBar1->ActionEvent = [this](const std::shared_ptr<ui::CarbonMenuItem>& item) { MenuBar1_Action(item); };

    InfoText1 = add<fw::StaticText>("InfoText1");
    InfoText1->SetBounds(105, 14, 270, 20);
    InfoText1->SetTextSize(13);
    InfoText1->SetBold(true);
    InfoText1->SetTextAlign(fw::StaticText::AlignLeft);
    InfoText1->SetText("Error Loading Video");

    Canvas1 = add<ui::IconCanvas>("Canvas1");
    Canvas1->SetBounds(24, 15, 64, 64);

    OKButton = add<fw::PushButton>("OKButton");
    OKButton->SetBounds(286, 125, ok_design_width, 20);
    OKButton->SetCaption("OK");
    OKButton->SetDefault(true);
    OKButton->SetCancel(true);
    OKButton->SetLockRight(true);
    OKButton->SetLockBottom(true);
    OKButton->Action = [this] { OKButton_Action(); };

    InfoText2 = add<fw::StaticText>("InfoText2");
    InfoText2->SetBounds(105, 38, 265, 80);
    InfoText2->SetTextSize(11);
    InfoText2->SetMultiline(true);
    InfoText2->SetTextAlign(fw::StaticText::AlignLeft);
    InfoText2->SetLockLeft(true);
    InfoText2->SetLockTop(true);
    InfoText2->SetLockRight(true);
    InfoText2->SetLockBottom(true);
    InfoText2->SetText("An unexpected error occurred. Movarn may not support playing this video format, or it may have "
                       "lost track of the original file.\n\nPlease import the video again and try again.");

    Timer1.SetPeriod(1);
    Timer1.SetMode(fw::TimerMode::Multiple);
    Timer1.Action = [this] { Timer1_Action(); };
    FocusTimer.SetPeriod(1);
    FocusTimer.SetMode(fw::TimerMode::Multiple);
    FocusTimer.Action = [this] { FocusTimer_Action(); };

    UpgradeButton = add<fw::PushButton>("UpgradeButton");
    UpgradeButton->SetBounds(184, 125, 90, 20);
    UpgradeButton->SetCaption("Upgrade");
    UpgradeButton->SetVisible(false);
    UpgradeButton->SetLockRight(true);
    UpgradeButton->SetLockBottom(true);
    UpgradeButton->Action = [this] { UpgradeButton_Action(); };

    CheckBox1 = add<fw::CheckBox>("CheckBox1");
    CheckBox1->SetBounds(105, 101, 241, 20);
    CheckBox1->SetCaption("Let me choose where Movarn looks");
    CheckBox1->SetVisible(false);
    CheckBox1->Action = [this] { CheckBox1_Action(); };
}

void ErrorWindow::AddMenuHandlers()
{
    AddMenuHandler("WindowBringAlltoFront", [this] { return _WindowBringAlltoFront_Action(); });
}

void ErrorWindow::Event_Activate()
{
    ui::carbon_menu_bar().setDelegate(MenuBar1);
    NotifyWindow::Event_Activate();
}

void ErrorWindow::MenuBar1_EnableMenuItems(bool)
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    bar.WindowBringAllToFront->enable();
    bar.MovarnSendFeedback->enable();
}

void ErrorWindow::MenuBar1_Action(const std::shared_ptr<ui::CarbonMenuItem>& item)
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    if (item == bar.WindowBringAllToFront)
        ui::carbon_declares().BringAllWindowsToFront();
    else if (item == bar.MovarnSendFeedback)
        Variables::MenuSendFeedback();
}

int ErrorWindow::apply(const MessageEntry& entry, int& measuring_width)
{
    InfoText1->SetText(std::string(entry.title));
    InfoText2->SetText(entry.make_body ? entry.make_body() : std::string(entry.body));
    const bool second_shown = !entry.second_caption.empty()
        && !(fw::text::equals_ci(entry.second_caption, "Upgrade") && Variables::dialogs().DownloadPage.empty());
    if (second_shown) {
        UpgradeButton->SetCaption(std::string(entry.second_caption));
        UpgradeButton->SetVisible(true);
    }
    if (!entry.ok_caption.empty())
        OKButton->SetCaption(std::string(entry.ok_caption));
    if (entry.ok_widening != 0) {
        OKButton->SetBounds(OKButton->Left() - entry.ok_widening, OKButton->Top(), OKButton->Width() + entry.ok_widening,
            OKButton->Height());
        if (second_shown)
            UpgradeButton->SetLeft(UpgradeButton->Left() - entry.ok_widening);
    }
    if (entry.second_widening != 0) {
        UpgradeButton->SetBounds(UpgradeButton->Left() - entry.second_widening, UpgradeButton->Top(),
            UpgradeButton->Width() + entry.second_widening, UpgradeButton->Height());
    }
    if (entry.escape_on_second && second_shown) {
        OKButton->SetCancel(false);
        UpgradeButton->SetCancel(true);
    }
    int extra_height = 0;
    if (!entry.check_box_caption.empty()) {
        CheckBox1->SetCaption(std::string(entry.check_box_caption));
        CheckBox1->SetVisible(true);
        extra_height = check_box_height;
    }
    if (entry.window_widening != 0) {
        SetWidth(Width() + entry.window_widening);
        measuring_width += entry.window_widening;
    }
    ChangeIndexOnClose = entry.change_index_on_close;
    return extra_height;
}

void ErrorWindow::Window_Open()
{
    WindowManager::state().ErrorWindow_open = true;
    WindowManager::register_window(WindowManager::Managed::ErrorWindow,
        { .instance = [] { return static_cast<fw::Window*>(ui::open_window_of<ErrorWindow>().get()); } });
    WindowManager::OpenSecondaryWindow(*this);

    const fw::ScreenInfo screen = message_screen();
    SetLeft(message_left(screen, Width()));

    const MessageEntry* entry = find_message(Variables::dialogs().ErrorType);
    if (!entry || entry->beeps)
        fw::Beep();
    ErrorReturnFix = 0;
    int measuring_width = InfoText2->Width();
    const int extra_height = entry ? apply(*entry, measuring_width) : 0;

    fw::Picture scratch = fw::NewPicture(1, 1, 32);
    fw::Graphics& measure = scratch.Graphics();
    measure.set_font(InfoText2->font());
    const int body_height = fw::saturating_round<int>(measure.StringHeight(InfoText2->Text(), measuring_width));
    SetHeight(message_height(screen, body_height + height_around_body + extra_height));
    SetTop(message_top(screen, Height()));
    CheckBox1->SetTop(Height() - check_box_from_bottom);

    Variables::helpers().ErrorModalWinOpen = true;
    if (Variables::state().MainWindow_launched)
        main_window().clear_LoadMovie_file_exists();
}

void ErrorWindow::Window_Close()
{
    Timer1.SetMode(fw::TimerMode::Off);
    FocusTimer.SetMode(fw::TimerMode::Off);
    if (Variables::application_host().crashing())
        return;
    WindowManager::state().ErrorWindow_open = false;
    if (ChangeIndexOnClose)
        model::sidebar().setListIndex(0);
    Variables::helpers().ErrorModalWinOpen = false;
}

bool ErrorWindow::Event_CancelClose()
{
    for (fw::PushButton* button : { OKButton, UpgradeButton }) {
        if (button->Cancel() && button->Visible()) {
            button->Push();
            break;
        }
    }
    return true;
}

void ErrorWindow::OKButton_Action()
{
    const fw::PushButton& ok = *OKButton;
    if (caption_is(ok, { "Find Videos", "Find Videos..." })) {
        SetOpacity(1);
        if (CheckBox1->Value()) {
            prefs_window().set_FindMoviesAfterClosingPrefs(true);
            prefs_window().show_libraries_pane();
        } else {
            imports().set_importing_as(3);
            main_window().find_files(true);
        }
        Close();
    } else if (caption_is(ok, { "Clean Up" })) {
        Hide();
        main_window().clean_up();
        Close();
    } else if (caption_is(ok, { "Update Library" })) {
        Hide();
        if (CheckBox1->Visible() && CheckBox1->Value()) {
            prefs_window().show_libraries_pane();
            prefs_window().set_FindMoviesAfterClosingPrefs(true);
            Close();
        } else if (main_window().MenuUpdateLibrary() || !is_closed()) {
            // A command that answers false without showing another message
            // leaves nothing to come back to: a hidden message would keep
            // blocking the main window's commands.
            Close();
        }
    } else if (caption_is(ok, { "Add to Library" })) {
        Hide();
        main_window().ImportNewMovie();
        Close();
    } else if (fw::text::equals_ci(InfoText1->Text(), "Minimum Version")
        || fw::text::equals_ci(InfoText1->Text(), "Upgrade QuickTime")) {
        // The start-up cannot go on.
        Variables::AppQuit();
    } else if (ErrorReturnFix >= 2) {
        Close();
    }
}

void ErrorWindow::UpgradeButton_Action()
{
    Hide();
    const fw::PushButton& second = *UpgradeButton;
    if (caption_is(second, { "Cancel" })) {
        imports().clear_finding_movies();
        if (caption_is(*OKButton, { "Find Videos", "Find Videos..." })) {
            // The first run's offer declined: the library only looks for
            // missing and duplicate files from now on.
            if (const auto& library = Variables::state().LibraryCurrent)
                library->update = library::watch_mode::dupe;
            Variables::SaveLibraryData();
            main_window().MenuShowSidebar();
        }
    } else if (caption_is(second, { "Edit Rules" })) {
        WindowManager::state().ErrorWindow_open = false;
        Variables::helpers().ErrorModalWinOpen = false;
        prefs_window().show_libraries_pane();
        prefs_window().edit_rules_of_library(Variables::state().LibraryIndex);
    } else {
        if (const std::string& page = Variables::dialogs().DownloadPage; !page.empty())
            fw::launch_services().ShowURL(page);
        if (fw::text::equals_ci(InfoText1->Text(), "Minimum Version"))
            Variables::AppQuit();
    }
    Close();
}

void ErrorWindow::CheckBox1_Action()
{
    const bool ticked = CheckBox1->Value();
    for (const std::string_view caption : { "Find File", "Find Files", "Find Videos" }) {
        const std::string plain(caption);
        if (caption_is(*OKButton, { plain, plain + "..." })) {
            OKButton->SetCaption(ticked ? plain + "..." : plain);
            return;
        }
    }
}

void ErrorWindow::Timer1_Action()
{
    ++ErrorReturnFix;
    if (ErrorReturnFix >= 3)
        Timer1.SetMode(fw::TimerMode::Off);
}

void ErrorWindow::FocusTimer_Action()
{
    FocusTimer.SetPeriod(3000);
    SetFocus();
}

}
