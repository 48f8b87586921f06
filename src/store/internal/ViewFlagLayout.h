#pragma once

#include "model/MovieDatabase.h"

#include <array>
#include <cstddef>

namespace movarn::store {

// The show flags of a row's 'plvw' head, in the order stored (not the
// order of the row's members). Older versions wrote only the first 14, then
// 15; the current form adds the last 6 and one retired flag, always false.
inline constexpr std::array<bool model::MovieDatabase::*, 21> kStoredViewFlags { {
    &model::MovieDatabase::show_names,
    &model::MovieDatabase::show_extensions,
    &model::MovieDatabase::show_times,
    &model::MovieDatabase::show_ratings,
    &model::MovieDatabase::show_authors,
    &model::MovieDatabase::show_albums,
    &model::MovieDatabase::show_genres,
    &model::MovieDatabase::show_play_counts,
    &model::MovieDatabase::show_file_sizes,
    &model::MovieDatabase::show_notes,
    &model::MovieDatabase::show_dates,
    &model::MovieDatabase::show_keywords,
    &model::MovieDatabase::show_dimensions,
    &model::MovieDatabase::show_extended_info,
    &model::MovieDatabase::show_file_paths,
    &model::MovieDatabase::show_import_dates,
    &model::MovieDatabase::thumbnail_sort_reversed,
    &model::MovieDatabase::list_sort_reversed,
    &model::MovieDatabase::gallery_sort_reversed,
    &model::MovieDatabase::show_last_played,
    &model::MovieDatabase::show_formats,
} };
inline constexpr std::size_t kOldestViewFlags = 14;
inline constexpr std::size_t kOlderViewFlags = 15;

}
