#include "ui/main/search/TypeFind.h"

#include "framework/text/Text.h"

namespace movarn::ui {

namespace {

struct PassResult {
    std::optional<std::size_t> selected;
    std::optional<std::size_t> other;
};

// The first selected, and the first other, name whose first `length`
// characters equal the text's first `length`.
PassResult find_beginning(const std::vector<std::string>& names, const std::vector<bool>& selected,
    std::string_view typed, std::size_t length)
{
    const std::string wanted = fw::text::fold_case(fw::text::left_characters(typed, length));
    PassResult result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool is_selected = i < selected.size() && selected[i];
        std::optional<std::size_t>& slot = is_selected ? result.selected : result.other;
        if (slot)
            continue;
        if (fw::text::fold_case(fw::text::left_characters(names[i], length)) == wanted)
            slot = i;
    }
    return result;
}

}

std::optional<std::size_t> type_find_position(const std::vector<std::string>& names,
    const std::vector<bool>& selected, std::string_view typed)
{
    if (typed.empty())
        return std::nullopt;
    const std::size_t length = fw::text::character_count(typed);
    const PassResult full = find_beginning(names, selected, typed, length);
    if (full.selected)
        return full.selected;
    if (full.other)
        return full.other;

    // The longest shared beginning, by a binary search over its length.
    std::optional<std::size_t> best_selected;
    std::optional<std::size_t> best_other;
    std::int64_t best_selected_length = -1;
    std::int64_t best_other_length = -1;
    std::int64_t low = 0;
    std::int64_t high = static_cast<std::int64_t>(length);
    while (low <= high) {
        const std::int64_t probe = (low + high) / 2;
        const PassResult found = find_beginning(names, selected, typed, static_cast<std::size_t>(probe));
        if (found.selected && probe > best_selected_length) {
            best_selected = found.selected;
            best_selected_length = probe;
        } else if (!found.selected && found.other && probe > best_other_length) {
            best_other = found.other;
            best_other_length = probe;
        }
        if (found.selected || found.other)
            low = probe + 1;
        else
            high = probe - 1;
    }
    return best_selected ? best_selected : best_other;
}

}
