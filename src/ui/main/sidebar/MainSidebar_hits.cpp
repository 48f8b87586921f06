#include "ui/main/sidebar/MainSidebar.h"

#include "framework/base/Saturate.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"

#include <algorithm>
#include <vector>

namespace movarn::ui {

// Hit tests: which row lies under a point, and where a drop there inserts.

namespace {

    [[nodiscard]] const model::MovieDatabase& row_at(std::int32_t position)
    {
        return *Variables::state().MovieData.at(static_cast<std::size_t>(position));
    }

    // The parent a drop gets, from the deepest allowed parent value deepest
    // and the shallowest shallowest, by the depth the pointer's x asks for.
    [[nodiscard]] std::int32_t choose_parent(std::int32_t x, std::int32_t deepest, std::int32_t shallowest)
    {
        // deepest, then its ancestors' parent values up to 0 (top level).
        std::vector<std::int32_t> chain { deepest };
        for (std::int32_t value = deepest; value > 0 && chain.size() <= Variables::state().MovieData.size();) {
            value = row_at(value - 1).parent;
            chain.push_back(value);
        }
        const auto count = static_cast<std::int32_t>(chain.size());
        const std::int32_t level = std::clamp(fw::saturating_cast<std::int32_t>((x - 16) / 10.0), 0, count - 1);
        std::int32_t index = count - 1 - level;
        while (index > 0 && chain[static_cast<std::size_t>(index)] < shallowest)
            --index;
        return chain[static_cast<std::size_t>(index)];
    }

}

std::int32_t MainSidebar::getListIndex(std::int32_t x, std::int32_t y, std::int32_t& headOffset) const
{
    std::int32_t insert_position = 0;
    std::int32_t insert_parent = 0;
    std::int32_t y_in_row = 0;
    return getListIndex(x, y, headOffset, insert_position, insert_parent, y_in_row);
}

std::int32_t MainSidebar::getListIndex(std::int32_t x, std::int32_t y, std::int32_t& headOffset,
    std::int32_t& insertPos, std::int32_t& insertParent, std::int32_t& yInRow) const
{
    const std::int32_t last = last_row();
    insertPos = -(last + 1);
    std::int32_t top = 0;
    const WalkStep found = walk([&](const WalkStep& step) {
        if (!step.counted)
            return false;
        top = step.visible_index * RowHeight + step.head_offset - scrollPos;
        return top <= y && y < top + RowHeight;
    });
    headOffset = found.head_offset;
    const std::int32_t under = found.row;
    if (under == -1)
        return -1;

    yInRow = y - top;
    const bool upper_half = yInRow < RowHeight / 2.0;
    std::int32_t step_over = 1;
    std::int32_t above = under;
    if (upper_half) {
        if (under == 0) {
            insertParent = 0;
            return 0;
        }
        // The row shown above is the row before, or the outermost collapsed
        // folder that hides it.
        std::size_t steps = Variables::state().MovieData.size();
        for (std::int32_t up = row_at(under - 1).parent - 1; up >= 0 && steps > 0; --steps) {
            const model::MovieDatabase& ancestor = row_at(up);
            if (ancestor.type == folder_type && !ancestor.expanded)
                step_over = under - up;
            up = ancestor.parent - 1;
        }
        insertPos = under;
        above = under - step_over;
    } else {
        const model::MovieDatabase& current = row_at(under);
        if (current.type == folder_type && !current.expanded)
            step_over = numberOfChildren(under) + 1;
        insertPos = under + step_over;
        while (insertPos <= last && !isVisible(insertPos))
            ++insertPos;
    }

    if (above < 0 || above + step_over > last) {
        insertParent = 0;
        return under;
    }
    const std::int32_t shallowest = row_at(above + step_over).parent;
    const std::int32_t deepest = std::max(row_at(above).parent, shallowest);
    insertParent = choose_parent(x, deepest, shallowest);
    return under;
}

}
