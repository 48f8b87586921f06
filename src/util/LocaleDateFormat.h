#pragma once

namespace fw {
class Locale;
}

// How the user's locale writes dates and times, found once at start-up and
// only read afterwards.
namespace movarn::Variables {

// Fills the date format values of helpers() (util/HelperState.h) from the
// locale: the positions come from the short date of 14 October 1985, whose
// fields end in 10, 14 and 85.
void read_locale_date_format(const fw::Locale& locale);

}
