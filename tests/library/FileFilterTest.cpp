#include "library/FileFilter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using movarn::library::FileFilter;
using movarn::model::SmartDataClass;

namespace {

SmartDataClass rule()
{
    SmartDataClass plain;
    plain.act = 1;
    return plain;
}

SmartDataClass group(double members)
{
    SmartDataClass opening;
    opening.act = 27;
    opening.crit = 2;
    opening.num = members;
    return opening;
}

}

TEST(FileFilter, StartsWithDefaultSettingsAndNoRules)
{
    const FileFilter filter;
    EXPECT_TRUE(filter.smartClass.empty());
    EXPECT_EQ(filter.smartAny, 0);
    EXPECT_TRUE(filter.default_settings);
    EXPECT_FALSE(filter.reject_all || filter.ignore_duplicates || filter.ignore_removed || filter.enable_rules
        || filter.modified_at_least_once || filter.temporary);
    EXPECT_EQ(filter.numMainRules(), 0);
}

TEST(FileFilter, CountsGroupsAsOneMainRule)
{
    struct Case { const char* what; std::vector<SmartDataClass> rules; std::int32_t main; };
    const Case cases[] = {
        { "no groups", { rule(), rule(), rule() }, 3 },
        { "empty group", { rule(), group(0), rule() }, 3 },
        { "one group", { group(2), rule(), rule(), rule() }, 2 },
        // A, G1 { B, G2 { C } }, D
        { "nested groups", { rule(), group(2), rule(), group(1), rule(), rule() }, 3 },
    };
    for (const auto& c : cases) {
        FileFilter filter;
        filter.smartClass = c.rules;
        EXPECT_EQ(filter.numMainRules(), c.main) << c.what;
    }
}

// A damaged file can hold group counts that do not fit the rules that
// follow; the count of main rules stays within 0 and the number of rules.
TEST(FileFilter, MainRuleCountStaysWithinTheRules)
{
    struct Case { const char* what; std::vector<SmartDataClass> rules; std::int32_t main; };
    const Case cases[] = {
        { "group claims more than follow", { rule(), group(5), rule() }, 0 },
        { "negative group count", { group(-4), rule() }, 2 },
        { "huge group count", { group(1e300), rule() }, 0 },
        { "not a number", { group(std::numeric_limits<double>::quiet_NaN()), rule() }, 0 },
    };
    for (const auto& c : cases) {
        FileFilter filter;
        filter.smartClass = c.rules;
        EXPECT_EQ(filter.numMainRules(), c.main) << c.what;
    }
}
