#include "ui/toolkit/windows/WindowManager.h"

#include "framework/base/ProgramContext.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Window.h"
#include "model/ModelState.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/HelperState.h"
#include "util/TextHelpers.h"

#include <utility>

namespace movarn::WindowManager {

namespace {

constexpr Managed hidden_before_crash_report[] = {
    Managed::ErrorWindow,
    Managed::BadRuleWindow,
    Managed::SmartWindow,
    Managed::SoftwareUpdateWindow,
    Managed::FileErrorWindow,
    Managed::SwitchToLibraryWindow,
    Managed::ChooseLibraryWindow,
    Managed::CurrentlySharingMoviesWindow,
    Managed::CopyLibraryWindow,
    Managed::ImportWindow,
    Managed::AddWebMovieWindow,
    Managed::PasswordWindow,
    Managed::DeleteLibraryWindow,
    Managed::ExportWindow,
    Managed::PrivatePopout,
};

constexpr Managed menu_bar_followers[] = {
    Managed::MainWindow,
    Managed::AboutWindow,
    Managed::ErrorWindow,
    Managed::CopyLibraryWindow,
    Managed::DeleteLibraryWindow,
    Managed::PrefsWindow,
    Managed::PrivatePopout,
    Managed::FileErrorWindow,
    Managed::SoftwareUpdateWindow,
    Managed::SmartWindow,
    Managed::BadRuleWindow,
    Managed::DragWindow,
    Managed::CurrentlySharingMoviesWindow,
    Managed::SwitchToLibraryWindow,
    Managed::ChooseLibraryWindow,
};

const Registration& registration(Managed kind)
{
    return state().windows[static_cast<std::size_t>(kind)];
}

bool is_open(Managed kind)
{
    const Registration& entry = registration(kind);
    if (entry.is_open)
        return entry.is_open();
    const State& flags = state();
    switch (kind) {
    case Managed::MainWindow: return Variables::state().MainWinOpen;
    case Managed::PrefsWindow: return Variables::helpers().PrefsWinOpen;
    case Managed::AboutWindow: return flags.AboutWindow_open;
    case Managed::ErrorWindow: return flags.ErrorWindow_open;
    case Managed::BadRuleWindow: return flags.BadRuleWindow_open;
    case Managed::SmartWindow: return flags.SmartWindow_open;
    case Managed::SoftwareUpdateWindow: return flags.SoftwareUpdateWindow_open;
    case Managed::FileErrorWindow: return flags.FileErrorWindow_open;
    case Managed::SwitchToLibraryWindow: return flags.SwitchToLibraryWindow_open;
    case Managed::ChooseLibraryWindow: return flags.ChooseLibraryWindow_open;
    case Managed::CurrentlySharingMoviesWindow: return flags.CurrentlySharingMoviesWindow_open;
    case Managed::CopyLibraryWindow: return flags.CopyLibraryWindow_open;
    case Managed::ImportWindow: return flags.ImportWindow_open;
    case Managed::AddWebMovieWindow: return flags.AddWebMovieWindow_open;
    case Managed::PasswordWindow: return flags.PasswordWindow_open;
    case Managed::DeleteLibraryWindow: return flags.DeleteLibraryWindow_open;
    case Managed::ExportWindow: return flags.ExportWindow_open;
    case Managed::DragWindow: return flags.DragWindow_open;
    case Managed::PrivatePopout:
    case Managed::Count: return false;
    }
    return false;
}

void hide(Managed kind)
{
    if (fw::Window* window = open_window(kind))
        window->Hide();
}

void set_menu_bars(bool shown)
{
    for (const Managed kind : menu_bar_followers) {
        const Registration& entry = registration(kind);
        if (is_open(kind) && entry.set_menu_bar_shown && open_window(kind))
            entry.set_menu_bar_shown(shown);
    }
    state().MenuBarShown = shown;
}

}

State& state()
{
    return fw::program_context().state<State>();
}

void register_window(Managed kind, Registration registration)
{
    state().windows[static_cast<std::size_t>(kind)] = std::move(registration);
}

fw::Window* open_window(Managed kind)
{
    const Registration& entry = registration(kind);
    return entry.instance ? entry.instance() : nullptr;
}

void set_initial_menu_state()
{
    ui::CarbonMenuBar& bar = ui::carbon_menu_bar();
    bar.initialize();
    for (const ui::Item& item : { bar.ViewasThumbnails, bar.ArrangeMoviesManually, bar.ViewShowNames,
             bar.ViewShowTimes, bar.ViewShowRatings }) {
        item->Setchecked(true);
    }
    for (const ui::Item& item : { bar.ViewShowAlbums, bar.ViewShowAuthors, bar.ViewShowGenres, bar.ViewShowFileSizes,
             bar.ViewShowNotes, bar.ViewShowPlayCounts, bar.ViewShowExtendedInfo, bar.ViewShowFilePaths,
             bar.ViewShowImportDates, bar.ViewShowKeywords, bar.ViewShowLastPlayed }) {
        item->Setvisible(false);
    }
    for (const ui::Item& item : { bar.MovieSizeMaximum, bar.PlayingSpeedNormal, bar.LibraryMainLibrary })
        item->Setchecked(true);
    bar.ControlsPlay->SetkeyboardShortcut("(" + Variables::localize("space") + ")");
    bar.MoviePlayMovie->SetkeyboardShortcut("(" + Variables::localize("return") + ")");
}

void CloseAllOpenWindows()
{
    for (const Managed kind : hidden_before_crash_report) {
        if (is_open(kind))
            hide(kind);
    }
    // The main window goes whatever its state, even while it opens.
    hide(Managed::MainWindow);
    if (is_open(Managed::PrefsWindow))
        hide(Managed::PrefsWindow);
}

void ShowMenuBar()
{
    set_menu_bars(true);
}

void HideMenuBar()
{
    set_menu_bars(false);
}

int screen_for_window(const fw::Window& window)
{
    const auto screens = fw::desktop().screens();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const fw::ScreenInfo& screen = screens[i];
        const bool across = screen.Left <= window.Left() + window.Width() && window.Left() <= screen.Left + screen.Width;
        const bool down = screen.Top <= window.Top() + window.Height() && window.Top() <= screen.Top + screen.Height;
        if (across && down)
            return static_cast<int>(i);
    }
    return -1;
}

void FloatOnTop()
{
}

void OpenSecondaryWindow(fw::Window& window, fw::Window* parent)
{
    if (!parent && Variables::state().MainWinOpen)
        parent = open_window(Managed::MainWindow);
    if (!parent)
        return;
    // Every open window's menu bar follows MenuBarShown, the parent's too.
    for (const Registration& entry : state().windows) {
        if (entry.instance && entry.set_menu_bar_shown && entry.instance() == &window)
            entry.set_menu_bar_shown(state().MenuBarShown);
    }
    window.SetParentWindow(parent);
}

}
