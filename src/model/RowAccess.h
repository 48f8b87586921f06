#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>

namespace movarn::model {

// The row at a position of MovieData; throws fw::OutOfBoundsException for a
// position outside the array.
[[nodiscard]] MovieDatabase& row_at(std::int32_t position);
// The video of a holder row by its number; throws fw::OutOfBoundsException
// for a number outside the row's itemMovs.
[[nodiscard]] const std::shared_ptr<MovieObject>& movie_at(const MovieDatabase& holder, std::int32_t number);

}
