#include "ui/main/sidebar/MainSidebar.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/SidebarRows.h"
#include "framework/text/Text.h"

#include <vector>

namespace movarn::ui {

// The sidebar's row model: display order, sections, visibility and the
// vertical layout, read straight from MovieData.

namespace {

    using Rows = std::vector<std::shared_ptr<model::MovieDatabase>>;

    [[nodiscard]] const Rows& rows()
    {
        return Variables::state().MovieData;
    }

    // The row at a position, or nullptr outside the rows.
    [[nodiscard]] model::MovieDatabase* row_at(std::int32_t position)
    {
        const Rows& all = rows();
        if (position < 0 || static_cast<std::size_t>(position) >= all.size())
            return nullptr;
        return all[static_cast<std::size_t>(position)].get();
    }

    // The position of a row's parent, -1 at the top level or for a broken link.
    [[nodiscard]] std::int32_t parent_of(const model::MovieDatabase& row)
    {
        return row_at(row.parent - 1) ? row.parent - 1 : -1;
    }

}

std::int32_t MainSidebar::last_row() const
{
    return static_cast<std::int32_t>(rows().size()) - 1;
}

std::int32_t MainSidebar::fixed_row_count() const
{
    // Before a library names its Other row, every row counts as fixed.
    if (!Variables::state().UnsupportedFolder)
        return last_row() + 1;
    return Variables::getNumberOfDefaultPlaylists();
}

std::int32_t MainSidebar::display_row(std::int32_t display_position) const
{
    const std::int32_t fixed = fixed_row_count();
    if (display_position < fixed)
        return display_position;
    if (display_position == fixed)
        return last_row();
    return display_position - 1;
}

bool MainSidebar::isVisible(std::int32_t row) const
{
    const model::MovieDatabase* current = row_at(row);
    if (!current || !current->visible)
        return false;
    // A parent link always points to an earlier row, so the walk ends; the
    // step count guards against a damaged link all the same.
    std::size_t steps = rows().size();
    for (std::int32_t up = parent_of(*current); up >= 0 && steps > 0; --steps) {
        const model::MovieDatabase& ancestor = *row_at(up);
        if (!ancestor.expanded || !ancestor.visible)
            return false;
        up = parent_of(ancestor);
    }
    return true;
}

std::int32_t MainSidebar::getIndentation(std::int32_t row) const
{
    constexpr std::int32_t top_level = 18;
    constexpr std::int32_t per_level = 10;
    if (row == -1)
        return top_level;
    model::MovieDatabase* current = row_at(row);
    if (!current)
        return -1;
    if (current->indentation >= 0)
        return current->indentation;

    std::int32_t indentation = top_level;
    std::size_t steps = rows().size();
    for (std::int32_t up = parent_of(*current); up >= 0 && steps > 0; --steps) {
        const model::MovieDatabase& ancestor = *row_at(up);
        if (!ancestor.expanded)
            break;
        indentation += per_level;
        up = parent_of(ancestor);
    }
    current->indentation = indentation;
    return indentation;
}

std::int32_t MainSidebar::numberOfChildren(std::int32_t row) const
{
    model::MovieDatabase* current = row_at(row);
    if (!current)
        return -1;
    if (current->child_count == -1) {
        const Rows& all = rows();
        for (const auto& each : all)
            each->child_count = 0;
        for (const auto& each : all) {
            std::size_t steps = all.size();
            for (std::int32_t up = parent_of(*each); up >= 0 && steps > 0; --steps) {
                model::MovieDatabase& ancestor = *row_at(up);
                ++ancestor.child_count;
                up = parent_of(ancestor);
            }
        }
    }
    return current->child_count;
}

std::int32_t MainSidebar::numberOfVisibleChildren(std::int32_t row) const
{
    if (!row_at(row))
        return 0;
    const auto descends = [row](const model::MovieDatabase& candidate) {
        std::size_t steps = rows().size();
        for (std::int32_t up = parent_of(candidate); up >= 0 && steps > 0; --steps) {
            if (up == row)
                return true;
            up = parent_of(*row_at(up));
        }
        return false;
    };
    std::int32_t count = 0;
    for (std::int32_t position = row + 1; const model::MovieDatabase* candidate = row_at(position); ++position) {
        if (!descends(*candidate))
            break;
        if (candidate->visible)
            ++count;
    }
    return count;
}

bool MainSidebar::shows_triangle(std::int32_t row) const
{
    const model::MovieDatabase* current = row_at(row);
    if (!current || (current->type != folder_type && row != 0) || numberOfChildren(row) < 1)
        return false;
    const model::MovieDatabase* next = row_at(row + 1);
    return (next && next->visible) || numberOfVisibleChildren(row) > 0;
}

std::int32_t MainSidebar::first_row_beginning_with(std::string_view prefix) const
{
    const std::size_t length = fw::text::character_count(prefix);
    for (std::int32_t position = 0; const model::MovieDatabase* current = row_at(position); ++position) {
        if (!current->visible) {
            position += numberOfChildren(position);
            continue;
        }
        if (fw::text::compare_ci(fw::text::left_characters(current->name, length), prefix) == 0)
            return position;
        if (!current->expanded)
            position += numberOfChildren(position);
    }
    return -1;
}

void MainSidebar::reload()
{
    for (const auto& each : rows()) {
        each->child_count = -1;
        each->indentation = -1;
    }
}

bool MainSidebar::new_group_index(std::int32_t row, std::int32_t previous) const
{
    const std::int32_t last = last_row();
    if (row == last)
        return false;
    const std::int32_t fixed = fixed_row_count();
    const std::int32_t shared_end = fixed + num_shared_playlists;
    const bool after_library = row >= fixed && (previous < fixed || previous == last);
    const bool after_shared = row >= shared_end && (previous < shared_end || previous == last);
    return after_library || after_shared;
}

std::int32_t MainSidebar::getPreviousVisibleRow(std::int32_t row) const
{
    const std::int32_t fixed = fixed_row_count();
    const std::int32_t last = last_row();
    for (std::int32_t from = row;;) {
        std::int32_t before = from - 1;
        if (fixed < last) {
            if (from == fixed)
                before = last;
            else if (from == last)
                before = fixed - 1;
        }
        if (before < 0 || before > last)
            return -1;
        if (isVisible(before) || before == 0)
            return before;
        from = before;
    }
}

std::int32_t MainSidebar::getNextVisibleRow(std::int32_t row) const
{
    const std::int32_t fixed = fixed_row_count();
    const std::int32_t last = last_row();
    // The display order visits each position once, so more steps than rows
    // means there is no shown row below.
    std::int32_t next = row;
    for (std::int32_t from = row, steps = 0; steps <= last + 1; ++steps) {
        next = from + 1;
        if (next == fixed)
            next = last;
        else if (from == last)
            next = fixed;
        if (next < 0 || next > last)
            return row;
        if (isVisible(next) || (next == last - 1 && fixed < last))
            break;
        from = next;
    }
    return isVisible(next) ? next : row;
}

MainSidebar::WalkStep MainSidebar::walk(const std::function<bool(const WalkStep&)>& on_step) const
{
    const std::int32_t last = last_row();
    WalkStep step { -1, -1, first_heading_height, false };
    std::int32_t previous_shown = 0;
    for (std::int32_t position = 0; position <= last; ++position) {
        const std::int32_t row = display_row(position);
        const model::MovieDatabase& current = *row_at(row);
        step.row = row;
        step.counted = current.visible;
        if (current.visible) {
            ++step.visible_index;
            if (!current.expanded)
                position += numberOfChildren(row);
            if (new_group_index(row, previous_shown))
                step.head_offset += heading_height;
            previous_shown = row;
        } else {
            position += numberOfChildren(row);
        }
        if (on_step(step))
            return step;
    }
    step.row = -1;
    return step;
}

std::int32_t MainSidebar::getVisibleIndex(std::int32_t row, std::int32_t& headOffset) const
{
    const WalkStep found = walk([row](const WalkStep& step) { return step.row == row; });
    headOffset = found.head_offset;
    return found.row == -1 ? 0 : found.visible_index;
}

std::int32_t MainSidebar::getVisibleIndex(std::int32_t row) const
{
    std::int32_t head_offset = 0;
    return getVisibleIndex(row, head_offset);
}

std::int32_t MainSidebar::visibleListCount() const
{
    std::int32_t count = 0;
    for (std::int32_t position = 0; const model::MovieDatabase* current = row_at(position); ++position) {
        if (current->visible) {
            ++count;
            if (!current->expanded)
                position += numberOfChildren(position);
        } else {
            position += numberOfChildren(position);
        }
    }
    return count;
}

void MainSidebar::updateContentHeight()
{
    const WalkStep end = walk([](const WalkStep&) { return false; });
    contentHeight = end.head_offset + (end.visible_index + 1) * RowHeight;
}

}
