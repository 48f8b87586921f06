#pragma once

#include "framework/io/MemoryBlock.h"

#include <cstdint>
#include <string>

namespace movarn::model {

// One stored rule of a smart playlist or of a library's file filter. A rule
// with act 27 opens a group of the num rules that follow it, matching when
// any (crit 1) or all (crit 2) of them match; groups nest. What act, crit and
// the values mean is the rule evaluation's business.
class SmartDataClass final {
public:
    // Same act, bool, crit, num and num2, and the same texts with letter
    // case ignored; the alias is not compared. False for a null other.
    [[nodiscard]] bool equals(const SmartDataClass* other) const;

    std::int32_t crit { 0 };
    double num { 0 };
    std::string dat;
    std::int32_t act { 0 };
    double num2 { 0 };
    std::string dat2;
    bool bool_ { false };
    fw::MemoryBlock alias;   // the folder of a location rule; nil otherwise
};

}
