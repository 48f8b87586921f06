#pragma once

#include "model/Forward.h"

#include <cstdint>
#include <memory>

namespace movarn::ui {

// The video at that number of the holding row's list (the row
// Variables::GetCorrectIndex names: the library, the Trash or a shared
// playlist). fw::OutOfBoundsException for a number outside the list,
// fw::NilObjectException for a missing record.
[[nodiscard]] const std::shared_ptr<model::MovieObject>& holder_video(std::int32_t index);

}
