#include "framework/time/Date.h"

#include "framework/base/Saturate.h"
#include "framework/time/Clock.h"

#include <cmath>
#include <ctime>

namespace fw {

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
constexpr std::int64_t days_from_civil(std::int64_t y, std::int64_t m, std::int64_t d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year, month, day;
};

constexpr Civil civil_from_days(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp + (mp < 10 ? 3 : -9);
    return { yoe + era * 400 + (m <= 2), m, d };
}

constexpr std::int64_t kEpoch1904 = days_from_civil(1904, 1, 1);

std::int64_t floor_div(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

}

Date::Date()
    : Date(from_unix_time(clock().unix_time()))
{
}

Date Date::from_total_seconds(double total_seconds)
{
    return Date(total_seconds);
}

Date Date::from_fields(int year, int month, int day, int hour, int minute, int second)
{
    Date date(0);
    date.set_fields({ year, month, day, hour, minute, second, 0 });
    return date;
}

Date Date::from_unix_time(double seconds)
{
    const auto whole = static_cast<std::time_t>(saturating_cast<std::int64_t>(std::floor(seconds)));
    std::tm local {};
    if (!localtime_r(&whole, &local))
        return Date(0);
    Date date(0);
    date.set_fields({ local.tm_year + 1900LL, local.tm_mon + 1LL, local.tm_mday + 0LL, local.tm_hour + 0LL,
        local.tm_min + 0LL, local.tm_sec + 0LL, seconds - std::floor(seconds) });
    return date;
}

bool daylight_saving_time_now()
{
    const auto now = static_cast<std::time_t>(saturating_cast<std::int64_t>(std::floor(clock().unix_time())));
    std::tm local {};
    return localtime_r(&now, &local) && local.tm_isdst > 0;
}

double Date::unix_time() const
{
    const Fields f = fields();
    std::tm local {};
    local.tm_year = saturating_cast<int>(static_cast<double>(f.year - 1900));
    local.tm_mon = static_cast<int>(f.month - 1);
    local.tm_mday = static_cast<int>(f.day);
    local.tm_hour = static_cast<int>(f.hour);
    local.tm_min = static_cast<int>(f.minute);
    local.tm_sec = static_cast<int>(f.second);
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) + f.fraction;
}

Date::Fields Date::fields() const
{
    const double whole = std::floor(m_total_seconds);
    const auto seconds = saturating_cast<std::int64_t>(whole);
    const std::int64_t days = floor_div(seconds, kSecondsPerDay);
    const std::int64_t in_day = seconds - days * kSecondsPerDay;
    const Civil civil = civil_from_days(days + kEpoch1904);
    return { civil.year, civil.month, civil.day, in_day / 3600, (in_day / 60) % 60, in_day % 60, m_total_seconds - whole };
}

void Date::set_fields(const Fields& f)
{
    // Months carry into years; days, hours, minutes and seconds are counted
    // from the first of the month, so any overflow rolls forward or back.
    const std::int64_t month_index = f.month - 1;
    const std::int64_t year = f.year + floor_div(month_index, 12);
    const std::int64_t month = month_index - floor_div(month_index, 12) * 12 + 1;
    const std::int64_t days = days_from_civil(year, month, 1) - kEpoch1904 + (f.day - 1);
    const double seconds = static_cast<double>(days) * kSecondsPerDay + static_cast<double>(f.hour * 3600 + f.minute * 60 + f.second);
    m_total_seconds = seconds + f.fraction;
}

int Date::Year() const { return static_cast<int>(fields().year); }
int Date::Month() const { return static_cast<int>(fields().month); }
int Date::Day() const { return static_cast<int>(fields().day); }
int Date::Hour() const { return static_cast<int>(fields().hour); }
int Date::Minute() const { return static_cast<int>(fields().minute); }
int Date::Second() const { return static_cast<int>(fields().second); }

int Date::DayOfWeek() const
{
    const std::int64_t days = floor_div(saturating_cast<std::int64_t>(std::floor(m_total_seconds)), kSecondsPerDay) + kEpoch1904;
    // 1970-01-01 was a Thursday (5 when Sunday is 1).
    return static_cast<int>(((days + 4) % 7 + 7) % 7 + 1);
}

int Date::DayOfYear() const
{
    const Fields f = fields();
    return static_cast<int>(days_from_civil(f.year, f.month, f.day) - days_from_civil(f.year, 1, 1) + 1);
}

void Date::SetYear(int year) { auto f = fields(); f.year = year; set_fields(f); }
void Date::SetMonth(int month) { auto f = fields(); f.month = month; set_fields(f); }
void Date::SetDay(int day) { auto f = fields(); f.day = day; set_fields(f); }
void Date::SetHour(int hour) { auto f = fields(); f.hour = hour; set_fields(f); }
void Date::SetMinute(int minute) { auto f = fields(); f.minute = minute; set_fields(f); }
void Date::SetSecond(int second) { auto f = fields(); f.second = second; set_fields(f); }

}
