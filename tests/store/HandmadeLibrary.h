#pragma once

#include "ChunkWriter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Library database files written by hand, item by item, for the forms and
// the damage the program's writer does not produce.
namespace movarn::test {

using Body = std::function<void(ChunkWriter&)>;

// An item's 'head' (name, scroll positions 10 and 20, sharing code,
// expanded, parent, a note "note of NAME").
void item_head(ChunkWriter& w, const std::string& name, std::int32_t parent = 0, std::int16_t sharing = 0);
// An item: its head, then what `more` writes.
[[nodiscard]] Body item(const std::string& name, std::int32_t parent = 0, Body more = {});
// A library file: 'mvlb' with the top-level chunks `before`, then 'plya'
// with one 'play' per item (none: no 'plya'), then `after`.
[[nodiscard]] std::string library_file(const std::vector<Body>& items, const Body& before = {}, const Body& after = {});

}
