#include "model/SmartDataClass.h"

#include "framework/text/Text.h"

namespace movarn::model {

bool SmartDataClass::equals(const SmartDataClass* other) const
{
    return other != nullptr && act == other->act && bool_ == other->bool_ && crit == other->crit
        && fw::text::equals_ci(dat, other->dat) && fw::text::equals_ci(dat2, other->dat2) && num == other->num
        && num2 == other->num2;
}

}
