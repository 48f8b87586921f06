#include "ui/main/sidebar/MainSidebar.h"

#include "framework/base/Saturate.h"
#include "framework/gui/Color.h"
#include "framework/gui/Desktop.h"
#include "framework/gui/Graphics.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "store/MainWindowServices.h"
#include "store/Settings.h"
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
        const std::int32_t count = searching ? row.found_results
            : row.rendezvous                 ? row.sharedSize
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
    const bool active = store::main_window().WindowActivated();
    g.SetForeColor(active ? fw::RGB(211, 219, 230) : fw::RGB(245, 245, 245));
    g.FillRect(0, 0, width, height);
    g.SetTextSize(text_size(larger));
    draw_heading(g, "LIBRARY", first_heading_height - 5 - scrollPos);
    g.SetTextSize(FontSize);

    const std::int32_t fixed = fixed_row_count();
    bool further_heading_drawn = false;
    std::int32_t head_offset_before = first_heading_height;
    walk([&](const WalkStep& step) {
        if (!step.counted)
            return false;
        const std::int32_t row = step.row;
        const model::MovieDatabase& current = *rows[static_cast<std::size_t>(row)];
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
        if (top + RowHeight + 10 < 0 || top - 10 > height)
            return false;

        CellBackgroundPaint(g, row, step.visible_index, step.head_offset);
        const int larger_shift = larger ? 2 : 0;
        if (current.pic)
            g.DrawPicture(*current.pic, rowPictureOffset + 2, top + rowPictureOffsetY + larger_shift);

        g.SetForeColor(fw::RGB(43, 43, 43));
        if (CellTextPaint(g, row, step.visible_index, step.head_offset))
            return false;
        const int picture_room = current.pic ? 20 : 0;
        int right_room = 0;
        const auto [count, wanted] = badge_count(current, searching);
        if (wanted && picture_room + textOffset < width - 35) {
            const fw::Color text_colour = fw::HighlightColor();
            const bool bold = true;
            g.SetBold(bold);
            g.SetTextSize(10);
            const std::string digits = std::to_string(count);
            const int half_text = fw::saturating_cast<int>(g.StringWidth(digits) / 2);
            const int inner = std::max(2 * half_text + 1, narrowest_badge);
            right_room += inner + 14;
            g.SetForeColor(selected ? fw::RGB(255, 255, 255) : active ? fw::RGB(161, 180, 212) : fw::RGB(200, 200, 200));
            g.FillRoundRect(width - inner - 14, fw::saturating_cast<int>(top + RowHeight / 2.0 - 7), inner + 8, 14, 14, 14);
            g.SetForeColor(selected ? text_colour : fw::RGB(255, 255, 255));
            g.DrawString(digits, fw::saturating_cast<int>(width - 10 - inner / 2.0 - half_text), middle_baseline(g, top, RowHeight));
            g.SetForeColor(fw::RGB(43, 43, 43));
            g.SetTextSize(text_size(larger));
        }
        g.SetBold(true);
        const int name_x = picture_room + textOffset + 5;
        const std::string name = Variables::TruncateCenterOfString(current.name, FontSize > 0 ? FontSize : text_size(larger),
            width - picture_room - 8 - textOffset - right_room, true);
        g.DrawString(name, name_x, middle_baseline(g, top, RowHeight));
        g.SetBold(false);
        return false;
    });
    updateContentHeight();
    Updated();
}

}
