#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Holder rows keep their videos in name order, and every other list refers
// to them by position; so a video enters a holder, or moves in it after a
// rename, together with a renumbering of every list that points into it:
// the itemNums of the rows it holds videos for and, when it is the holder of
// the selected sidebar row, the shown list SearchNames and the play queue
// WatchMovies.
namespace movarn::Variables {

// The order of display names: letter case ignored, canonically equivalent
// forms equal, runs of digits by their value ("clip 2" < "Clip 3" <
// "clip 10"). Negative, zero or positive.
[[nodiscard]] int compare_display_names(std::string_view a, std::string_view b);

// Where the video belongs in the holder row's itemMovs: in front of the
// first video whose name does not sort before its own. Changes nothing.
[[nodiscard]] std::int32_t InsertMovieIntoDatabase_binary_insert_value(const model::MovieObject& movie,
    std::int32_t row);

// Puts the video into the holder row at its place and renumbers the lists
// that point into the row; answers the video's number. The caller adds the
// number to the lists where the video belongs.
std::int32_t InsertMovieIntoDatabase(std::shared_ptr<model::MovieObject> movie, std::int32_t row);

// Puts the videos of the holder row back into name order (after videos
// were appended to it out of order) and renumbers every list that points
// into the row, so that each still names the same videos. Videos whose names
// compare equal keep their order. Answers the new number of each old one.
std::vector<std::int32_t> SortHolderByName(std::int32_t row);

// Moves a renamed video of the holder row from its old number to its new
// place, renumbers every list that points into the row so that each still
// names the same videos, sorts the shown list again and answers the new
// number.
std::int32_t ResortNameAfterRenaming(std::int32_t row, std::int32_t old_number);

}
