#pragma once

#include <cstdint>
#include <optional>

namespace movarn::model {
class MovieObject;
}

namespace movarn::ui {

// The comparison keys of the merge sort: whether R goes strictly before L
// when ordered by the key ascending. Keys the table does not know make every
// pair equal. Text keys compare case-insensitively, canonically equivalent
// forms alike and digit runs by value; "empty last" keys (album, author,
// genre, notes) put empty texts after every other ascending.
[[nodiscard]] bool goes_before(const model::MovieObject& right, const model::MovieObject& left, std::int32_t key);

// The number a numeric key (length, size, dates, rating, pixel count, import
// batch, play count, put-back order) orders the video by: goes_before
// compares these with <. nullopt for the text keys and unknown keys.
[[nodiscard]] std::optional<double> numeric_sort_value(const model::MovieObject& movie, std::int32_t key);

}
