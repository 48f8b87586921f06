#include "library/FileFilter.h"

#include "framework/base/Saturate.h"

#include <algorithm>

namespace movarn::library {

namespace {

constexpr std::int32_t group_rule = 27;

}

std::int32_t FileFilter::numMainRules() const
{
    const double rules = static_cast<double>(smartClass.size());
    double items = rules;
    for (const auto& rule : smartClass) {
        if (rule.act == group_rule)
            items -= rule.num;
    }
    return fw::saturating_cast<std::int32_t>(std::clamp(items, 0.0, rules));
}

}
