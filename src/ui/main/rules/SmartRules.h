#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace movarn::model {
class MovieObject;
class SmartDataClass;
}

// Whether a video satisfies the rules of a smart sidebar row. A row's
// smartClass is a flat list in display order: a group rule (act 27) is
// followed by its num direct members, a nested group counting as one.
namespace movarn::ui::smart_rules {

inline constexpr std::int32_t kGroup = 27;
inline constexpr std::int32_t kAny = 1;
inline constexpr std::int32_t kAll = 2;

// The number of top-level rules: the list's length less every group's
// member count, for a list whose groups end within it.
[[nodiscard]] std::int32_t top_level_count(const std::vector<model::SmartDataClass>& rules);

// Whether the video satisfies the rules of the row at row_index of
// MovieData; every video does while the row's rules are switched off.
// row_for_id maps a row id to its position in MovieData (0: no row), for the
// "Playlist" rules.
[[nodiscard]] bool movie_good(model::MovieObject& movie, std::int32_t row_index, std::int32_t movie_number,
    std::int32_t rule_count, std::span<const std::int32_t> row_for_id);

// Walks rule_count rules of one level after rule_cursor, with the members
// of its groups, and leaves the cursor on the last rule walked. The top level
// (cursor -1 on entry) stops at its first deciding rule; a decided nested
// level, and a skip_only one, only moves the cursor. A level whose count runs
// past the end of the list fails.
[[nodiscard]] bool walk_level(model::MovieObject& movie, std::int32_t row_index, std::int32_t movie_number,
    std::int32_t& rule_cursor, std::int32_t rule_count, std::int32_t any_all, bool skip_only,
    std::span<const std::int32_t> row_for_id);

// One rule that is not a group, without the empty-text rule; a rule whose
// attribute or comparison the rules do not know fails.
[[nodiscard]] bool test_rule(model::MovieObject& movie, const model::SmartDataClass& rule, std::int32_t movie_number,
    std::span<const std::int32_t> row_for_id);

}
