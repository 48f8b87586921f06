#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace fw {

// Converts a double to an integer type without undefined behaviour: the value
// is truncated toward zero, clamped to the type's range, and NaN becomes 0.
// Every double that becomes an integer (a stored date, a width, a count read
// from another computer) goes through here.
template<std::integral Int>
[[nodiscard]] constexpr Int saturating_cast(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr auto lowest = std::numeric_limits<Int>::lowest();
    constexpr auto highest = std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(lowest))
        return lowest;
    // highest may not be representable; compare against 2^bits instead.
    if (value >= static_cast<double>(highest))
        return highest;
    return static_cast<Int>(value);
}

// Rounds half away from zero, then saturates (the framework's Round).
template<std::integral Int>
[[nodiscard]] Int saturating_round(double value)
{
    return saturating_cast<Int>(std::round(value));
}

}
