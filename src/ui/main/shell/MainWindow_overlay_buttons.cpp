#include "ui/main/MainWindow.h"

#include "drawing/ReflectionPicture.h"
#include "framework/gui/EditField.h"
#include "framework/gui/StaticText.h"
#include "framework/runtime/Timer.h"
#include "model/MovieObject.h"
#include "ui/main/shell/OverlayTasks.h"
#include "ui/toolkit/controls/SmallCheckbox.h"
#include "ui/toolkit/controls/WhiteRoundButton.h"
#include "ui/toolkit/controls/iOSButton.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/fields/UnifiedTitle.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "util/ApplicationHost.h"

#include <string_view>

namespace movarn::ui {

// Opening the overlay panel for a task, and its two buttons: each acts on
// the first task whose mode flag is set. The panel closes when its task
// closes, or through SheetCloseTimer or HideOverlay.

namespace {

constexpr fw::Color highlight_blue { 104, 147, 192 };
constexpr fw::Color skip_preview_red { 234, 63, 38 };
constexpr fw::Color preview_blue { 82, 165, 206 };

}

void MainWindow::ShowOverlay(const std::string& cancel_caption, const std::string& ok_caption,
    const std::string& title, const std::string& message, bool highlight_ok)
{
    const WindowManager::State& modes = WindowManager::state();
    member_as<fw::Timer>("SelectForEditingTimer").SetMode(fw::TimerMode::Off);

    auto& cancel = control_as<iOSButton>("CanceliOSButton");
    auto& ok = control_as<iOSButton>("OKiOSButton");
    cancel.set_caption(cancel_caption);
    ok.set_caption(ok_caption);
    control_as<UnifiedTitle>("UnifiedTitle2").setText(title);
    state.overlay.InfoText3Text = message;
    SetAlternateTitle(title);
    if (const Item& item = carbon_menu_bar().WindowMovarn)
        item->Settext(title);

    auto blank = std::make_shared<model::MovieObject>();
    blank->is_rendezvous = true;
    state.overlay.OverlayMovie = blank;
    Variables::GenerateReflectionPic(fw::Picture());

    auto& overlay = state.overlay;
    overlay.OverlayFadingIn = true;
    overlay.OverlayStartOpacity = overlay.OverlayOpacity;
    overlay.OverlayStartTime = now_seconds();
    member_as<fw::Timer>("OverlayTimer").SetMode(fw::TimerMode::Multiple);

    for (std::string_view name : { "InfoScrollBar", "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4" })
        control_as<fw::Control>(name).SetTop(-10000);

    ok.set_backColor(highlight_ok ? highlight_blue : cancel.backColor());

    const bool online = modes.AddWebMovieWindow_open;
    for (std::string_view name : { "OnlinePanel", "OnlineText", "OnlineText1", "OnlineField" })
        control_as<fw::Control>(name).SetVisible(online);

    const bool password = modes.PasswordWindow_open || modes.RequirePasswordWindow_open;
    for (std::string_view name : { "PasswordPanel", "PasswordText", "PasswordField", "PasswordBox", "PasswordBoxText" })
        control_as<fw::Control>(name).SetVisible(password);
    auto& password_field = control_as<FocusEditField>("PasswordField");
    auto& remember = control_as<SmallCheckbox>("PasswordBox");
    if (modes.PasswordWindow_open) {
        control_as<fw::StaticText>("PasswordText").SetText("Enter the correct password to view this playlist:");
        control_as<fw::StaticText>("PasswordBoxText").SetText("remember password");
        remember.SetWidth(135);
        remember.set_value(true);
    } else {
        control_as<fw::StaticText>("PasswordText").SetText("Please enter a password for your shared videos:");
        control_as<fw::StaticText>("PasswordBoxText").SetText("show password");
        remember.SetWidth(108);
        remember.set_value(false);
        password_field.SetText("");
    }
    password_field.SetPassword(true);

    const bool rename = modes.RenameWindow_open;
    for (std::string_view name : { "RenamePanel", "RenameEqualsText", "RenameEqualsField", "RenameSeparator",
             "RenameFocusRing" })
        control_as<fw::Control>(name).SetVisible(rename);
    if (rename)
        ResizeRenamer();
}

bool MainWindow::clean_up_running() const
{
    return member_as<fw::Timer>("CleanUpTimer").Mode() == fw::TimerMode::Multiple;
}

void MainWindow::CanceliOSButton_Action()
{
    WindowManager::State& modes = WindowManager::state();
    OverlayTasks& tasks = overlay_tasks();
    if (modes.ImportWindow_open) {
        tasks.import_cancel();
    } else if (modes.ExportWindow_open) {
        tasks.export_cancel();
    } else if (modes.AddWebMovieWindow_open) {
        tasks.web_movie_cancel();
    } else if (modes.RequirePasswordWindow_open) {
        modes.RequirePasswordWindow_open = false;
        member_as<fw::Timer>("SheetCloseTimer").SetMode(fw::TimerMode::Multiple);
    } else if (modes.PasswordWindow_open) {
        tasks.password_cancel();
    } else if (clean_up_running()) {
        state.rename.CleanUpAction = -1;
    } else {
        member_as<fw::Timer>("SheetCloseTimer").SetMode(fw::TimerMode::Multiple);
    }
}

void MainWindow::OKiOSButton_Action()
{
    WindowManager::State& modes = WindowManager::state();
    OverlayTasks& tasks = overlay_tasks();
    if (modes.ImportWindow_open) {
        tasks.import_skip();
    } else if (modes.ExportWindow_open) {
        toggle_preview();
    } else if (modes.AddWebMovieWindow_open) {
        auto& field = control_as<FocusEditField>("OnlineField");
        tasks.web_movie_set_address(field.Text());
        field.SelectAll();
        if (tasks.web_movie_confirm_enabled())
            tasks.web_movie_confirm();
        else
            refuse_overlay_entry();
    } else if (modes.RequirePasswordWindow_open) {
        const std::string password = control_as<FocusEditField>("PasswordField").Text();
        if (password.empty()) {
            state.overlay.InfoText3Text = "Please enter a password";
            control_as<fw::Control>("InfoText3").Invalidate();
            refuse_overlay_entry();
            return;
        }
        state.sharing.RequirePassword2 = true;
        state.sharing.SharedPassword2 = password;
        start_update_changes();
        modes.RequirePasswordWindow_open = false;
        member_as<fw::Timer>("SheetCloseTimer").SetMode(fw::TimerMode::Multiple);
        control_as<WhiteRoundButton>("SharingOptionsButton").set_text("Remove password");
    } else if (modes.PasswordWindow_open) {
        auto& field = control_as<FocusEditField>("PasswordField");
        tasks.password_set(field.Text(), control_as<SmallCheckbox>("PasswordBox").value());
        field.SelectAll();
        if (tasks.password_confirm_enabled())
            tasks.password_confirm();
        else
            refuse_overlay_entry();
    } else if (clean_up_running()) {
        if (state.rename.CleanUpAction == 0)
            state.rename.CleanUpAction = 1;
    } else if (modes.RenameWindow_open) {
        BatchRenameVideos();
    }
}

// The conversion's OK button asks for a preview, then for skipping it, and
// keeps its right edge where it was while its caption changes its width.
void MainWindow::toggle_preview()
{
    OverlayTasks& tasks = overlay_tasks();
    if (!tasks.export_ButtonClicked().empty())
        return;
    auto& ok = control_as<iOSButton>("OKiOSButton");
    const int margin = Width() - (ok.Left() + ok.Width());
    if (ok.caption() == "Preview") {
        ok.set_caption("Skip Preview");
        ok.set_backColor(skip_preview_red);
        tasks.set_export_ButtonClicked("preview");
    } else {
        ok.set_caption("Preview");
        ok.set_backColor(preview_blue);
        tasks.set_export_ButtonClicked("skip");
    }
    ok.SetLeft(Width() - margin - ok.Width());
}

void MainWindow::refuse_overlay_entry()
{
    ShakeOverlay();
    Variables::application_host().Beep();
}

}
