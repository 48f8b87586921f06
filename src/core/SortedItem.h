#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace movarn::model {
class MovieDatabase;   // the sidebar row, defined by the data model above this layer
}

namespace movarn::core {

// One value of a SortedList (an author, album, genre or tag). Videos link to
// entries instead of holding the text, so renaming an entry renames it for
// every video. Shared: the list and each linking video hold a reference, and
// an entry dropped from its list stays valid for the videos that hold it.
class SortedItem final {
public:
    SortedItem() = default;
    explicit SortedItem(std::string text) : value(std::move(text)) { }

    std::string value;
    // A mark for one pass of a caller over several values (clear_flags resets it).
    bool flag { false };
    // The position in the list at the last update_index_values: the number a
    // stored video record uses for this entry.
    std::int32_t index { 0 };
    // Working mark of SortedList::clear_unused.
    bool used { false };
    // The sidebar row that shows this value's group, kept across rebuilds so
    // that a rebuilt row takes over the old row's settings.
    std::shared_ptr<model::MovieDatabase> data_ref;
    // Positions, in the library row's videos, of the videos with this value;
    // filled by the sidebar rebuild.
    std::vector<std::int32_t> movs;
};

using SortedItemRef = std::shared_ptr<SortedItem>;

}
