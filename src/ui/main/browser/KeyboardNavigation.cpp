#include "ui/main/browser/KeyboardNavigation.h"

#include "framework/runtime/Thread.h"

#include <algorithm>

namespace movarn::ui {

namespace {

constexpr std::int32_t kSidewaysStep = 4;

// The largest or smallest selected position; ties keep the earliest. In
// the grid, rows and then columns order positions exactly as the numbers
// do, so one comparison serves every view.
std::int32_t outermost(const std::vector<std::int32_t>& selection, bool largest)
{
    std::int32_t found = selection.front();
    for (std::size_t i = 1; i < selection.size(); ++i) {
        const std::int32_t position = selection[i];
        if (largest ? position > found : position < found)
            found = position;
        fw::yield();
    }
    return found;
}

void select_only(std::vector<std::int32_t>& selection, std::int32_t position)
{
    selection.assign(1, position);
}

// The position becomes the last element, selected before or not.
void extend_to(std::vector<std::int32_t>& selection, std::int32_t position)
{
    if (const auto at = std::find(selection.begin(), selection.end(), position); at != selection.end())
        selection.erase(at);
    selection.push_back(position);
}

bool is_selected(const std::vector<std::int32_t>& selection, std::int32_t position)
{
    return std::find(selection.begin(), selection.end(), position) != selection.end();
}

ArrowKeyOutcome changed() { return { true, 0 }; }
ArrowKeyOutcome unchanged() { return {}; }
ArrowKeyOutcome sideways(std::int32_t delta) { return { false, delta }; }

ArrowKeyOutcome grid_sideways(bool right, const ArrowKeyView& view, std::vector<std::int32_t>& selection)
{
    const std::int32_t columns = std::max(1, view.columns);
    const std::int32_t delta = right ? kSidewaysStep : -kSidewaysStep;
    if (view.count == 0)
        return sideways(delta);
    if (selection.empty()) {
        selection.push_back(right ? 1 : view.count);
        return changed();
    }
    const auto at_edge = [&](std::int32_t p) {
        return right ? p % columns == 0 || p + 1 > view.count : (p - 1) % columns == 0;
    };
    const std::int32_t step = right ? 1 : -1;
    if (view.shift) {
        const std::int32_t last = selection.back();
        if (at_edge(last))
            return unchanged();
        extend_to(selection, last + step);
        return changed();
    }
    const std::int32_t anchor = outermost(selection, !right);
    if (at_edge(anchor))
        return sideways(delta);
    select_only(selection, anchor + step);
    return changed();
}

ArrowKeyOutcome vertical(bool down, const ArrowKeyView& view, std::vector<std::int32_t>& selection)
{
    if (view.count == 0)
        return unchanged();
    if (selection.empty()) {
        selection.push_back(down ? 1 : view.count);
        return changed();
    }
    const auto inside = [&](std::int32_t p) { return p >= 1 && p <= view.count; };
    if (view.view_type == 0) {
        const std::int32_t step = down ? std::max(1, view.columns) : -std::max(1, view.columns);
        if (view.shift) {
            const std::int32_t target = selection.back() + step;
            if (!inside(target))
                return unchanged();
            extend_to(selection, target);
            return changed();
        }
        const std::int32_t target = outermost(selection, !down) + step;
        if (!inside(target))
            return unchanged();
        select_only(selection, target);
        return changed();
    }
    const std::int32_t target = outermost(selection, down) + (down ? 1 : -1);
    if (!inside(target))
        return unchanged();
    if (!view.shift)
        select_only(selection, target);
    else if (!is_selected(selection, target))
        selection.push_back(target);
    return changed();
}

}

ArrowKeyOutcome move_selection(Arrow key, const ArrowKeyView& view, std::vector<std::int32_t>& selection)
{
    switch (key) {
    case Arrow::left:
    case Arrow::right:
        if (view.view_type == 2)
            return sideways(key == Arrow::right ? kSidewaysStep : -kSidewaysStep);
        return grid_sideways(key == Arrow::right, view, selection);
    case Arrow::up:
        return vertical(false, view, selection);
    case Arrow::down:
        return vertical(true, view, selection);
    }
    return unchanged();
}

}
