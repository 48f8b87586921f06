// The short forms of a date in the user's locale.
#include "framework/locale/Locale.h"
#include "framework/time/Date.h"

namespace fw {

std::string Date::ShortDate() const
{
    return Locale::system().ShortDate(*this);
}

std::string Date::ShortTime() const
{
    return Locale::system().ShortTime(*this);
}

}
