#include "framework/base/Random.h"

#include <utility>

namespace fw {

Random::Random()
    : m_engine(std::random_device {}())
{
}

double Random::Number()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

std::int64_t Random::InRange(std::int64_t low, std::int64_t high)
{
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<std::int64_t>(low, high)(m_engine);
}

Random& random()
{
    static Random shared;
    return shared;
}

}
