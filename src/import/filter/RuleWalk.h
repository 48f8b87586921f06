#pragma once

#include "framework/base/Saturate.h"
#include "framework/runtime/Thread.h"
#include "library/FilterRules.h"
#include "model/SmartDataClass.h"

#include <cstdint>
#include <vector>

namespace movarn::import {

// The number of rules a group claims.
[[nodiscard]] inline std::int32_t group_count(const model::SmartDataClass& group)
{
    return fw::saturating_cast<std::int32_t>(group.num);
}

// A yes/no rule's result: "is" passes when the fact holds, "is not" when
// it does not; any other comparison passes.
[[nodiscard]] inline bool verdict_for(std::int32_t crit, bool is_so)
{
    if (crit == library::rule_comparison::is)
        return is_so;
    if (crit == library::rule_comparison::is_not)
        return !is_so;
    return true;
}

// The walk every file and folder test makes over a filter's rules (stored
// flat, each group followed by its members). It takes count rules after
// position, leaving position on the last rule taken; a group is walked
// recursively with its own any/all, its verdict taking part like any other
// rule's result. Under any the first passing rule decides, under all the
// first failing one; the top level (entered at -1) answers at once, a
// nested level steps over its remaining rules unjudged. Undecided, any
// answers false, all true, any other value false. A group that counts past
// the end of the list ends there. judge(rule, index) answers the result of
// a rule that is not a group; it yields after each rule.
template<typename Judge>
bool walk_rules(const std::vector<model::SmartDataClass>& rules, std::int32_t& position, std::int32_t count,
    std::int32_t any_all, bool decided, Judge&& judge)
{
    const std::int32_t start = position;
    bool verdict = false;
    for (std::int32_t taken = 0; taken < count; ++taken) {
        if (static_cast<std::size_t>(position + 1) >= rules.size())
            break;
        ++position;
        const model::SmartDataClass& rule = rules[static_cast<std::size_t>(position)];
        const bool was_decided = decided;
        bool result = true;
        if (rule.act == library::rule_attribute::group)
            result = walk_rules(rules, position, group_count(rule), rule.crit, decided, judge);
        else if (!decided)
            result = judge(rule, position);
        if (!was_decided) {
            if (!result && any_all == library::kAllRules) {
                decided = true;
                verdict = false;
            } else if (result && any_all == library::kAnyRule) {
                decided = true;
                verdict = true;
            }
            if (decided && start == -1)
                return verdict;
        }
        fw::yield();
    }
    if (decided)
        return verdict;
    return any_all == library::kAllRules;
}

}
