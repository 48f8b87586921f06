#pragma once

#include "framework/gui/Window.h"

#include <string>
#include <vector>

namespace movarn::test {

// A window to look at controls in their states: a column per state, a row
// per control, and every row twice, once on a light bar and once on a
// dark bar, with the names written beside and above. Tests place the
// controls with cell_left and cell_top, set their states, and save the
// window's capture.
class StateSheet final : public fw::Window {
public:
    StateSheet(std::vector<std::string> columns, std::vector<std::string> rows, int column_width, int row_height);

    static constexpr int light_bar = 0;
    static constexpr int dark_bar = 1;

    [[nodiscard]] int cell_left(int column) const;
    [[nodiscard]] int cell_top(int row, int bar) const;

    // The columns of the controls' usual states.
    [[nodiscard]] static std::vector<std::string> control_states();

private:
    void paint(fw::Graphics& g) const;

    std::vector<std::string> m_columns;
    std::vector<std::string> m_rows;
    int m_column_width;
    int m_row_height;
};

}
