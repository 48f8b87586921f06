#include "util/DateTexts.h"

#include "framework/base/ProgramContext.h"
#include "framework/locale/Locale.h"
#include "framework/time/Clock.h"
#include "util/HelperState.h"
#include "util/LocaleDateFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace movarn;

namespace {

fw::Date make_date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return fw::Date::from_fields(year, month, day, hour, minute, second);
}

// Installs a locale's date values and a fixed "now" for one test.
class DateTexts : public ::testing::Test {
protected:
    void SetUp() override { set_now(make_date(2024, 3, 9, 8, 7, 6)); }

    void set_now(const fw::Date& now) { m_clock.set_unix_time(now.unix_time()); }

    static void use_us_locale()
    {
        Variables::helpers().MonthConstant = 1;
        Variables::helpers().DayConstant = 2;
        Variables::helpers().YearConstant = 3;
        Variables::helpers().DateConstant = "/";
        Variables::helpers().TimeConstant = ":";
        Variables::helpers().AMPMConstant = "PM";
        Variables::helpers().short_time_probe = "5:15 PM";
    }

    static void use_german_locale()
    {
        Variables::helpers().MonthConstant = 2;
        Variables::helpers().DayConstant = 1;
        Variables::helpers().YearConstant = 3;
        Variables::helpers().DateConstant = ".";
        Variables::helpers().TimeConstant = ":";
        Variables::helpers().AMPMConstant = "PM";
        Variables::helpers().short_time_probe = "17:15";
    }

    fw::ScopedProgramContext m_context;
    fw::ManualClock m_clock;
    fw::ScopedOverride<const fw::Clock> m_scoped_clock { fw::clock_in_use, m_clock };
};

struct Expected {
    int year, month, day, hour, minute;
};

void expect_date(const fw::Date& date, const Expected& e, const std::string& text)
{
    EXPECT_EQ(date.Year(), e.year) << text;
    EXPECT_EQ(date.Month(), e.month) << text;
    EXPECT_EQ(date.Day(), e.day) << text;
    EXPECT_EQ(date.Hour(), e.hour) << text;
    EXPECT_EQ(date.Minute(), e.minute) << text;
}

}

TEST_F(DateTexts, ParsesTwelveHourTextsInMonthDayYearOrder)
{
    use_us_locale();
    struct Case {
        const char* text;
        Expected expected;
    };
    const Case cases[] = {
        { "10/14/1985, 5:15 PM", { 1985, 10, 14, 17, 15 } },
        { "10/14/85,5:15 pm", { 1985, 10, 14, 17, 15 } },
        { "  10/14/1985 ,   5:15   PM ", { 1985, 10, 14, 17, 15 } },
        { "10/14/1985, 5:15\xE2\x80\xAFPM", { 1985, 10, 14, 17, 15 } },   // narrow no-break space
        { "10/14/1985, 12:30 AM", { 1985, 10, 14, 0, 30 } },
        { "10/14/1985, 12:30 PM", { 1985, 10, 14, 12, 30 } },
        { "10/14/1985, 5:15 AM", { 1985, 10, 14, 5, 15 } },
        // Without a comma only the first word after the date is the time.
        { "10/14/1985 5:15 PM", { 1985, 10, 14, 5, 15 } },
        { "10/14/49", { 2049, 10, 14, 8, 7 } },
        { "10/14/50", { 1950, 10, 14, 8, 7 } },
        { "10/14/99", { 1999, 10, 14, 8, 7 } },
        { "10/14/1901", { 1901, 10, 14, 8, 7 } },
        // Years of 100 and later are taken as written.
        { "10/14/1900", { 1900, 10, 14, 8, 7 } },
        { "10/14/1850", { 1850, 10, 14, 8, 7 } },
        { "10/14/100", { 100, 10, 14, 8, 7 } },
        // Missing fields keep today's.
        { "10/14", { 2024, 10, 14, 8, 7 } },
        { "", { 2024, 3, 9, 8, 7 } },
        // Out-of-range values carry like the calendar.
        { "13/1/2000", { 2001, 1, 1, 8, 7 } },
        { "3/0/2000", { 2000, 2, 29, 8, 7 } },
    };
    for (const Case& c : cases)
        expect_date(Variables::ParseMovarnDate(c.text), c.expected, c.text);
}

TEST_F(DateTexts, ParsedTimeKeepsTheCurrentSeconds)
{
    use_us_locale();
    EXPECT_EQ(Variables::ParseMovarnDate("10/14/1985, 5:15 PM").Second(), 6);
}

TEST_F(DateTexts, TextWithoutTimeKeepsTheCurrentHourEvenAtNoon)
{
    use_us_locale();
    set_now(make_date(2024, 3, 9, 12, 40));
    expect_date(Variables::ParseMovarnDate("10/14/1985"), { 1985, 10, 14, 12, 40 }, "no time at noon");
}

TEST_F(DateTexts, TypedMonthDoesNotCarryTodaysDayIntoTheNextMonth)
{
    use_us_locale();
    set_now(make_date(2024, 1, 31, 9, 0));
    expect_date(Variables::ParseMovarnDate("2/14/1985"), { 1985, 2, 14, 9, 0 }, "2/14/1985");
    EXPECT_EQ(Variables::GetDateAsNum("2/14/1985", true), make_date(1985, 2, 14).TotalSeconds());
}

TEST_F(DateTexts, TwentyFourHourLocaleReadsTheHourAsTyped)
{
    use_german_locale();
    struct Case {
        const char* text;
        Expected expected;
    };
    const Case cases[] = {
        { "14.10.85, 17:15", { 1985, 10, 14, 17, 15 } },
        { "14.10.1985, 00:30", { 1985, 10, 14, 0, 30 } },
        { "14.10.1985, 12:05", { 1985, 10, 14, 12, 5 } },
        // The marker means nothing on a 24-hour clock.
        { "14.10.1985, 5:15 PM", { 1985, 10, 14, 5, 15 } },
    };
    for (const Case& c : cases)
        expect_date(Variables::ParseMovarnDate(c.text), c.expected, c.text);
}

TEST_F(DateTexts, MarkerBeforeTheClockIsFoundFromTheLocale)
{
    Variables::read_locale_date_format(fw::Locale::named("ko_KR"));
    const std::string evening = "\xEC\x98\xA4\xED\x9B\x84";   // 오후
    const std::string morning = "\xEC\x98\xA4\xEC\xA0\x84";   // 오전
    expect_date(Variables::ParseMovarnDate("85. 10. 14., " + evening + " 5:15"), { 1985, 10, 14, 17, 15 }, "evening");
    expect_date(Variables::ParseMovarnDate("85. 10. 14., " + morning + " 12:15"), { 1985, 10, 14, 0, 15 }, "morning");
}

TEST_F(DateTexts, LocaleValuesComeFromTheLocalesShortForms)
{
    struct Case {
        const char* locale;
        int month, day, year;
        const char* date_separator;
        const char* marker;
    };
    const Case cases[] = {
        { "en_US", 1, 2, 3, "/", "PM" },
        { "de_DE", 2, 1, 3, ".", "PM" },
        { "ja_JP", 2, 3, 1, "/", "\xE5\x8D\x88\xE5\xBE\x8C" },
        { "hu_HU", 2, 3, 1, ". ", "du." },
        { "C", 1, 2, 3, "/", "PM" },   // the POSIX locale: "10/14/85"
    };
    for (const Case& c : cases) {
        Variables::read_locale_date_format(fw::Locale::named(c.locale));
        EXPECT_EQ(Variables::helpers().MonthConstant, c.month) << c.locale;
        EXPECT_EQ(Variables::helpers().DayConstant, c.day) << c.locale;
        EXPECT_EQ(Variables::helpers().YearConstant, c.year) << c.locale;
        EXPECT_EQ(Variables::helpers().DateConstant, c.date_separator) << c.locale;
        EXPECT_EQ(Variables::helpers().TimeConstant, ":") << c.locale;
        EXPECT_EQ(Variables::helpers().AMPMConstant, c.marker) << c.locale;
    }
}

TEST_F(DateTexts, ReadsTheDatesTheLocaleWrites)
{
    const fw::Date shown = make_date(1985, 10, 14, 17, 15);
    for (const char* name : { "en_US", "de_DE", "en_GB", "ja_JP", "hu_HU", "nl_NL", "sv_SE", "en_CA", "C" }) {
        const fw::Locale locale = fw::Locale::named(name);
        Variables::read_locale_date_format(locale);
        const std::string text = locale.ShortDate(shown) + ", " + locale.ShortTime(shown);
        expect_date(Variables::ParseMovarnDate(text), { 1985, 10, 14, 17, 15 }, std::string(name) + ": " + text);
    }
}

TEST_F(DateTexts, GetDateAsNumReadsSmartPlaylistDates)
{
    use_german_locale();
    struct Case {
        const char* text;
        bool month_first;
        fw::Date expected;
    };
    const Case cases[] = {
        { "1/2/99, 10:20:30", true, make_date(1999, 1, 2, 10, 20, 30) },
        { "14.10.85", false, make_date(1985, 10, 14) },
        // A "/" in the date splits there whatever the locale's separator.
        { "14/10/85", false, make_date(1985, 10, 14) },
        { "14.10.2049, 7", false, make_date(2049, 10, 14, 7) },
        { "14.10.49", false, make_date(2049, 10, 14) },
        { "14.10.50", false, make_date(1950, 10, 14) },
        { "14.10.100", false, make_date(100, 10, 14) },
        { "14.10.-1", false, make_date(1999, 10, 14) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::GetDateAsNum(c.text, c.month_first), c.expected.TotalSeconds()) << c.text;
}

TEST_F(DateTexts, GetDateAsNumHasNoFractionOfTheCurrentSecond)
{
    use_german_locale();
    m_clock.set_unix_time(m_clock.unix_time() + 0.75);
    EXPECT_EQ(Variables::GetDateAsNum("14.10.85", false), make_date(1985, 10, 14).TotalSeconds());
}

TEST_F(DateTexts, GetDateAsNumOfSecondsGivesTheStartOfTheDay)
{
    const double seconds = make_date(1985, 10, 14, 17, 15, 20).TotalSeconds() + 0.5;
    EXPECT_EQ(Variables::GetDateAsNum(seconds, false), make_date(1985, 10, 14).TotalSeconds() + 0.5);
    EXPECT_EQ(Variables::GetDateAsNum(seconds, true), seconds);
}
