// The locale's forms of a date, through ICU.
#include "framework/time/Date.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace fw {

namespace {

// Seconds from 1904-01-01 to 1970-01-01 on the same wall-clock scale.
constexpr double kSeconds1904To1970 = 2'082'844'800.0;

// A date counts wall-clock seconds, so it is formatted as a time in GMT: the
// clock time shown is the one stored, whatever the time zone.
std::string format(double total_seconds, std::unique_ptr<icu::DateFormat> formatter)
{
    if (!formatter)
        return {};
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    icu::UnicodeString text;
    formatter->format((total_seconds - kSeconds1904To1970) * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}

std::string Date::ShortDate() const
{
    return format(m_total_seconds,
        std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateInstance(icu::DateFormat::kShort)));
}

std::string Date::ShortTime() const
{
    return format(m_total_seconds,
        std::unique_ptr<icu::DateFormat>(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort)));
}

}
