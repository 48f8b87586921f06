#pragma once

#include "framework/gui/Color.h"

#include <cstdint>

namespace fw {
class Graphics;
}

namespace movarn::ui {

class MainSidebar;

// What the row backgrounds need of the window.
struct RowBackgroundWindow {
    bool window_active { false };
    // The inline editor has the focus and edits a sidebar row's name.
    bool editing_row_name { false };
    // The desktop's highlight colour, the active selection's base.
    fw::Color highlight;
};

// The inactive selection's base colour.
inline constexpr fw::Color inactive_selection { 160, 176, 196 };

// Paints the layers under one row of the list, with rowTop = row height x
// position + offset - scroll: the blinking drop highlight, the selection
// gradient (whose base colour becomes Variables::sidebar_values()
// .MainListBoxSelectedColor), the insertion marker of a drag and the frame
// of a drop on the whole list. Paints nothing and answers false while no
// row is selected.
bool paint_row_background(fw::Graphics& g, const MainSidebar& list, const RowBackgroundWindow& window,
    std::int32_t row, std::int32_t position, std::int32_t offset);

// Sets the weight and colour of a row's name: the selected row bold and
// white; another computer's shared playlist that this version cannot open
// grey. Answers false: the list draws the name.
bool set_row_text_look(fw::Graphics& g, const MainSidebar& list, std::int32_t row);

}
