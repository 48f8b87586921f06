#pragma once

#include "framework/time/Date.h"

#include <string>
#include <string_view>

namespace fw {

// The user's conventions for writing dates and times: the system locale, or
// a named one (tests use "en_US" and "de_DE" to get known forms).
class Locale final {
public:
    [[nodiscard]] static Locale system();
    // A locale by its name ("en_US", "de_DE"); an unknown name gives the C locale.
    [[nodiscard]] static Locale named(std::string_view name);

    // The date and the time in the locale's short forms ("10/14/85", "5:15 PM").
    [[nodiscard]] std::string ShortDate(const Date& date) const;
    [[nodiscard]] std::string ShortTime(const Date& date) const;

    // What stands between the first two fields of the short date ("/", ".")
    // and between the hour and the minute of the short time (":").
    [[nodiscard]] std::string DateSeparator() const;
    [[nodiscard]] std::string TimeSeparator() const;
    // The word that marks afternoon times on a 12-hour clock ("PM"), even
    // where the locale's short time uses a 24-hour clock.
    [[nodiscard]] std::string EveningPrefix() const;

private:
    explicit Locale(std::string name) : m_name(std::move(name)) { }

    std::string m_name;   // empty: the system locale
};

}
