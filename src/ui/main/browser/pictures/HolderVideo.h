#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::ui {

// The video at that number of the holding row's list (the row
// Variables::GetCorrectIndex names: the library, the Trash or a shared
// playlist). fw::OutOfBoundsException for a number outside the list,
// fw::NilObjectException for a missing record.
[[nodiscard]] const std::shared_ptr<model::MovieObject>& holder_video(std::int32_t index);

// The same video, or nullptr when the number (or the holding row) names
// none: for input, which then does nothing there, as the painting shows
// nothing there.
[[nodiscard]] model::MovieObject* find_holder_video(std::int32_t index);
// The video at that position (from 1) of the shown list of numbers, or
// nullptr when the position or its number names none.
[[nodiscard]] model::MovieObject* find_shown_video(const std::vector<std::int32_t>& shown, std::int32_t position);

}
