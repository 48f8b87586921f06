#include "ui/main/MainWindow.h"

#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/runtime/Thread.h"
#include "framework/runtime/Timer.h"
#include "framework/time/Clock.h"
#include "model/ListBoxHeading.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarServices.h"
#include "ui/artwork/Artwork.h"
#include "ui/artwork/PictureInitializer.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/main/browser/BrowserPaint.h"
#include "ui/main/browser/BrowserPaintValues.h"
#include "ui/main/browser/FinishingLayers.h"
#include "ui/main/browser/GalleryStep.h"
#include "ui/main/browser/ListViewStep.h"
#include "ui/main/browser/ThumbnailGridStep.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "util/TextFitting.h"

#include <cmath>

namespace movarn::ui {

namespace {

// Draws the five dots of the connecting animation from x, 17 pixels apart,
// the step's dot large (none at step 0).
void draw_loading_dots(fw::Graphics& g, std::int32_t step, int x, int y)
{
    for (int i = 1; i <= 5; ++i) {
        fw::yield();
        g.DrawPicture(i == step ? artwork::NewBigDot() : artwork::NewSmallDot(), x + (i - 1) * 17, y);
    }
}

}

void MainWindow::MainCanvas_Paint(fw::Graphics& g)
{
    UpdateMainCanvas2(g, false);
}

void MainWindow::LoadingTimer_Action()
{
    const auto& model = Variables::state();
    state.browser.LoadAnim = next_loading_step(state.browser.LoadAnim, model.ViewType == 1);
    control_as<UpdateCanvas>("MainCanvas").poll();

    const std::int32_t selected = model::sidebar().listIndex();
    const bool connecting = selected >= 0 && static_cast<std::size_t>(selected) < model.MovieData.size()
        && row_is_connecting(*model.MovieData[static_cast<std::size_t>(selected)]);
    if (!connecting)
        member_as<fw::Timer>("LoadingTimer").SetMode(fw::TimerMode::Off);
}

void MainWindow::UpdateMainCanvas2(fw::Graphics& g, bool singleColumn)
{
    const auto& model = Variables::state();
    const auto& canvas = control_as<fw::Control>("MainCanvas");
    const auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    const int width = canvas.Width();
    const int height = canvas.Height();
    const bool list = model.ViewType == 1;
    const bool gallery = model.ViewType == 2;

    // FIXME: later: with the focus in the browser the Quick Look panel fades unless a view step zooms it.
    BrowserPaintValues values;
    values.single_column = singleColumn && list;
    values.thumbnail_height = state.browser.ThumbnailSize * screenRatio;
    values.thumbnail_height_rounded = static_cast<std::int32_t>(std::round(values.thumbnail_height));

    g.SetForeColor(BackgroundColor);
    g.FillRect(0, 0, width, height);
    values.vertical_scroll = vertical.Value();
    values.horizontal_scroll = list ? control_as<NewScrollBar>("ScrollBar4").Value() : 0;

    if (list || gallery) {
        g.SetUseOldRenderer(true);
        const std::int32_t band = list ? state.browser.RowHeight : GetPicture_gallery_offset(-1);
        g.SetForeColor(ListBackgroundColor);
        g.FillRect(0, 0, width, height);
        const BandRows bands = band_rows(values.vertical_scroll, vertical.Height(), band);
        g.SetForeColor(BandColor);
        for (std::int32_t i = bands.first; i <= bands.last; ++i) {
            fw::yield();
            if (i % 2 == 0)
                g.FillRect(0, i * band - values.vertical_scroll, width, band);
        }
        if (list) {
            const auto& assets = Variables::start_assets();
            const std::int32_t dragged = assets.DragHeadingOpen ? assets.DragOffsetY - 1 : -1;
            if (values.single_column) {
                values.columns = single_column_range(assets.DragOffsetY - 1);
            } else {
                values.columns = list_column_range(
                    state.list_view.ListBoxHeadings, values.horizontal_scroll, width, dragged);
            }
            g.SetForeColor(ColumnSeparatorColor);
            for (std::int32_t x : values.columns.separators) {
                fw::yield();
                g.DrawLine(x, 0, x, g.Height());
            }
        }
        g.SetForeColor(fw::Color {});
        g.SetUseOldRenderer(false);
    }

    // Nothing selected in the sidebar, or a position outside its rows: the
    // background alone.
    const auto holder = holding_row(model.MovieData, model::sidebar().listIndex());
    if (!holder)
        return;
    const auto& selected_row = *model.MovieData[static_cast<std::size_t>(model::sidebar().listIndex())];
    if (row_is_connecting(selected_row)) {
        draw_connecting(g, width, height);
        return;
    }

    g.SetUseOldRenderer(true);
    values.mouse = held_mouse_point({ MouseX(), MouseY() },
        { canvas.Left(), canvas.Top(), width, height }, vertical.Value(), vertical.Maximum());
    values.holder = *holder;
    values.shown_videos = &model.MovieData[static_cast<std::size_t>(holder->row)]->itemMovs;
    values.rating_offset = GetPicture_thumbnail_offset();
    values.selection_colour = GetListColor();

    if (!state.search.SearchNames.empty()) {
        switch (model.ViewType) {
        case 0:
            thumbnail_grid_step().paint(g, values);
            break;
        case 1:
            list_view_step().paint(g, values);
            break;
        case 2:
            gallery_step().paint(g, values);
            break;
        default:
            break;
        }
    }
    finishing_layers().paint(g, values);
}

void MainWindow::draw_connecting(fw::Graphics& g, int width, int height)
{
    g.SetUseOldRenderer(false);
    const std::int32_t step = state.browser.LoadAnim;
    switch (Variables::state().ViewType) {
    case 0: {
        Picture_initializer::initialize_IconPic64();
        const fw::Picture icon = artwork::IconPic64();
        const int pw = icon.Width();
        const int ph = icon.Height();
        g.DrawPicture(icon, static_cast<int>(width / 2.0 - pw / 2.0), static_cast<int>(height / 2.0 - ph / 2.0 - 10));
        draw_loading_dots(g, step, static_cast<int>(width / 2.0 - 42), static_cast<int>(height / 2.0 + ph / 2.0 - 4));
        break;
    }
    case 1: {
        g.SetForeColor(WindowActivated() ? fw::grey(100) : fw::grey(150));
        if (state.browser.LoadAnim > 3)
            state.browser.LoadAnim = 3;
        std::string text = "Connecting";
        for (std::int32_t i = 0; i < state.browser.LoadAnim; ++i) {
            fw::yield();
            text += '.';
        }
        g.SetTextSize(11);
        const auto& headings = state.list_view.ListBoxHeadings;
        const int first_width = headings.empty() ? 0 : headings.front().width;
        const int size = static_cast<int>(g.TextSize());
        g.DrawString(Variables::TruncateString(text, first_width - 10, size, g.Bold()),
            5 - control_as<NewScrollBar>("ScrollBar4").Value(), 14);
        break;
    }
    case 2: {
        const int cx = static_cast<int>(width / 2.0 - 42.5);
        fw::Picture icon = fw::NewPicture(32, 32, 32);
        icon.Graphics().DrawPicture(artwork::IconPic32(), 0, 0);
        icon.Mask().Graphics().DrawPicture(artwork::IconMask32(), 0, 0);
        const double row = GetPicture_gallery_offset(-1);
        g.DrawPicture(icon, cx - 22, static_cast<int>(row + row / 2 - 18));
        draw_loading_dots(g, step, cx + 18, static_cast<int>(row + row / 2 - 8));
        break;
    }
    default:
        break;
    }

    const double now = fw::Microseconds() / 1'000'000.0;
    if (now - state.browser.LastInfoUpdate > 1.0) {
        state.browser.LastInfoUpdate = now;
        UpdateInfoText1();
    }
}

}
