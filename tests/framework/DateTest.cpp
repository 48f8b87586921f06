#include "framework/time/Clock.h"
#include "framework/time/Date.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using fw::Date;

using movarn::test::ScopedTimeZone;

TEST(Date, CountsSecondsFrom1904)
{
    Date date = Date::from_total_seconds(0);
    EXPECT_EQ(date.Year(), 1904);
    EXPECT_EQ(date.Month(), 1);
    EXPECT_EQ(date.Day(), 1);
    EXPECT_EQ(date.DayOfWeek(), 6) << "1 January 1904 was a Friday";
    date.SetYear(1970);
    EXPECT_DOUBLE_EQ(date.TotalSeconds(), 2082844800.0);
    EXPECT_EQ(Date::from_total_seconds(-1).Year(), 1903);
}

TEST(Date, FromFieldsCarriesLikeTheSetters)
{
    const Date date = Date::from_fields(2020, 3, 31, 10, 5, 6);
    EXPECT_EQ(date.Year(), 2020);
    EXPECT_EQ(date.Day(), 31);
    EXPECT_EQ(date.Second(), 6);
    EXPECT_DOUBLE_EQ(date.TotalSeconds(), std::floor(date.TotalSeconds()));
    const Date carried = Date::from_fields(2020, 13, 0, 24);
    EXPECT_EQ(carried.Year(), 2021);
    EXPECT_EQ(carried.Month(), 1);
    EXPECT_EQ(carried.Day(), 1);
    EXPECT_EQ(carried.Hour(), 0);
}

TEST(Date, ComponentsCarryOver)
{
    struct Case { void (Date::*setter)(int); int value; int year, month, day, hour; };
    const Case cases[] = {
        { &Date::SetMonth, 13, 2021, 1, 31, 10 },
        { &Date::SetMonth, 0, 2019, 12, 31, 10 },
        { &Date::SetDay, 0, 2020, 2, 29, 10 },
        { &Date::SetDay, 32, 2020, 4, 1, 10 },
        { &Date::SetHour, 25, 2020, 4, 1, 1 },
        { &Date::SetHour, -1, 2020, 3, 30, 23 },
    };
    for (const auto& c : cases) {
        Date date = Date::from_total_seconds(0);
        date.SetYear(2020);
        date.SetMonth(3);
        date.SetDay(31);
        date.SetHour(10);
        (date.*c.setter)(c.value);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), c.hour);
    }
}

TEST(Date, WallClockFollowsTheLocalTimeZone)
{
    ScopedTimeZone zone("XST-2");
    const Date epoch = Date::from_unix_time(0);
    EXPECT_EQ(epoch.Year(), 1970);
    EXPECT_EQ(epoch.Hour(), 2);
    EXPECT_DOUBLE_EQ(epoch.TotalSeconds(), 2082844800.0 + 7200.0);
    EXPECT_DOUBLE_EQ(epoch.unix_time(), 0.0);
}

TEST(Date, NowComesFromTheInstalledClock)
{
    ScopedTimeZone zone("UTC0");
    fw::ManualClock manual;
    manual.set_unix_time(86400.5);
    fw::ScopedOverride installed(fw::clock_in_use, manual);
    const Date now;
    EXPECT_DOUBLE_EQ(now.TotalSeconds(), 2082844800.0 + 86400.5);
    EXPECT_EQ(now.DayOfYear(), 2);

    const double before = fw::Microseconds();
    manual.advance_microseconds(1'000'000);
    EXPECT_DOUBLE_EQ(fw::Microseconds() - before, 1e6);
}

TEST(Date, DaylightSavingTimeIsTakenAtTheInstalledClocksNow)
{
    // Central European rules: summer time from the last Sunday of March.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    fw::ManualClock manual;
    fw::ScopedOverride installed(fw::clock_in_use, manual);
    const struct {
        double unix_time;
        bool daylight;
    } cases[] = {
        { 1'705'320'000.0, false },   // 15 January 2024
        { 1'721'044'800.0, true },    // 15 July 2024
        { 1'711'846'799.0, false },   // 31 March 2024, 00:59:59 UTC: a second before the change
        { 1'711'846'800.0, true },    // 01:00 UTC
    };
    for (const auto& c : cases) {
        manual.set_unix_time(c.unix_time);
        EXPECT_EQ(fw::daylight_saving_time_now(), c.daylight) << c.unix_time;
    }
    ScopedTimeZone without_summer_time("UTC0");
    manual.set_unix_time(1'721'044'800.0);
    EXPECT_FALSE(fw::daylight_saving_time_now());
}

TEST(Date, ShortFormsShowTheStoredClockTime)
{
    Date date = Date::from_total_seconds(0);
    date.SetYear(2024);
    date.SetMonth(11);
    date.SetDay(23);
    date.SetHour(15);
    date.SetMinute(4);
    // Whatever the locale's order, the short date holds the day and the year,
    // and the short time the minutes of the stored clock time.
    for (const char* zone : { "UTC0", "EST5EDT" }) {
        const ScopedTimeZone scoped(zone);
        EXPECT_NE(date.ShortDate().find("23"), std::string::npos) << date.ShortDate();
        EXPECT_NE(date.ShortDate().find("24"), std::string::npos) << date.ShortDate();
        EXPECT_NE(date.ShortTime().find(":04"), std::string::npos) << date.ShortTime();
        EXPECT_TRUE(date.ShortTime().find("3:04") != std::string::npos
            || date.ShortTime().find("15:04") != std::string::npos)
            << date.ShortTime();
    }
}
