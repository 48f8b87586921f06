#pragma once

#include "model/SmartDataClass.h"

#include <cstdint>
#include <vector>

namespace movarn::library {

// A library's file filter: the smart rules that decide which files an
// import or an update run takes into the library, and the switches that go
// with them. The library record holds it; its own file stores it. Users read
// and write the properties directly; the record keeps no invariant of its
// own (a group rule's num is trusted to count the members that follow it).
class FileFilter final {
public:
    // The number of items of the outermost rule level, a group counting as
    // one item: every rule less the members each group rule claims. A list
    // whose groups claim more members than it holds answers 0 rather than a
    // negative count, and never more than the number of rules.
    [[nodiscard]] std::int32_t numMainRules() const;

    std::vector<model::SmartDataClass> smartClass;
    std::int32_t smartAny { 0 };   // main rules: 1 any, 2 all
    bool reject_all { false };   // the rules accept no file at all
    bool default_settings { true };   // the program's default rules, untouched by the user
    bool ignore_duplicates { false };
    bool ignore_removed { false };
    bool enable_rules { false };   // while false, a single-file test passes every file
    bool modified_at_least_once { false };   // the user has stored rules of their own
    bool temporary { false };   // made for the watch mode, never written
};

}
