#include "util/LocaleDateFormat.h"

#include "framework/base/Saturate.h"
#include "framework/locale/Locale.h"
#include "framework/text/TextFunctions.h"
#include "framework/time/Date.h"
#include "util/DateNames.h"
#include "util/HelperState.h"

#include <cmath>

namespace movarn::Variables {

void read_locale_date_format(const fw::Locale& locale)
{
    using fw::text::NthField;
    using fw::text::Trim;
    using fw::text::Val;

    HelperState& state = helpers();
    std::string& DateConstant = state.DateConstant;
    DateConstant = locale.DateSeparator();
    state.TimeConstant = locale.TimeSeparator();
    state.AMPMConstant = Trim(locale.EveningPrefix());

    // 14 October 1985, 17:15: every field tells itself apart.
    const fw::Date probe = fw::Date::from_fields(1985, 10, 14, 17, 15);
    // Typed times part their words with plain blanks.
    state.short_time_probe = locale.ShortTime(probe);
    for (const char* no_break_space : { "\u00A0", "\u202F" })
        state.short_time_probe = fw::text::ReplaceAll(state.short_time_probe, no_break_space, " ");
    const std::string short_date = locale.ShortDate(probe);
    int& MonthConstant = state.MonthConstant;
    int& DayConstant = state.DayConstant;
    int& YearConstant = state.YearConstant;
    MonthConstant = DayConstant = YearConstant = 0;
    for (int k = 1; k <= 3; ++k) {
        // The field's number, so that a trailing mark ("14." in Korean and
        // Hungarian dates) does not hide it; a month may show as its name.
        const std::string field = Trim(NthField(short_date, DateConstant, k));
        const int ending = fw::saturating_cast<int>(std::fmod(Val(field), 100.0));
        if (ending == 10 || month_of_name(field) == 10)
            MonthConstant = k;
        else if (ending == 14)
            DayConstant = k;
        else if (ending == 85)
            YearConstant = k;
    }
}

}
