#include "framework/locale/Locale.h"

#include <gtest/gtest.h>

namespace {

fw::Date october_14_1985_at(int hour, int minute)
{
    return fw::Date::from_fields(1985, 10, 14, hour, minute);
}

}

TEST(Locale, GivesTheShortFormsAndSeparatorsOfTheLocale)
{
    struct Case {
        const char* name;
        const char* short_date;
        const char* short_time;
        const char* date_separator;
        const char* time_separator;
    };
    const Case cases[] = {
        { "en_US", "10/14/85", "5:15 PM", "/", ":" },
        { "de_DE", "14.10.85", "17:15", ".", ":" },
        { "sv_SE", "1985-10-14", "17:15", "-", ":" },
        { "ko_KR", "85. 10. 14.", "\xEC\x98\xA4\xED\x9B\x84 5:15", ". ", ":" },
    };
    for (const Case& c : cases) {
        const fw::Locale locale = fw::Locale::named(c.name);
        EXPECT_EQ(locale.ShortDate(october_14_1985_at(17, 15)), c.short_date) << c.name;
        EXPECT_EQ(locale.ShortTime(october_14_1985_at(17, 15)), c.short_time) << c.name;
        EXPECT_EQ(locale.DateSeparator(), c.date_separator) << c.name;
        EXPECT_EQ(locale.TimeSeparator(), c.time_separator) << c.name;
    }
}

TEST(Locale, EveningPrefixIsTrimmed)
{
    EXPECT_EQ(fw::Locale::named("en_US").EveningPrefix(), "PM");
    EXPECT_EQ(fw::Locale::named("nl_NL").EveningPrefix(), "p.m.");
}

TEST(Locale, SystemLocaleAnswers)
{
    EXPECT_FALSE(fw::Locale::system().ShortDate(october_14_1985_at(9, 0)).empty());
}
