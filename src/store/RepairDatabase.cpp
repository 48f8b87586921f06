#include "store/RepairDatabase.h"

#include "framework/base/Exceptions.h"
#include "model/MovieDatabase.h"
#include "model/ModelState.h"
#include "model/SidebarRows.h"

namespace movarn::Variables {

namespace {

// Drops the numbers that are not below `videos` and, of repeats, all but
// the last; marks the numbers kept in `seen` (sized to `videos`, all clear).
void drop_invalid_numbers(std::vector<std::int32_t>& numbers, std::size_t videos, std::vector<bool>& seen)
{
    std::vector<bool> keep(numbers.size(), false);
    for (std::size_t n = numbers.size(); n-- > 0;) {
        const std::int32_t number = numbers[n];
        if (number < 0 || static_cast<std::size_t>(number) >= videos || seen[static_cast<std::size_t>(number)])
            continue;
        seen[static_cast<std::size_t>(number)] = true;
        keep[n] = true;
    }
    std::size_t kept = 0;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        if (keep[n])
            numbers[kept++] = numbers[n];
    }
    numbers.resize(kept);
}

// A holder row lists each of its own videos once: the valid numbers in
// their order, then the missing ones from the highest down.
void repair_holder(model::MovieDatabase& holder)
{
    const std::size_t videos = holder.itemMovs.size();
    std::vector<bool> seen(videos, false);
    drop_invalid_numbers(holder.itemNums, videos, seen);
    for (std::size_t number = videos; number-- > 0;) {
        if (!seen[number])
            holder.itemNums.push_back(static_cast<std::int32_t>(number));
    }
}

}

void RepairDatabase()
{
    auto& rows = state().MovieData;
    if (rows.size() < 2)
        throw fw::OutOfBoundsException("no library row and Trash to repair");
    const auto last = static_cast<std::int32_t>(rows.size()) - 1;

    repair_holder(*rows.front());
    std::vector<bool> seen;
    for (std::int32_t index = last - 1; index >= 1; --index) {
        model::MovieDatabase& row = *rows[static_cast<std::size_t>(index)];
        const std::size_t videos = rows[static_cast<std::size_t>(GetCorrectIndex(index))]->itemMovs.size();
        seen.assign(videos, false);
        drop_invalid_numbers(row.itemNums, videos, seen);
    }
    repair_holder(*rows.back());
}

}
