#include "MainWindowTest.h"

#include "framework/time/Date.h"
#include "ui/main/infopane/ValueFormats.h"
#include "util/DateTexts.h"
#include "util/HelperState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace movarn::test {
namespace {

namespace formats = ui::value_formats;
using Cases = std::vector<std::pair<double, std::string>>;

TEST(ValueFormatsTest, ClockReadings)
{
    const Cases cases { { 0, "0:00" }, { 5, "0:05" }, { 65, "1:05" }, { 754, "12:34" }, { 3599, "59:59" },
        { 3600, "1:00:00" }, { 3723, "1:02:03" }, { 90000, "25:00:00" }, { 59.9, "0:59" }, { -5, "0:00" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formats::clock_time(seconds, ":"), text) << seconds;
    EXPECT_EQ(formats::clock_time(3723, "."), "1.02.03");
}

TEST(ValueFormatsTest, SizesWithTheirUnit)
{
    const Cases cases { { 0.5, "512.0 KB" }, { 1, "1.0 MB" }, { 1.5, "1.5 MB" }, { 700.256, "700.26 MB" },
        { 1023.999, "1024.0 MB" }, { 1024, "1.0 GB" }, { 2560, "2.5 GB" }, { 0.0001, ".1 KB" }, { -3, ".0 KB" } };
    for (const auto& [megabytes, text] : cases)
        EXPECT_EQ(formats::size_with_unit(megabytes), text) << megabytes;
}

TEST(ValueFormatsTest, SpansInWords)
{
    const Cases cases { { 45.7, "45 seconds" }, { 1, "1 second" }, { 0, "0 seconds" }, { 60, "1.0 minute" },
        { 90, "1.5 minutes" }, { 3600, "1.0 hour" }, { 5400, "1.5 hours" }, { 86400, "1.0 day" },
        { 100000, "1.16 days" }, { 172800, "2.0 days" }, { 3599.9, "60.0 minutes" }, { -60, "0 seconds" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(formats::span_in_words(seconds), text) << seconds;
}

TEST(ValueFormatsTest, NumberPatterns)
{
    const Cases at_most_two { { 12, "12." }, { 0.5, ".5" }, { 1.005, "1." }, { 2.25, "2.25" }, { 0, "." } };
    for (const auto& [value, text] : at_most_two)
        EXPECT_EQ(formats::two_decimals_at_most(value), text) << value;
    const Cases one_or_two { { 1, "1.0" }, { 2.25, "2.25" }, { 1.5, "1.5" }, { 1.999, "2.0" } };
    for (const auto& [value, text] : one_or_two)
        EXPECT_EQ(formats::one_or_two_decimals(value), text) << value;
}

class WindowValueFormatsTest : public MainWindowTest { };

TEST_F(WindowValueFormatsTest, TheWindowUsesTheTimeSeparatorAndTheShortDateForms)
{
    ui::MainWindow& main = made();
    Variables::helpers().TimeConstant = ":";
    EXPECT_EQ(main.GetTime(3723), "1:02:03");
    EXPECT_EQ(main.GetSize(2560), "2.5 GB");
    EXPECT_EQ(main.GetStringTime(100000), "1.16 days");

    fw::Date midnight;
    midnight.SetTotalSeconds(3'000'000'000.0 - std::fmod(3'000'000'000.0, 86400));
    const std::string date_only = main.GetDateString(midnight.TotalSeconds(), false);
    EXPECT_EQ(date_only, midnight.ShortDate());
    EXPECT_EQ(main.GetDateString(midnight.TotalSeconds(), true), date_only + ", " + midnight.ShortTime());
    EXPECT_EQ(main.GetDateAsNum(3'000'012'345.5), 3'000'012'345.5);
}

}
}
