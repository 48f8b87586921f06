#include "model/SmartDataClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using movarn::model::SmartDataClass;

namespace {

SmartDataClass sample_rule()
{
    SmartDataClass rule;
    rule.act = 9;
    rule.crit = 2;
    rule.num = 1.0;
    rule.num2 = 3.5;
    rule.dat = "Comedy";
    rule.dat2 = "Drama";
    rule.bool_ = true;
    return rule;
}

}

TEST(SmartDataClass, NewRulesAndARuleWithItselfAreEqual)
{
    const SmartDataClass a;
    const SmartDataClass b;
    const SmartDataClass rule = sample_rule();
    EXPECT_TRUE(a.equals(&b));
    EXPECT_TRUE(rule.equals(&rule));
    EXPECT_FALSE(rule.equals(nullptr));
}

TEST(SmartDataClass, EqualityByField)
{
    struct Case {
        std::string what;
        std::function<void(SmartDataClass&)> change;
        bool equal;
    };
    const Case cases[] = {
        { "alias only", [](SmartDataClass& r) { r.alias = fw::MemoryBlock::from_string("alias"); }, true },
        { "dat letter case", [](SmartDataClass& r) { r.dat = "comedy"; }, true },
        { "dat2 letter case", [](SmartDataClass& r) { r.dat2 = "DRAMA"; }, true },
        { "act", [](SmartDataClass& r) { r.act = 10; }, false },
        { "bool", [](SmartDataClass& r) { r.bool_ = false; }, false },
        { "crit", [](SmartDataClass& r) { r.crit = 1; }, false },
        { "dat", [](SmartDataClass& r) { r.dat = "Comedy!"; }, false },
        { "num by the smallest step", [](SmartDataClass& r) { r.num = std::nextafter(1.0, 2.0); }, false },
        { "num2", [](SmartDataClass& r) { r.num2 = 3.25; }, false },
    };
    const SmartDataClass rule = sample_rule();
    for (const Case& c : cases) {
        SmartDataClass other = sample_rule();
        c.change(other);
        EXPECT_EQ(rule.equals(&other), c.equal) << c.what;
        EXPECT_EQ(other.equals(&rule), c.equal) << c.what;
    }
}
