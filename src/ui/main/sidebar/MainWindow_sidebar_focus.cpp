#include "ui/main/MainWindow.h"

#include "ui/main/sidebar/MainSidebar.h"
#include "ui/main/sidebar/SidebarLaterServices.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/TextHelpers.h"

#include <array>
#include <string_view>
#include <utility>

// The sidebar list as a whole: scrolling its selected row into view, and
// what the window does when the list takes the keyboard focus.

namespace movarn::ui {

void MainWindow::ListBox1_scroll_to_selection()
{
    auto& bar = control_as<NewScrollBar>("ScrollBar2");
    const auto& list = control_as<MainSidebar>("ListBox1");
    // All rows fit, or no row is selected: nothing to bring into view.
    if (!bar.Visible() || list.listIndex() < 0)
        return;
    std::int32_t offset = 0;
    const std::int32_t position = list.getVisibleIndex(list.listIndex(), offset);
    const std::int32_t row_height = list.defaultRowHeight();
    const std::int32_t top = position * row_height + offset;
    const std::int32_t bottom = top + row_height;
    if (top < list.scrollPosition())
        bar.set_value(top);
    else if (bottom - list.scrollPosition() > list.Height())
        bar.set_value(bottom - list.Height());
}

void MainWindow::ListBox1_focused()
{
    if (state.overlay.OverlayOpacity > 0) {
        // The overlay panel keeps the keys: its first shown entry, else
        // the panel itself when it shows.
        constexpr std::array<std::pair<std::string_view, int>, 4> takers { { { "OnlineField", -1 },
            { "PasswordField", -1 }, { "RenameField", 0 }, { "UnifiedMiddleOverlay", -1 } } };
        for (const auto& [name, index] : takers) {
            auto& control = control_as<fw::Control>(name, index);
            if (control.Visible()) {
                control.SetFocus();
                return;
            }
        }
    }
    state.activity.FocusOn = 0;
    if (!state.activity.LoadingPart1) {
        if (control_as<fw::Control>("BackButton").Visible())
            sidebar_later().GoToList();
        auto& browser = control_as<UpdateCanvas>("MainCanvas");
        browser.Invalidate();
        browser.poll();
        control_as<MainSidebar>("ListBox1").update();
    }
    state.selection.LastKey = 0;
    state.selection.FastSearch.clear();
    sidebar_later().UpdateMovieListInfo();
    control_as<fw::Control>("AddCanvas").SetHelpTag(Variables::localize("Add to Library"));
    control_as<fw::Control>("UpdateLibraryCanvas").SetHelpTag(Variables::localize("Update Library"));
}

}
