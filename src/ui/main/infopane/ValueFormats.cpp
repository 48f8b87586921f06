#include "ui/main/infopane/ValueFormats.h"

#include "framework/base/Saturate.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace movarn::ui::value_formats {

namespace {

double not_negative(double value) { return value > 0 ? value : 0; }

// Rounded to the decimals; "1234.50".
std::string fixed(double value, int decimals)
{
    std::array<char, 64> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "0";
    return std::string(buffer.data(), end);
}

// Trailing zeros of the fraction out, down to keep decimals.
std::string trim_fraction(std::string text, std::size_t keep)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    while (text.size() > point + 1 + keep && text.back() == '0')
        text.pop_back();
    return text;
}

std::string without_leading_zero(std::string text)
{
    if (text.starts_with("0."))
        text.erase(0, 1);
    return text;
}

std::string whole(double value) { return std::to_string(fw::saturating_cast<std::int64_t>(std::floor(value))); }

// "1.0 day", "2.0 days": the singular only for exactly one.
std::string counted(double number, const char* unit)
{
    const std::string text = one_or_two_decimals(number);
    const bool one = text == "1.0";
    return text + " " + unit + (one ? "" : "s");
}

}

std::string two_decimals_at_most(double value) { return without_leading_zero(trim_fraction(fixed(value, 2), 0)); }

std::string one_or_two_decimals(double value) { return without_leading_zero(trim_fraction(fixed(value, 2), 1)); }

std::string one_decimal(double value) { return without_leading_zero(fixed(value, 1)); }

std::string clock_time(double seconds, std::string_view separator)
{
    seconds = not_negative(seconds);
    const std::int64_t hours = fw::saturating_cast<std::int64_t>(std::floor(seconds / 3600));
    const std::int64_t minutes = fw::saturating_cast<std::int64_t>(std::floor(seconds / 60)) % 60;
    const std::int64_t secs = fw::saturating_cast<std::int64_t>(seconds) % 60;
    std::string text;
    std::string minutes_text = std::to_string(minutes);
    if (hours != 0) {
        text = std::to_string(hours) + std::string(separator);
        if (minutes_text.size() == 1)
            minutes_text.insert(0, "0");
    }
    std::string seconds_text = std::to_string(secs);
    if (seconds_text.size() == 1)
        seconds_text.insert(0, "0");
    return text + minutes_text + std::string(separator) + seconds_text;
}

std::string size_with_unit(double megabytes)
{
    megabytes = not_negative(megabytes);
    double number = megabytes;
    const char* unit = " MB";
    if (megabytes < 1) {
        number = megabytes * 1024;
        unit = " KB";
    } else if (megabytes >= 1024) {
        number = megabytes / 1024;
        unit = " GB";
    }
    std::string text = two_decimals_at_most(number);
    if (text.ends_with('.'))
        text += "0";
    return text + unit;
}

std::string span_in_words(double seconds)
{
    seconds = not_negative(seconds);
    if (seconds >= 86400)
        return counted(seconds / 86400, "day");
    if (seconds >= 3600)
        return counted(seconds / 3600, "hour");
    if (seconds < 60) {
        const std::string text = whole(seconds);
        return text + (text == "1" ? " second" : " seconds");
    }
    return counted(seconds / 60, "minute");
}

}
