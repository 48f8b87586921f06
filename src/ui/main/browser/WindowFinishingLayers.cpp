#include "ui/main/browser/WindowFinishingLayers.h"

#include "framework/gui/Control.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Thread.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "model/SidebarServices.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/MainWindow.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/CachedPictureRelease.h"

namespace movarn::ui {

namespace {

constexpr fw::Color kDraggedColumnSlot { 40, 40, 40 };

// The sidebar's selected row; none when nothing is selected.
const model::MovieDatabase* selected_row()
{
    const auto& rows = Variables::state().MovieData;
    const std::int32_t row = model::sidebar().listIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(row)].get();
}

}

void WindowFinishingLayers::paint(fw::Graphics& g, BrowserPaintValues& values)
{
    const auto& model = Variables::state();
    const auto& shown = m_window.state.search.SearchNames;

    const model::MovieDatabase* row = selected_row();
    if (model.ViewType == 0 && row && !row->rendezvous && shown.empty()) {
        g.SetUseOldRenderer(true);
        const auto& canvas = m_window.control_as<fw::Control>("MainCanvas");
        const fw::Picture empty = artwork::EmptyLibraryImage();
        g.DrawPicture(empty, static_cast<int>((canvas.Width() - empty.Width()) / 2.0),
            static_cast<int>((canvas.Height() - empty.Height()) / 2.0));
    }

    const auto& assets = Variables::start_assets();
    if (model.ViewType == 1 && assets.DragHeadingOpen) {
        const auto& headings = m_window.state.list_view.ListBoxHeadings;
        std::int32_t x = values.columns.left;
        for (std::int32_t c = values.columns.first; c <= values.columns.last; ++c) {
            fw::yield();
            if (c < 0 || static_cast<std::size_t>(c) >= headings.size())
                break;
            const model::ListBoxHeading& heading = headings[static_cast<std::size_t>(c)];
            if (!heading.visible)
                continue;
            if (assets.DragOffsetY == c + 1) {
                g.SetForeColor(kDraggedColumnSlot);
                g.FillRect(x, 0, heading.width, g.Height());
                break;
            }
            x += heading.width;
        }
    }

    // Only around positions a view step reports as painted.
    if (values.rebuilt && values.first_painted <= values.last_painted) {
        const std::int32_t holder = Variables::GetCorrectIndex();
        if (holder >= 0 && static_cast<std::size_t>(holder) < model.MovieData.size())
            release_far_pictures(model.MovieData[static_cast<std::size_t>(holder)]->itemMovs, shown,
                values.first_painted, values.last_painted, model.ViewType == 1);
    }
}

}
