#pragma once

#include <cstdint>
#include <vector>

namespace movarn::ui {

// The numbers in a new random order drawn with fw::random(); the draw
// rounds, so the pool's first and last element come with half the chance
// of the others at each pick.
[[nodiscard]] std::vector<std::int32_t> shuffled(std::vector<std::int32_t> pool);

}
