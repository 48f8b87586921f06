#include "core/SortedList.h"

#include "framework/text/Text.h"

#include <algorithm>

namespace movarn::core {

namespace {

using fw::text::equals_ci;
using fw::text::left_characters;

// One scan away from the typed text's place: entries that begin with the
// whole typed text first, then entries that share its partial key, passing
// over at most one entry that does not.
struct Scan {
    std::string_view typed;
    std::string_view partial_key;
    std::size_t typed_length;
    std::size_t key_length;

    // Visits positions from `from` to `to` (either way) until the scan stops;
    // calls on_match(p, exact) for every matching entry.
    template<typename OnMatch>
    void run(const std::vector<SortedItemRef>& items, std::ptrdiff_t from, std::ptrdiff_t to, OnMatch on_match) const
    {
        bool exact = true;
        bool miss_allowed = true;
        const std::ptrdiff_t step = from <= to ? 1 : -1;
        for (std::ptrdiff_t p = from; p != to + step; p += step) {
            const std::string_view value = items[static_cast<std::size_t>(p)]->value;
            if (exact && equals_ci(left_characters(value, typed_length), typed)) {
                on_match(p, true);
                continue;
            }
            exact = false;
            if (key_length == 0)
                return;
            if (equals_ci(left_characters(value, key_length), partial_key))
                on_match(p, false);
            else if (miss_allowed)
                miss_allowed = false;
            else
                return;
        }
    }
};

}

void SortedList::generate_autocomplete(std::string_view typed)
{
    autocomplete_num_matches = 0;
    autocomplete_best_match_index = -1;
    const std::size_t length = fw::text::character_count(typed);
    if (items.empty() || length == 0)
        return;
    const auto count = static_cast<std::ptrdiff_t>(items.size());
    const std::ptrdiff_t b = std::lower_bound(items.begin(), items.end(), typed,
                                 [length](const SortedItemRef& entry, std::string_view probe) {
                                     return fw::text::compare_ci(probe, left_characters(entry->value, length)) > 0;
                                 })
        - items.begin();
    const std::size_t key_length = length * 4 / 5;
    const Scan scan { typed, left_characters(typed, key_length), length, key_length };

    std::ptrdiff_t first = count;
    std::ptrdiff_t first_exact = count;
    scan.run(items, std::min(b, count - 1), 0, [&](std::ptrdiff_t p, bool exact) {
        first = p;
        if (exact)
            first_exact = first;
    });
    std::ptrdiff_t last = -1;
    if (b >= 1 && equals_ci(left_characters(items[static_cast<std::size_t>(b - 1)]->value, key_length), scan.partial_key))
        last = b - 1;
    std::ptrdiff_t last_exact = -1;
    if (b < count) {
        scan.run(items, b, count - 1, [&](std::ptrdiff_t p, bool exact) {
            last = p;
            if (exact)
                last_exact = last;
        });
    }
    if (last < first)
        return;
    autocomplete_num_matches = static_cast<std::int32_t>(last - first + 1);
    autocomplete_first_match_index = static_cast<std::int32_t>(first);

    // Among the entries that begin with the whole typed text: one equal to
    // it, else the one last added or found, else the shortest (a later one
    // of the same length whose beginning matches the typed letter case wins).
    std::size_t shortest = 1'000'000;
    std::ptrdiff_t best = -1;
    std::ptrdiff_t recent = -1;
    for (std::ptrdiff_t p = first_exact; p <= last_exact; ++p) {
        const auto& entry = items[static_cast<std::size_t>(p)];
        if (entry == last_item_ref)
            recent = p;
        const std::size_t entry_length = fw::text::character_count(entry->value);
        if (entry_length < shortest) {
            shortest = entry_length;
            best = p;
        } else if (entry_length == shortest && left_characters(entry->value, length) == typed) {
            best = p;
        }
    }
    if (shortest == length || recent < 0)
        autocomplete_best_match_index = static_cast<std::int32_t>(best);
    else
        autocomplete_best_match_index = static_cast<std::int32_t>(recent);
}

}
