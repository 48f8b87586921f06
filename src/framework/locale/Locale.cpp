#include "framework/locale/Locale.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>

namespace fw {

namespace {

// Seconds from 1904-01-01 to 1970-01-01 on the same wall-clock scale.
constexpr double kSeconds1904To1970 = 2'082'844'800.0;

// The locale that governs dates, as the C library takes it: LC_ALL, then
// LC_TIME, then LANG; "de_DE.UTF-8@euro" names "de_DE".
std::string system_locale_name()
{
    for (const char* variable : { "LC_ALL", "LC_TIME", "LANG" }) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            std::string name(value);
            name = name.substr(0, name.find_first_of(".@"));
            return name == "C" || name == "POSIX" ? "en_US_POSIX" : name;
        }
    }
    return "en_US_POSIX";
}

icu::Locale icu_locale(const std::string& name)
{
    return icu::Locale(name.empty() ? system_locale_name().c_str() : name.c_str());
}

std::string to_utf8(const icu::UnicodeString& text)
{
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// A date counts wall-clock seconds, so it is formatted as a time in GMT: the
// clock time shown is the one stored, whatever the time zone.
std::string format(const Date& date, icu::DateFormat* formatter)
{
    const std::unique_ptr<icu::DateFormat> owned(formatter);
    if (!owned)
        return {};
    owned->adoptTimeZone(icu::TimeZone::createTimeZone("GMT"));
    icu::UnicodeString text;
    owned->format((date.TotalSeconds() - kSeconds1904To1970) * 1000.0, text);
    return to_utf8(text);
}

// The characters after the first run of letters and digits, up to the next
// such run: the separator between a formatted text's first two fields.
icu::UnicodeString first_separator(const icu::UnicodeString& formatted, int32_t from = 0)
{
    int32_t start = from;
    while (start < formatted.length() && u_isalnum(formatted.char32At(start)))
        start = formatted.moveIndex32(start, 1);
    int32_t end = start;
    while (end < formatted.length() && !u_isalnum(formatted.char32At(end)))
        end = formatted.moveIndex32(end, 1);
    return icu::UnicodeString(formatted, start, end - start);
}

// 14 October 1985, 17:15: every field tells itself apart in the formats.
Date probe_date()
{
    return Date::from_fields(1985, 10, 14, 17, 15);
}

}

Locale Locale::system()
{
    return Locale(std::string());
}

Locale Locale::named(std::string_view name)
{
    return Locale(name.empty() ? std::string("en_US_POSIX") : std::string(name));
}

std::string Locale::ShortDate(const Date& date) const
{
    return format(date, icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu_locale(m_name)));
}

std::string Locale::ShortTime(const Date& date) const
{
    return format(date, icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu_locale(m_name)));
}

std::string Locale::DateSeparator() const
{
    return to_utf8(first_separator(icu::UnicodeString::fromUTF8(ShortDate(probe_date()))));
}

std::string Locale::TimeSeparator() const
{
    const icu::UnicodeString time = icu::UnicodeString::fromUTF8(ShortTime(probe_date()));
    // Skip a marker that stands before the clock ("오후 5:15").
    int32_t digit = 0;
    while (digit < time.length() && !u_isdigit(time.char32At(digit)))
        digit = time.moveIndex32(digit, 1);
    return to_utf8(first_separator(time, digit));
}

std::string Locale::EveningPrefix() const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu_locale(m_name), status);
    if (U_FAILURE(status))
        return "PM";
    int32_t count = 0;
    const icu::UnicodeString* markers = symbols.getAmPmStrings(count);
    if (count < 2)
        return "PM";
    icu::UnicodeString evening(markers[1]);
    return to_utf8(evening.trim());
}

}
