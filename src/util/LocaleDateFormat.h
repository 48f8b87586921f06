#pragma once

#include <string>

namespace fw {
class Locale;
}

// How the user's locale writes dates and times, found once at start-up and
// only read afterwards.
namespace movarn::Variables {

// The positions (1 to 3) of the month, the day and the year in the short
// date; 0 when the locale's short date did not show that part.
inline int MonthConstant = 0;
inline int DayConstant = 0;
inline int YearConstant = 0;
inline std::string DateConstant;   // the date separator
inline std::string TimeConstant;   // the time separator
inline std::string AMPMConstant;   // the evening marker, without blanks
// The locale's short time of 17:15 ("5:15 PM", "17:15"): it tells whether
// the clock counts 12 or 24 hours and whether the marker stands first.
inline std::string short_time_probe;

// Fills the values above from the locale: the positions come from the
// short date of 14 October 1985, whose fields end in 10, 14 and 85.
void read_locale_date_format(const fw::Locale& locale);

}
