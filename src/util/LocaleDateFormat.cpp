#include "util/LocaleDateFormat.h"

#include "framework/base/Saturate.h"
#include "framework/locale/Locale.h"
#include "framework/text/TextFunctions.h"
#include "framework/time/Date.h"
#include "util/DateNames.h"

#include <cmath>

namespace movarn::Variables {

void read_locale_date_format(const fw::Locale& locale)
{
    using fw::text::NthField;
    using fw::text::Trim;
    using fw::text::Val;

    DateConstant = locale.DateSeparator();
    TimeConstant = locale.TimeSeparator();
    AMPMConstant = Trim(locale.EveningPrefix());

    // 14 October 1985, 17:15: every field tells itself apart.
    const fw::Date probe = fw::Date::from_fields(1985, 10, 14, 17, 15);
    short_time_probe = locale.ShortTime(probe);
    const std::string short_date = locale.ShortDate(probe);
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
