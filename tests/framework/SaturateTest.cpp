#include "framework/base/Saturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

TEST(Saturate, ConvertsEveryDoubleWithoutOverflow)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double in; std::int32_t out32; std::int64_t out64; };
    const Case cases[] = {
        { 0.0, 0, 0 },
        { 2.9, 2, 2 },
        { -2.9, -2, -2 },
        { nan, 0, 0 },
        { inf, INT32_MAX, INT64_MAX },
        { -inf, INT32_MIN, INT64_MIN },
        { 1e300, INT32_MAX, INT64_MAX },
        { -1e300, INT32_MIN, INT64_MIN },
        { 3e9, INT32_MAX, 3'000'000'000 },
        { 9.3e18, INT32_MAX, INT64_MAX },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fw::saturating_cast<std::int32_t>(c.in), c.out32) << c.in;
        EXPECT_EQ(fw::saturating_cast<std::int64_t>(c.in), c.out64) << c.in;
    }
    EXPECT_EQ(fw::saturating_cast<std::uint8_t>(-5.0), 0);
    EXPECT_EQ(fw::saturating_cast<std::uint64_t>(2e19), UINT64_MAX);
    EXPECT_EQ(fw::saturating_round<std::int32_t>(2.5), 3);
    EXPECT_EQ(fw::saturating_round<std::int32_t>(-2.5), -3);
}
