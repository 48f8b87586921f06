#include "util/DateTexts.h"

#include "framework/base/Saturate.h"
#include "framework/text/Text.h"
#include "framework/text/TextFunctions.h"
#include "util/DateNames.h"
#include "util/HelperState.h"
#include "util/LocaleDateFormat.h"

#include <cmath>
#include <string>

namespace movarn::Variables {

namespace {

using fw::text::NthField;
using fw::text::Trim;
using fw::text::Val;

int to_int(double value)
{
    return fw::saturating_cast<int>(value);
}

// Now, without the fraction of the current second.
fw::Date now_in_whole_seconds()
{
    fw::Date now;
    now.SetTotalSeconds(std::floor(now.TotalSeconds()));
    return now;
}

// Sets the calendar date in one step. Setting the month while the day is
// still today's would carry 31 January into March when February is typed;
// starting from the first of the month keeps only the carries the text asks
// for (month 13, day 0).
void set_calendar_date(fw::Date& date, int year, int month, int day)
{
    date.SetDay(1);
    date.SetYear(year);
    date.SetMonth(month);
    date.SetDay(day);
}

// The no-break and other wide spaces that some locales put in dates and
// times become blanks, "," is followed by a blank, and runs of blanks
// shrink to one.
std::string normalise_blanks(std::string_view text)
{
    static constexpr std::string_view kSpaces[] = {
        "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "\xE2\x80\x87", "\xE3\x80\x80", "\t",
    };
    std::string normalised(text);
    for (std::string_view space : kSpaces)
        normalised = fw::text::ReplaceAll(normalised, space, " ");
    normalised = fw::text::ReplaceAll(normalised, ",", ", ");
    while (normalised.find("  ") != std::string::npos)
        normalised = fw::text::ReplaceAll(normalised, "  ", " ");
    return normalised;
}

std::string date_field(const std::string& date_part, int position)
{
    return Trim(NthField(date_part, helpers().DateConstant, position));
}

int month_number(const std::string& field)
{
    if (const auto month = month_of_name(field))
        return *month;
    return to_int(Val(field));
}

// A typed year: 100 and later as written, 0 to 49 in the 2000s, 50 to 99 in
// the 1900s.
int full_year(double typed)
{
    if (typed >= 100)
        return to_int(typed);
    return to_int(typed < 50 ? typed + 2000 : typed + 1900);
}

// Where the clock and the evening marker stand among the words of a time.
struct TimeLayout {
    int clock_word;
    int marker_word;
    bool twelve_hour;
};

TimeLayout time_layout()
{
    const bool marker_first = !helpers().AMPMConstant.empty() && fw::text::equals_ci(NthField(helpers().short_time_probe, " ", 1), helpers().AMPMConstant);
    TimeLayout layout { marker_first ? 2 : 1, marker_first ? 1 : 2, false };
    // 17:15 shows its hour as 5 on a 12-hour clock; any other form is read
    // as a 24-hour clock, whose marker (if the locale has one) means nothing.
    const std::string clock = NthField(helpers().short_time_probe, " ", layout.clock_word);
    layout.twelve_hour = Val(Trim(NthField(clock, helpers().TimeConstant, 1))) == 5;
    return layout;
}

void set_typed_time(fw::Date& date, const std::string& time_part)
{
    const TimeLayout layout = time_layout();
    const std::string clock = Trim(NthField(time_part, " ", layout.clock_word));
    const std::string hour = Trim(NthField(clock, helpers().TimeConstant, 1));
    const std::string minute = Trim(NthField(clock, helpers().TimeConstant, 2));
    if (!hour.empty())
        date.SetHour(to_int(Val(hour)));
    if (!minute.empty())
        date.SetMinute(to_int(Val(minute)));
    if (!layout.twelve_hour)
        return;
    const bool evening = fw::text::equals_ci(Trim(NthField(time_part, " ", layout.marker_word)), helpers().AMPMConstant);
    if (date.Hour() == 12 && !evening)
        date.SetHour(0);
    else if (date.Hour() != 12 && evening)
        date.SetHour(date.Hour() + 12);
}

}

fw::Date ParseMovarnDate(std::string_view text)
{
    const std::string normalised = Trim(normalise_blanks(text));
    std::string date_part;
    std::string time_part = Trim(NthField(normalised, ", ", 2));
    if (!time_part.empty()) {
        date_part = Trim(NthField(normalised, ", ", 1));
    } else if (helpers().DateConstant.find(' ') != std::string::npos) {
        // A date written with blanks ("14 Oct 1985") is all date.
        date_part = normalised;
    } else {
        date_part = Trim(NthField(normalised, " ", 1));
        time_part = Trim(NthField(normalised, " ", 2));
    }

    fw::Date result = now_in_whole_seconds();
    const std::string month = date_field(date_part, helpers().MonthConstant);
    const std::string day = date_field(date_part, helpers().DayConstant);
    const std::string year = date_field(date_part, helpers().YearConstant);
    set_calendar_date(result,
        year.empty() ? result.Year() : full_year(Val(year)),
        month.empty() ? result.Month() : month_number(month),
        day.empty() ? result.Day() : to_int(Val(day)));

    // Without a typed time the current time stays as it is.
    if (!time_part.empty())
        set_typed_time(result, time_part);
    return result;
}

double GetDateAsNum(std::string_view text, bool month_first)
{
    const std::string date_part = NthField(text, ", ", 1);
    const std::string separator = date_part.find('/') != std::string::npos ? "/" : helpers().DateConstant;
    auto field = [&](int position) { return Trim(NthField(date_part, separator, position)); };

    const std::string month = field(month_first ? 1 : helpers().MonthConstant);
    const std::string day = field(month_first ? 2 : helpers().DayConstant);
    const std::string year = field(month_first ? 3 : helpers().YearConstant);

    fw::Date date = now_in_whole_seconds();
    set_calendar_date(date, full_year(std::trunc(Val(year))), month_number(month), to_int(Val(day)));
    date.SetHour(0);
    date.SetMinute(0);
    date.SetSecond(0);

    const std::string time_part = NthField(text, ", ", 2);
    if (!time_part.empty()) {
        date.SetHour(to_int(Val(NthField(time_part, helpers().TimeConstant, 1))));
        date.SetMinute(to_int(Val(NthField(time_part, helpers().TimeConstant, 2))));
        date.SetSecond(to_int(Val(NthField(time_part, helpers().TimeConstant, 3))));
    }
    return date.TotalSeconds();
}

double GetDateAsNum(double seconds, bool keep_time)
{
    if (keep_time)
        return seconds;
    const fw::Date date = fw::Date::from_total_seconds(seconds);
    return seconds - date.Hour() * 3600.0 - date.Minute() * 60.0 - date.Second();
}

}
