#pragma once

#include "framework/time/Date.h"

#include <string_view>

// Dates typed by the user, read in the locale's order (see
// LocaleDateFormat.h for the locale's values these routines read).
namespace movarn::Variables {

// Reads a date the user edited in the form the program shows dates: the
// short date, optionally followed by ", " and the short time. Fields the text
// does not give keep the current date and time; a year of 100 or more is
// taken as written, 0 to 49 lie in the 2000s and 50 to 99 in the 1900s.
[[nodiscard]] fw::Date ParseMovarnDate(std::string_view text);

// The seconds count of a date text of the smart playlist editor: "date" or
// "date, time", the date split at "/" when it holds one, else at the
// locale's separator; with month_first the fields are month, day, year,
// else in the locale's order. The time of day is 00:00:00 unless given.
[[nodiscard]] double GetDateAsNum(std::string_view text, bool month_first);

// The seconds count unchanged with keep_time, else the start of its day
// (a fraction of a second stays).
[[nodiscard]] double GetDateAsNum(double seconds, bool keep_time);

}
