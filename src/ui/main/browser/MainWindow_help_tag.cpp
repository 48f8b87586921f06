#include "ui/main/MainWindow.h"

#include "framework/base/Saturate.h"
#include "framework/runtime/bzTimer.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "ui/main/browser/BrowserLayout.h"
#include "ui/toolkit/controls/NewScrollBar.h"
#include "ui/main/browser/pictures/HolderVideo.h"

#include <cmath>
#include <optional>

// The hover tag of the thumbnail grid and the gallery while names are
// hidden: HelpTagRect is moved over the video under the mouse and carries
// that video's description as its tooltip.

namespace movarn::ui {

namespace {

constexpr int kHiddenHelpTagTop = -100000;

// Hides the tag's rectangle unless it is hidden already, so that a tag the
// desktop shows is not disturbed needlessly.
void hide(fw::Control& tag)
{
    if (tag.Visible())
        tag.SetVisible(false);
}

}

void MainWindow::UpdateHelpTag()
{
    auto& tag = control_as<fw::Control>("HelpTagRect");
    if (state.overlay.OverlayOpacity > 0) {
        hide(tag);
        return;
    }
    const auto& model = Variables::state();
    const auto& canvas = control_as<fw::Control>("MainCanvas");
    const auto& names = state.search.SearchNames;
    const auto videos = static_cast<double>(names.size());
    const int x = MouseX() - canvas.Left();
    const int y = MouseY() - canvas.Top();
    const double scroll = control_as<NewScrollBar>("ScrollBar1").Value();
    const double item_height = GetPicture_gallery_offset(-1);
    const double size = state.browser.ThumbnailSize;
    const std::int32_t columns = std::max(1, state.browser.NumMoviesX);
    const double gap = (canvas.Width() - size * columns) / (columns + 1);
    const int canvas_bottom = canvas.Top() + canvas.Height();

    std::optional<std::int32_t> position;
    if (model.ViewType == 0 && !model.ShowNames && gap < x && x < columns * (gap + size)) {
        const double height = size * screenRatio + GetPicture_thumbnail_offset();
        const double pitch = height + MovieBorder;
        const double row = std::floor((y + scroll) / pitch);
        const double column = std::floor(x / (gap + size));
        const double left = gap + column * (gap + size);
        const double found = row * columns + column + 1;
        const bool on_item = left <= x && x < left + size && row * pitch + 15 <= y + scroll
            && y + scroll < row * pitch + 15 + height && found <= videos;
        if (!on_item) {
            hide(tag);
        } else {
            const int item_top = fw::saturating_cast<int>(std::trunc(row * pitch + canvas.Top()));
            tag.SetLeft(fw::saturating_cast<int>(
                std::trunc(gap + std::trunc(column * (gap + size) + canvas.Left() + 1))));
            int top = fw::saturating_cast<int>(item_top + MovieBorder - scroll - 1);
            if (top - 2 < canvas_bottom - 20) {
                if (top + tag.Height() - 2 > canvas_bottom)
                    top = canvas_bottom - tag.Height() + 2;
                tag.SetTop(top);
                tag.SetVisible(true);
                position = static_cast<std::int32_t>(found);
            } else {
                hide(tag);
            }
        }
    } else if (model.ViewType == 2 && !model.ShowNames && y < item_height * videos - scroll) {
        const double row = std::floor((y + scroll) / item_height);
        if (tag.Left() != canvas.Left())
            tag.SetLeft(canvas.Left());
        if (y < canvas.Height()) {
            int top = fw::saturating_cast<int>(std::trunc(canvas.Top() + item_height * row - scroll));
            if (canvas_bottom < top + item_height)
                top = fw::saturating_cast<int>(canvas_bottom - item_height);
            if (tag.Top() != top)
                tag.SetTop(top);
            tag.SetVisible(true);
            position = static_cast<std::int32_t>(row) + 1;
        } else {
            hide(tag);
        }
    } else {
        hide(tag);
    }
    if (!position)
        return;
    const model::MovieObject* found = find_shown_video(names, *position);
    if (!found)
        return;
    const model::MovieObject& video = *found;
    std::string text = video.display_name;
    for (const std::string& line : { video.author(), video.album() }) {
        if (!line.empty())
            text += "\n" + line;
    }
    text += "\n" + GetDateString(video.date, true);
    text += "\n" + GetSize(video.size);
    if (tag.HelpTag() != text)
        tag.SetHelpTag(text);
}

void MainWindow::HelpTagTimer_Action()
{
    const auto& canvas = control_as<fw::Control>("MainCanvas");
    const int x = MouseX();
    const int y = MouseY();
    if (canvas.Left() <= x && x < canvas.Left() + canvas.Width() && canvas.Top() <= y
        && y < canvas.Top() + canvas.Height())
        UpdateHelpTag();
}

void MainWindow::apply_help_tag_rule()
{
    const Variables::State& model = Variables::state();
    auto& timer = member_as<fw::bzTimer>("HelpTagTimer");
    if ((model.ViewType == 0 || model.ViewType == 2) && !model.ShowNames) {
        timer.set_mode(2);
        return;
    }
    timer.set_mode(0);
    auto& tag = control_as<fw::Control>("HelpTagRect");
    tag.SetVisible(false);
    tag.SetTop(kHiddenHelpTagTop);
}

}
