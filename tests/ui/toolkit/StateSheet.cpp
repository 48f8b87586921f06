#include "StateSheet.h"

#include "framework/gui/Graphics.h"

#include <utility>

namespace movarn::test {

namespace {

constexpr int label_width = 160;
constexpr int header_height = 28;
constexpr int margin = 10;
constexpr fw::Color light { 236, 236, 236 };
constexpr fw::Color dark { 48, 48, 50 };

}

StateSheet::StateSheet(std::vector<std::string> columns, std::vector<std::string> rows, int column_width, int row_height)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
    , m_column_width(column_width)
    , m_row_height(row_height)
{
    const int width = label_width + static_cast<int>(m_columns.size()) * m_column_width + margin;
    const int height = cell_top(0, 2) + margin;
    SetBounds(40, 40, width, height);
    SetHasBackColor(true);
    SetBackColor({ 255, 255, 255 });
    Paint = [this](fw::Graphics& g) { paint(g); };
}

int StateSheet::cell_left(int column) const
{
    return label_width + column * m_column_width;
}

int StateSheet::cell_top(int row, int bar) const
{
    const int band = static_cast<int>(m_rows.size()) * m_row_height + margin;
    return header_height + bar * band + row * m_row_height + margin / 2;
}

std::vector<std::string> StateSheet::control_states()
{
    return { "normal", "pressed", "inactive window", "disabled" };
}

void StateSheet::paint(fw::Graphics& g) const
{
    g.SetTextSize(12);
    g.SetForeColor({ 0, 0, 0 });
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        g.DrawString(m_columns[column], cell_left(static_cast<int>(column)), header_height - 10);
    for (int bar : { light_bar, dark_bar }) {
        const int top = cell_top(0, bar) - margin / 2;
        const int height = static_cast<int>(m_rows.size()) * m_row_height + margin;
        g.SetForeColor(bar == light_bar ? light : dark);
        g.FillRect(0, top, Width(), height);
        g.SetForeColor(bar == light_bar ? fw::Color { 0, 0, 0 } : fw::Color { 230, 230, 230 });
        for (std::size_t row = 0; row < m_rows.size(); ++row)
            g.DrawString(m_rows[row], margin, cell_top(static_cast<int>(row), bar) + m_row_height / 2 + 4);
    }
}

}
