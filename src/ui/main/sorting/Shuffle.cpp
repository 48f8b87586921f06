#include "ui/main/sorting/Shuffle.h"

#include "framework/base/Random.h"
#include "framework/base/Saturate.h"
#include "framework/runtime/Thread.h"

#include <algorithm>

namespace movarn::ui {

std::vector<std::int32_t> shuffled(std::vector<std::int32_t> pool)
{
    std::vector<std::int32_t> order;
    order.reserve(pool.size());
    while (!pool.empty()) {
        const double r = fw::random().Number();
        const auto pick = std::clamp<std::int64_t>(
            fw::saturating_round<std::int64_t>(r * static_cast<double>(pool.size() - 1)), 0,
            static_cast<std::int64_t>(pool.size()) - 1);
        order.push_back(pool[static_cast<std::size_t>(pick)]);
        pool.erase(pool.begin() + pick);
        fw::yield();
    }
    return order;
}

}
