#include "model/fakes/FakeSidebar.h"

#include "model/ModelState.h"
#include "model/MovieDatabase.h"

namespace movarn::test {

std::int32_t FakeSidebar::numberOfVisibleChildren(std::int32_t row)
{
    const auto& rows = Variables::state().MovieData;
    const auto descends = [&](std::size_t n) {
        for (std::int32_t link = rows[n]->parent, steps = 0; link > 0 && steps < 1000; ++steps) {
            if (link - 1 == row)
                return true;
            link = rows[static_cast<std::size_t>(link - 1)]->parent;
        }
        return false;
    };
    std::int32_t shown = 0;
    for (auto n = static_cast<std::size_t>(row) + 1; n < rows.size() && descends(n); ++n)
        shown += rows[n]->visible ? 1 : 0;
    return shown;
}

}
