#include "model/CellRecords.h"

#include "framework/time/Clock.h"

#include <gtest/gtest.h>

using movarn::model::InlineEditRect;
using movarn::model::MousePoint;

TEST(InlineEditRect, KeepsTheConstructorsArgumentOrder)
{
    const InlineEditRect area(6, 2, 12, true, 10, 20, 30, 40, 50, 60);
    EXPECT_EQ(area.heading, 6);
    EXPECT_EQ(area.align, 2);
    EXPECT_EQ(area.size, 12);
    EXPECT_TRUE(area.bold);
    EXPECT_EQ(area.left, 10);
    EXPECT_EQ(area.top, 20);
    EXPECT_EQ(area.width, 30);
    EXPECT_EQ(area.height, 40);
    EXPECT_EQ(area.max_width, 50);
    EXPECT_EQ(area.max_height, 60);
    EXPECT_EQ(area.image_left, 0);
    EXPECT_EQ(area.image_top, 0);
}

TEST(MousePoint, TakesTheMonotonicTimeInSeconds)
{
    fw::ManualClock clock;
    const fw::ScopedOverride scoped(fw::clock_in_use, clock);
    const MousePoint first(3, 4);
    clock.advance_microseconds(250'000);
    const MousePoint second(5, 6);

    EXPECT_EQ(first.x, 3);
    EXPECT_EQ(first.y, 4);
    EXPECT_DOUBLE_EQ(first.time, 1.0);   // the manual clock starts at one second
    EXPECT_DOUBLE_EQ(second.time - first.time, 0.25);
}
