#pragma once

#include <cstdint>
#include <string>

namespace fw {

// The framework's date: a wall-clock time in the user's time zone, counted as
// TotalSeconds since 1904-01-01 00:00 local time. Stored dates use this
// scale, so a date keeps its clock time when the time zone changes.
//
// Setting a component carries over like a calendar: month 13 is January of
// the next year, day 0 the last day of the month before, hour 25 one in the
// morning of the next day.
class Date final {
public:
    // Now, from the installed clock.
    Date();
    [[nodiscard]] static Date from_total_seconds(double total_seconds);
    // A wall-clock date and time; out-of-range fields carry as above.
    [[nodiscard]] static Date from_fields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // A moment given as seconds since 1970-01-01 UTC (file dates), in local time.
    [[nodiscard]] static Date from_unix_time(double seconds);

    [[nodiscard]] double TotalSeconds() const { return m_total_seconds; }
    void SetTotalSeconds(double seconds) { m_total_seconds = seconds; }
    // The same moment as seconds since 1970-01-01 UTC.
    [[nodiscard]] double unix_time() const;

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;      // 1 to 12
    [[nodiscard]] int Day() const;        // 1 to 31
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] int DayOfWeek() const;  // 1 Sunday to 7 Saturday
    [[nodiscard]] int DayOfYear() const;  // 1 to 366

    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    void SetHour(int hour);
    void SetMinute(int minute);
    void SetSecond(int second);

    // The date and the time of day in the user's locale's short forms (for
    // example "1/2/24" and "3:04 PM").
    [[nodiscard]] std::string ShortDate() const;
    [[nodiscard]] std::string ShortTime() const;

    friend bool operator==(const Date&, const Date&) = default;

private:
    struct Fields {
        std::int64_t year, month, day, hour, minute, second;
        double fraction;
    };
    explicit Date(double total_seconds) : m_total_seconds(total_seconds) { }
    [[nodiscard]] Fields fields() const;
    void set_fields(const Fields& fields);

    double m_total_seconds { 0 };
};

// Whether daylight saving time is in effect in the system time zone at the
// installed clock's now.
[[nodiscard]] bool daylight_saving_time_now();

}
