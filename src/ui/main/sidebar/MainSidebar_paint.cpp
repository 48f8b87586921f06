#include "ui/main/sidebar/MainSidebar.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Color.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/MainWindowServices.h"
#include "store/Settings.h"
#include "ui/artwork/Artwork.h"
#include "ui/main/assets/StartAssets.h"
#include "ui/main/sidebar/SidebarValues.h"
#include "util/TextFitting.h"

#include <algorithm>
#include <string>

namespace movarn::ui {

// Drawing the list: background, section headings, and per shown row its
// picture, its name cut in the middle and its count badge. Row backgrounds
// and name colours belong to the owner (CellBackgroundPaint, CellTextPaint).

namespace {

    constexpr int heading_x = 9;
    constexpr int narrowest_badge = 7;
    // Room an eject button takes at the right end of a row.
    constexpr int eject_room = 19;

    [[nodiscard]] int text_size(bool larger)
    {
        return larger ? 13 : 11;
    }

    void draw_heading(fw::Graphics& g, const std::string& title, int baseline)
    {
        g.SetBold(true);
        g.SetForeColor(fw::RGB(246, 249, 253));
        g.DrawString(title, heading_x, baseline + 1);
        g.SetForeColor(fw::RGB(80, 93, 109));
        g.DrawString(title, heading_x, baseline);
        g.SetBold(false);
    }

    [[nodiscard]] int middle_baseline(const fw::Graphics& g, int top, int row_height)
    {
        return fw::saturating_cast<int>(top + row_height / 2.0 + g.TextAscent() / 2.0 - 1);
    }

    // The count a row's badge shows, and whether it wants one at all.
    [[nodiscard]] std::pair<std::int32_t, bool> badge_count(const model::MovieDatabase& row, bool searching)
    {
        const auto& state = Variables::state();
        const bool announced_only = row.rendezvous && !row.rendezvous->loaded_movies;
        const std::int32_t count = searching ? row.found_results
            : announced_only                 ? row.sharedSize
                                             : static_cast<std::int32_t>(row.itemNums.size());
        const bool counted_row = &row == state.DuplicatesFolder.get() || &row == state.MissingFolder.get();
        const bool wanted = Variables::settings().ShowPlaylistSize || (count >= 1 && (counted_row || searching));
        return { count, wanted };
    }

}

void MainSidebar::Event_PaintContent(fw::Graphics& g)
{
    if (!Visible())
        return;
    selected_row_top = -10000;
    const auto& rows = Variables::state().MovieData;
    if (rows.empty())
        return;

    const int width = Width();
    const int height = Height();
    const bool larger = Variables::settings().UseLargerText;
    const bool grey_icons = Variables::settings().GrayIcons;
    const bool active = store::main_window().WindowActivated();
    const fw::Color selection = Variables::sidebar_values().MainListBoxSelectedColor;
    const Variables::StartAssets& assets = Variables::start_assets();
    g.SetUseOldRenderer(true);
    g.SetForeColor(active ? fw::RGB(211, 219, 230) : fw::RGB(245, 245, 245));
    g.FillRect(0, 0, width, height);
    g.SetTextSize(text_size(larger));
    draw_heading(g, "LIBRARY", first_heading_height - 5 - scrollPos);
    g.SetTextSize(FontSize);

    const std::int32_t fixed = fixed_row_count();
    const int larger_shift = larger ? 2 : 0;
    bool further_heading_drawn = false;
    std::int32_t head_offset_before = first_heading_height;
    walk([&](const WalkStep& step) {
        if (!step.counted)
            return false;
        const std::int32_t row = step.row;
        model::MovieDatabase& current = *rows[static_cast<std::size_t>(row)];
        rowPictureOffset = getIndentation(row);
        const int top = step.visible_index * RowHeight + step.head_offset - scrollPos;
        if (step.head_offset != head_offset_before) {
            head_offset_before = step.head_offset;
            const bool shared = !further_heading_drawn && row >= fixed && row < fixed + num_shared_playlists;
            draw_heading(g, shared ? "SHARED" : "PLAYLISTS", top - heading_height + 21);
            further_heading_drawn = true;
        }
        textOffset = rowPictureOffset;
        const bool selected = row == curIndex;
        if (selected) {
            selected_row_top = top + rowPictureOffsetY;
            selected_row_left = rowPictureOffset + 2;
        }
        const bool arrived = current.rendezvous && current.rendezvous->loaded_movies;
        int right_room = arrived ? eject_room : 0;
        current.extra_width = right_room;
        if (top + RowHeight + 10 < 0 || top - 10 > height)
            return false;

        g.SetUseOldRenderer(false);
        CellBackgroundPaint(g, row, step.visible_index, step.head_offset);
        g.SetUseOldRenderer(true);
        if (shows_triangle(row)) {
            const bool pressed = togglePressed && togglePressedNum == row;
            const fw::Picture& triangle = row == transitioning ? assets.Disclosure2
                : current.expanded                              ? (pressed ? assets.Disclosure3Pressed : assets.Disclosure3)
                                                                : (pressed ? assets.Disclosure1Pressed : assets.Disclosure1);
            const int triangle_top = top + (current.expanded && row != transitioning ? 3 : 4) + larger_shift;
            if (triangle)
                g.DrawPicture(selected ? icons.selected_triangle(triangle) : triangle, rowPictureOffset - 10, triangle_top);
        }
        if (current.pic) {
            const fw::Picture& own = *current.pic;
            const fw::Picture shown = !grey_icons ? own : selected ? icons.selected_picture(own) : replaceRowPicture(own, row);
            g.DrawPicture(shown, rowPictureOffset + 2, top + rowPictureOffsetY + larger_shift);
        }

        g.SetUseOldRenderer(false);
        g.SetForeColor(fw::RGB(43, 43, 43));
        if (!CellTextPaint(g, row, step.visible_index, step.head_offset)) {
            const int picture_room = current.pic ? 20 : 0;
            const EditBox editor = selected ? InlineEditBox() : EditBox {};
            if (editor.shown) {
                g.SetUseOldRenderer(true);
                g.SetForeColor(fw::RGB(255, 255, 255));
                g.FillRect(editor.left - 1, editor.top - 1, editor.width + 2, editor.height + 2);
                g.SetForeColor(fw::RGB(0, 0, 0));
                g.DrawRect(editor.left - 1, editor.top - 1, editor.width + 2, editor.height + 2);
                g.SetUseOldRenderer(false);
            } else {
                const auto [count, wanted] = badge_count(current, searching);
                if (wanted && picture_room + textOffset < width - 35) {
                    const fw::Color text_colour = g.ForeColor();
                    const bool bold = g.Bold();
                    g.SetBold(true);
                    g.SetTextSize(10);
                    const std::string digits = std::to_string(count);
                    const int half_text = fw::saturating_cast<int>(g.StringWidth(digits) / 2);
                    const int inner = std::max(2 * half_text + 1, narrowest_badge);
                    right_room += inner + 14;
                    g.SetForeColor(selected ? fw::RGB(255, 255, 255) : active ? fw::RGB(161, 180, 212) : fw::RGB(200, 200, 200));
                    g.FillRoundRect(width - inner - 14, fw::saturating_cast<int>(top + RowHeight / 2.0 - 7), inner + 8, 14, 14, 14);
                    g.SetForeColor(selected ? selection : fw::RGB(255, 255, 255));
                    g.DrawString(digits, fw::saturating_cast<int>(width - 10 - inner / 2.0 - half_text), middle_baseline(g, top, RowHeight));
                    g.SetForeColor(text_colour);
                    g.SetTextSize(text_size(larger));
                    g.SetBold(bold);
                }
                const int name_x = picture_room + textOffset + 5;
                const std::string name = Variables::TruncateCenterOfString(current.name, fw::saturating_cast<int>(g.TextSize()),
                    width - picture_room - 8 - textOffset - right_room, g.Bold());
                const int baseline = middle_baseline(g, top, RowHeight);
                if (selected) {
                    const fw::Color text_colour = g.ForeColor();
                    g.SetForeColor(fw::RGB(selection.red - 50, selection.green - 50, selection.blue - 50));
                    g.DrawString(name, name_x, baseline + 1);
                    g.SetForeColor(text_colour);
                }
                g.DrawString(name, name_x, baseline);
            }
        }
        if (arrived) {
            const fw::Picture eject = ejectPressed && ejectPressedNum == row ? artwork::EjectPushedImage()
                : selected                                               ? artwork::EjectSelectedImage()
                                                                         : artwork::EjectImage();
            g.DrawPicture(eject, width - right_room, top + 3 + larger_shift);
        }
        current.extra_width = right_room;
        return false;
    });
    updateContentHeight();
    Updated();
}

}
