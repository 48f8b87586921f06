#include "ui/main/MainWindow.h"

#include "framework/runtime/Timer.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/NewScroller.h"
#include "ui/toolkit/fields/InfoTexts.h"
#include "ui/toolkit/fields/SearchBarClass.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "util/TextHelpers.h"

#include <array>
#include <exception>

// Switching the whole window to the row chosen in the sidebar: the browser
// drops what cannot carry over, the notice bar of the row's kind shows, the
// row's view settings become the window's and the browser draws once.

namespace movarn::ui {

namespace {

// Holds the browser canvas's redraws while the window switches over, and
// lets them go on every way out, so that a step that fails never leaves the
// browser frozen. The release repaints once when a redraw was asked for
// meanwhile; a failing step only lets go.
class RedrawHold {
public:
    explicit RedrawHold(MainWindow& window)
        : m_window(window)
        , m_errors(std::uncaught_exceptions())
    {
        ++m_window.state.browser.MainCanvas_can_update;
    }
    ~RedrawHold()
    {
        if (m_held && std::uncaught_exceptions() > m_errors) {
            --m_window.state.browser.MainCanvas_can_update;
            m_held = false;
        }
        release();
    }
    RedrawHold(const RedrawHold&) = delete;
    RedrawHold& operator=(const RedrawHold&) = delete;

    void release()
    {
        if (m_held) {
            m_held = false;
            m_window.release_browser_redraw();
        }
    }

private:
    MainWindow& m_window;
    int m_errors;
    bool m_held { true };
};

bool is_remote(std::int32_t row)
{
    const auto& rows = Variables::state().MovieData;
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() && rows[static_cast<std::size_t>(row)]->rendezvous;
}

// The notice bars in the order they are shown or hidden, each with whether
// the chosen row is of its kind.
std::array<std::pair<const char*, bool>, 5> notice_bars(std::int32_t chosen)
{
    const Variables::State& globals = Variables::state();
    const auto& row = globals.MovieData[static_cast<std::size_t>(chosen)];
    const auto last = static_cast<std::int32_t>(globals.MovieData.size()) - 1;
    return { {
        { "SharingBar", chosen == Variables::getNumberOfDefaultPlaylists() },
        { "TrashBar", chosen == last },
        { "DuplicatesBar", row == globals.DuplicatesFolder },
        { "MissingBar", row == globals.MissingFolder },
        { "UnsupportedBar", row == globals.UnsupportedFolder },
    } };
}

}

void MainWindow::ListBox1_Change()
{
    auto& list = control_as<MainSidebar>("ListBox1");
    Variables::State& globals = Variables::state();
    Variables::StartAssets& assets = Variables::start_assets();
    const std::int32_t chosen = list.listIndex();
    auto& rows = globals.MovieData;
    const auto last = static_cast<std::int32_t>(rows.size()) - 1;
    // A choice that names no row changes nothing.
    if (chosen < 0 || chosen > last || !rows[static_cast<std::size_t>(chosen)] || assets.DraggedPlaylist) {
        list.update();
        return;
    }

    const std::int32_t previous = list.getLastIndex();
    if (previous >= 0 && previous <= last) {
        SaveViewSettings(*rows[static_cast<std::size_t>(previous)]);
        if (is_remote(chosen) || is_remote(previous) || chosen == last || previous == last) {
            globals.WatchMovies.clear();
            globals.SelectedMovies.clear();
            state.search.SearchNames.clear();
        }
    }

    auto& knob = control_as<NewScroller>("Scroller1");
    knob.inverted = true;
    control_as<NewScroller>("Scroller4").inverted = knob.inverted;
    assets.BackgroundColor = fw::Color { 50, 50, 50 };
    ListBox1_scroll_to_selection();
    state.browser.ScaleScroll = state.browser.CanUpdate ? "change" : "nothing!";
    sidebar_later().CancelEditingTimer();
    const bool player_shown = control_as<AquaButton>("BackButton").Visible();
    if (!player_shown || SharingStuff::state().SharedMovieObject)
        globals.SelectedMovies.clear();

    RedrawHold hold(*this);
    const model::MovieDatabase* imports = globals.ImportsFolder.get();
    control_as<SearchBarClass>("SearchBar")
        .set_save_button_visibility(
            Variables::can_use_playlist_for_smart_playlist(chosen) || (imports && chosen < imports->index()));
    for (const auto& [name, wanted] : notice_bars(chosen)) {
        auto& bar = control_as<GrayBar>(name);
        if (bar.Visible() == wanted)
            continue;
        bar.set_visibility(wanted);
        if (bar.Visible())
            bar.update();
        ResizeBackRect(false);
    }
    UpdateMainCanvas_move();

    ChangeView(ApplyViewSettings(chosen, previous), true);
    control_as<UpdateCanvas>("HeaderCanvas").update();
    hold.release();
    control_as<UpdateCanvas>("MainCanvas").poll();

    if (const Item& item = carbon_menu_bar().FileTrashOrPutBack)
        item->Settext(Variables::localize(chosen == last ? "Put Back" : "Move to Trash"));
    if (rows[static_cast<std::size_t>(chosen)]->rendezvous)
        OpenSharedPlaylist(chosen);
    else
        member_as<fw::Timer>("LoadingTimer").SetMode(fw::TimerMode::Off);
    if (auto& add = control_as<fw::Control>("AddCanvas"); add.Enabled()) {
        add.SetHelpTag(Variables::localize("Add to Library"));
        control_as<fw::Control>("UpdateLibraryCanvas").SetHelpTag(Variables::localize("Update Library"));
    }
    list.update();
}

void MainWindow::OpenSharedPlaylist(std::int32_t /*row*/)
{
    // FIXME: later: the version checks and the request to the peer that
    // shares the playlist.
    state.browser.LoadAnim = 0;
    member_as<fw::Timer>("LoadingTimer").SetMode(fw::TimerMode::Multiple);
}

}
