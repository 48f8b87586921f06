#include "util/ScrubStep.h"

#include <gtest/gtest.h>

using namespace movarn;

TEST(ScrubStep, SecondsOfEachSetting)
{
    const double expected[] = { 0.1, 0.5, 2, 5, 10, 20, 30, 60 };
    for (int setting = 0; setting < 8; ++setting)
        EXPECT_DOUBLE_EQ(Variables::getScrubSeconds(setting), expected[setting]) << setting;
    EXPECT_DOUBLE_EQ(Variables::getScrubSeconds(-1), 0.5);
    EXPECT_DOUBLE_EQ(Variables::getScrubSeconds(8), 0.5);
}
