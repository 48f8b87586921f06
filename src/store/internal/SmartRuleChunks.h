#pragma once

#include "model/SmartDataClass.h"

#include <cstdint>
#include <vector>

namespace movarn::core {
class HierarchyStream;
}

// The rule list of a smart playlist or of a library's file filter, stored as
// an 'spca' chunk with one 'spco' chunk per rule, in list order.
namespace movarn::store {

// Attribute code of a rule on playlist membership; its num holds a row id.
inline constexpr std::int32_t kPlaylistRuleAttribute = 212;

// Writes 'spca' as a child of the open chunk. With playlist_id_mapping (the
// database's id table) a Playlist rule stores the position of its row among
// the written rows, -1 when that row is not written; without it (the file
// filter) every value is stored unchanged.
void save_smart_rules(core::HierarchyStream& stream, const std::vector<model::SmartDataClass>& rules,
    const std::vector<std::int32_t>* playlist_id_mapping);

// Reads the rules of an entered 'spca' chunk with the child count from its
// header; the children are taken as rules whatever their tags. Older rule
// forms (whole-number values, no alias) are read too.
[[nodiscard]] std::vector<model::SmartDataClass> load_smart_rules(core::HierarchyStream& stream, std::int32_t count);

}
