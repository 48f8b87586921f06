#include "util/DateNames.h"

#include <gtest/gtest.h>

using namespace movarn;

TEST(DateNames, MonthNamesAreEnglish)
{
    EXPECT_EQ(Variables::GetMonthName(1), "January");
    EXPECT_EQ(Variables::GetMonthName(10), "October");
    EXPECT_EQ(Variables::GetMonthName(12), "December");
    EXPECT_EQ(Variables::GetMonthName(0), "");
    EXPECT_EQ(Variables::GetMonthName(13), "");
}

TEST(DateNames, Ordinals)
{
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        { 0, "0th" }, { 1, "1st" }, { 2, "2nd" }, { 3, "3rd" }, { 4, "4th" }, { 11, "11th" }, { 12, "12th" },
        { 13, "13th" }, { 20, "20th" }, { 21, "21st" }, { 22, "22nd" }, { 23, "23rd" }, { 100, "100th" },
        { 101, "101st" }, { 111, "111th" }, { 112, "112th" }, { 121, "121st" }, { -1, "-1th" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::append_1st_2nd_3rd_4th(c.number), c.text);
}

TEST(DateNames, MonthNamesOfTheProgramsLanguages)
{
    struct Case {
        const char* name;
        std::optional<int> month;
    };
    const Case cases[] = {
        { "Oct", 10 }, { "OCTOBER", 10 }, { "okt.", 10 }, { "10\xE6\x9C\x88", 10 },    // 10月
        { "M\xC3\xA4rz", 3 }, { "m\xC3\xA4rz", 3 }, { "\xD0\xBC\xD0\xB0\xD1\x8F", 5 },   // März, мая
        { "Aralık", 12 }, { "", std::nullopt }, { "Octo", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::month_of_name(c.name), c.month) << c.name;
}
