#include "updater/SlotWatchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using movarn::updater::SlotWatchdog;
using namespace std::chrono_literals;

bool becomes_true(const std::atomic<int>& value, std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    while (value == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    return value != 0;
}

TEST(SlotWatchdog, FiresOnceTheLimitHasPassedSinceArming)
{
    std::atomic<int> fired { 0 };
    SlotWatchdog watchdog(20ms, [&] { ++fired; });
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(fired, 0) << "not armed";
    watchdog.arm();
    EXPECT_TRUE(becomes_true(fired, 10s));
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(fired, 1) << "once per arming";
}

TEST(SlotWatchdog, DisarmingInTimeKeepsItQuiet)
{
    std::atomic<int> fired { 0 };
    SlotWatchdog watchdog(1s, [&] { ++fired; });
    for (int file = 0; file < 3; ++file) {
        watchdog.arm();
        std::this_thread::sleep_for(10ms);
        watchdog.disarm();
    }
    std::this_thread::sleep_for(1300ms);
    EXPECT_EQ(fired, 0);
    // Arming again starts the time afresh.
    watchdog.arm();
    EXPECT_TRUE(becomes_true(fired, 10s));
}

}
