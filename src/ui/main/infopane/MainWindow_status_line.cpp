#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "ui/main/infopane/PlaylistTotals.h"
#include "ui/main/infopane/StatusLine.h"
#include "ui/main/sidebar/MainSidebar.h"
#include "ui/toolkit/canvases/FixedCanvas.h"

namespace movarn::ui {

// The status line under the browser.

void MainWindow::UpdateInfoText1()
{
    status_line::Inputs inputs;
    const std::int32_t index = model::sidebar().listIndex();
    const auto& rows = Variables::state().MovieData;
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size() && rows[static_cast<std::size_t>(index)]) {
        const model::MovieDatabase& row = *rows[static_cast<std::size_t>(index)];
        inputs.loading = row.rendezvous && !row.rendezvous->loaded_movies;
        inputs.received = row.itemNums.size();
        inputs.announced = row.sharedSize > 0 ? static_cast<std::size_t>(row.sharedSize) : 0;
        // FIXME: later: the info pane's row and selection information set
        // these two before they call here; until it does, the line counts
        // the shown row.
        const std::int32_t holder = Variables::GetCorrectIndex(index);
        const bool has_holder = holder >= 0 && static_cast<std::size_t>(holder) < rows.size();
        const PlaylistTotals totals
            = playlist_totals(row, has_holder ? rows[static_cast<std::size_t>(holder)].get() : nullptr);
        state.info_pane.PlaylistSize = totals.size_text;
        state.info_pane.PlaylistLength = totals.length;
    }
    inputs.search = state.search.CurrentSearch;
    inputs.found = state.search.SearchNames.size();
    inputs.playlist_size = state.info_pane.PlaylistSize;
    inputs.playlist_length = state.info_pane.PlaylistLength;
    state.info_pane.InfoText1Text = status_line::compose(inputs);

    auto& canvas = control_as<FixedCanvas>("InfoText1");
    if (canvas.Visible())
        canvas.Invalidate();

    // The popup spans the row's name and its triangles glyph, and the
    // disclosure triangle when the strip shows one.
    fw::Picture scratch(1, 1);
    fw::Graphics& measure = scratch.Graphics();
    measure.SetTextSize(11);
    const std::string name = model::sidebar().listIndex() >= 0 ? control_as<MainSidebar>("ListBox1").text() : std::string();
    const int width = fw::saturating_cast<int>(measure.StringWidth(name)) + 41 + (popup_shows_triangle() ? 13 : 0);
    control_as<fw::Control>("SidebarPopupFocus").SetWidth(width);
}

bool MainWindow::CanUpdateInfoText1() const { return status_line::shows_count(state.info_pane.InfoText1Text); }

}
