#include "library/FileFilter.h"

#include "framework/base/Saturate.h"
#include "library/FilterRules.h"

#include <algorithm>

namespace movarn::library {

std::int32_t FileFilter::numMainRules() const
{
    const double rules = static_cast<double>(smartClass.size());
    double items = rules;
    for (const auto& rule : smartClass) {
        if (rule.act == rule_attribute::group)
            items -= rule.num;
    }
    return fw::saturating_cast<std::int32_t>(std::clamp(items, 0.0, rules));
}

}
