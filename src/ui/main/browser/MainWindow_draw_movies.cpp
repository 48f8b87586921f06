#include "ui/main/MainWindow.h"

#include "framework/gui/Canvas.h"
#include "framework/gui/Graphics.h"
#include "framework/gui/Picture.h"
#include "framework/base/Saturate.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarServices.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/main/layout/MainLayoutServices.h"
#include "ui/toolkit/canvases/UpdateCanvas.h"
#include "ui/toolkit/controls/GraySlider.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/toolkit/fields/FocusEditField.h"
#include "ui/toolkit/menus/CarbonMenuBar.h"
#include "ui/toolkit/menus/CarbonMenuItem.h"
#include "ui/toolkit/windows/WindowManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace movarn::ui {

namespace {

void show_item(const std::shared_ptr<CarbonMenuItem>& item, bool visible)
{
    if (item)
        item->Setvisible(visible);
}

}

std::int32_t MainWindow::GetPicture_thumbnail_offset() const
{
    return Variables::state().ShowRating ? 22 : 2;
}

std::int32_t MainWindow::GetPicture_gallery_header_offset() const
{
    const auto& model = Variables::state();
    const bool names_or_rating = model.ShowNames || model.ShowRating;
    if (names_or_rating)
        return model.ShowFilePaths ? 36 : 20;
    return model.ShowFilePaths ? 21 : 2;
}

std::int32_t MainWindow::GetPicture_gallery_offset(std::int32_t width) const
{
    const double w = width == -1 ? state.browser.ThumbnailSize : width;
    return fw::saturating_cast<std::int32_t>(w * screenRatio + 21 + GetPicture_gallery_header_offset());
}

void MainWindow::DrawMovies()
{
    auto& browser = state.browser;
    const auto& model = Variables::state();
    auto& slider = control_as<GraySlider>("MainSlider");
    auto& vertical = control_as<NewScrollBar>("ScrollBar1");
    auto& help_tag = control_as<fw::Control>("HelpTagRect");
    const auto videos = static_cast<std::int32_t>(state.search.SearchNames.size());

    browser.CanUpdate = false;
    const std::int32_t old_size = browser.ThumbnailSize;
    browser.ThumbnailSize = slider.getValue();

    double content_height = 0;
    switch (model.ViewType) {
    case 0: {
        const ThumbnailGrid grid = thumbnail_grid(
            browser.MainCanvas_content_width, slider.getValue(), slider.getMaximum(), browser.ThumbnailResizeRatio);
        browser.NumMoviesX = grid.columns;
        if (grid.stretched) {
            browser.ThumbnailSize = grid.thumbnail_size;
            if (browser.ScaleScroll == "nothing!")
                browser.ScaleScroll = "yes";
        }
        if (browser.ThumbnailSize != old_size)
            layout_services().ClearDrawPictures();
        content_height = thumbnail_grid_height(videos, grid, GetPicture_thumbnail_offset());
        help_tag.SetWidth(browser.ThumbnailSize);
        help_tag.SetHeight(static_cast<int>(browser.ThumbnailSize * screenRatio));
        break;
    }
    case 1:
        content_height = videos * browser.RowHeight + control_as<fw::Control>("Scroller4").Height() + 3;
        break;
    case 2: {
        const std::int32_t row = GetPicture_gallery_offset(-1);
        content_height = double(videos) * row;
        help_tag.SetWidth(control_as<fw::Control>("MainCanvas").Width());
        help_tag.SetHeight(row);
        break;
    }
    default:
        break;
    }

    const double range = std::max(0.0, content_height - vertical.Height());
    const double kept = vertical.Maximum() == 0 ? 0.0 : double(vertical.Value()) * range / vertical.Maximum();
    vertical.set_maximum(fw::saturating_cast<std::int32_t>(range));

    const std::string& action = browser.ScaleScroll;
    if (action == "yes" || action == "switch views!") {
        if (range < kept)
            vertical.set_value(fw::saturating_cast<std::int32_t>(range));
        else if (kept < 0)
            vertical.set_value(0);
        else
            vertical.set_value(fw::saturating_cast<std::int32_t>(kept));
    } else if (action == "change" || action == "switch views! and change!") {
        const std::int32_t shown = model::sidebar().listIndex();
        if (shown >= 0 && static_cast<std::size_t>(shown) < model.MovieData.size()) {
            const auto& row = *model.MovieData[static_cast<std::size_t>(shown)];
            vertical.set_value(row.scrollPosition);
            control_as<NewScrollBar>("ScrollBar4").set_value(row.scrollPositionX);
        }
    } else if (action == "scroll movie") {
        TestScrollMovie(false);
    } else if (action != "nothing!") {
        if (vertical.Maximum() < vertical.Value())
            vertical.set_value(vertical.Maximum());
        else if (vertical.Value() < 0)
            vertical.set_value(0);
    }

    browser.CanUpdate = true;
    if (action == "new import")
        TestScrollMovie(false);

    // The chrome follows every change of view, also one that scrolls to
    // the selected video instead.
    const bool view_changed = browser.OldViewType != -1 && browser.OldViewType != model.ViewType;
    if (action == "switch views!" || action == "switch views! and change!" || view_changed)
        switch_browser_chrome();
    else
        poll_and_return_focus();

    browser.CanUpdate = true;
    browser.OldViewType = -1;
    browser.ScaleScroll = "nothing!";
}

void MainWindow::switch_browser_chrome()
{
    auto& browser = state.browser;
    const std::int32_t view = Variables::state().ViewType;
    auto& header = control_as<UpdateCanvas>("HeaderCanvas");
    auto& back_rect = control_as<fw::Control>("BackRect");
    const bool player_shown = control_as<fw::Control>("BackButton").Visible();
    CarbonMenuBar& bar = carbon_menu_bar();

    if (view == 1 && browser.OldViewType != 1) {
        header.SetVisible(!player_shown);
        header.update();
        if (!player_shown)
            back_rect.SetTop(back_rect.Top() + 16);
        control_as<fw::Control>("MainSlider").SetVisible(false);
        if (!player_shown)
            control_as<fw::Control>("SmallCanvas").SetVisible(false);
        browser.CanUpdate = false;
        ResizeWindow(false);
        browser.CanUpdate = true;
        show_item(bar.ViewShowNames, false);
    } else if (view != 1 && (browser.OldViewType == 1 || browser.OldViewType == -1)) {
        header.SetVisible(false);
        header.update();
        if (!player_shown) {
            back_rect.SetTop(back_rect.Top() - 16);
            control_as<fw::Control>("MainSlider").SetVisible(true);
        }
        control_as<fw::Control>("SmallCanvas").SetVisible(true);
        UpdateBigSmallCanvas();
        browser.CanUpdate = false;
        ResizeWindow(false);
        browser.CanUpdate = true;
        show_item(bar.ViewShowNames, true);
    }
    // The re-layout gives the canvas its new size; a size change alone
    // repaints nothing here, so the canvas is asked in every case.
    control_as<UpdateCanvas>("MainCanvas").poll();
    show_item(bar.ViewShowTimes, view != 2);
    show_item(bar.ViewShowNotes, view == 2);
    show_item(bar.ViewShowKeywords, view == 1 || view == 2);
    show_item(bar.ViewShowDates, view == 1);
    show_item(bar.ViewShowLastPlayed, view == 1);
}

void MainWindow::poll_and_return_focus()
{
    control_as<UpdateCanvas>("MainCanvas").poll();
    if (state.activity.FocusOn != 0 || !state.activity.WindowActivated)
        return;
    for (std::string_view name : { "SearchField", "OnlineField", "PasswordField" }) {
        if (control_as<FocusEditField>(name).hasFocus)
            return;
    }
    if (control_as<FocusCanvas>("UnifiedMiddleOverlay").hasFocus || WindowManager::state().RenameWindow_open
        || NameField2().hasFocus)
        return;
    control_as<fw::Control>("ListBox1").SetFocus();
}

void MainWindow::UpdateBigSmallCanvas()
{
    auto& small = control_as<fw::Canvas>("SmallCanvas");
    const fw::Color colour = state.activity.WindowActivated ? fw::grey(50) : fw::grey(140);
    if (!small.Visible())
        return;
    fw::Picture& icon = control_as<fw::Control>("BackButton").Visible() ? state.pictures.music_note_image
                                                                          : state.pictures.SmallerPicIcon;
    if (icon.is_nil())
        return;
    icon.Graphics().SetForeColor(colour);
    icon.Graphics().FillRect(0, 0, icon.Width(), icon.Height());
    small.SetBackdrop(icon);
}

}
