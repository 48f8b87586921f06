#include "framework/locale/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
        // A narrow no-break space stands before the marker, as CLDR has it now.
        { "en_US", "10/14/85", "5:15\u202FPM", "/", ":" },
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

TEST(Locale, TheSystemLocaleFollowsTheTimeSetting)
{
    const std::string saved_all = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    const std::string saved_time = std::getenv("LC_TIME") ? std::getenv("LC_TIME") : "";
    unsetenv("LC_ALL");
    setenv("LC_TIME", "de_DE.UTF-8", 1);
    EXPECT_EQ(fw::Locale::system().ShortDate(october_14_1985_at(9, 0)), "14.10.85");
    EXPECT_EQ(october_14_1985_at(17, 15).ShortTime(), "17:15") << "dates use the same locale";
    setenv("LC_ALL", "sv_SE", 1);
    EXPECT_EQ(fw::Locale::system().ShortDate(october_14_1985_at(9, 0)), "1985-10-14") << "LC_ALL comes first";
    if (saved_all.empty())
        unsetenv("LC_ALL");
    else
        setenv("LC_ALL", saved_all.c_str(), 1);
    if (saved_time.empty())
        unsetenv("LC_TIME");
    else
        setenv("LC_TIME", saved_time.c_str(), 1);
}
