#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace movarn::model {
class LocationList;   // defined by the data model above this layer
}

namespace movarn::core {

// An ascending list of 64-bit file fingerprints with binary search: whether a
// file is already known, removed or ignored. Two optional arrays run in step
// with the fingerprints: the number of the video each came from
// (library_lut) and the places each file was seen (locations). Each is
// either empty or exactly as long as hashes.
//
// add_hash and add_list never add a second copy; a list filled directly and
// sorted may hold copies, and after sort the copies of one fingerprint stand
// in the reverse of their previous order, so hash_exists finds the one that
// stood last.
class SortedHashList final {
public:
    std::vector<std::uint64_t> hashes;
    std::vector<std::int32_t> library_lut;
    // Last video number of the library row and of the Trash row when
    // library_lut was filled (the Trash's videos follow the library's).
    std::int32_t library_main_ubound { 0 };
    std::int32_t library_trash_ubound { 0 };
    std::vector<std::shared_ptr<model::LocationList>> locations;

    // position receives the first place whose fingerprint is not less.
    [[nodiscard]] bool hash_exists(std::uint64_t hash, std::int32_t& position) const;
    void add_hash(std::uint64_t hash);
    // Inserts at position without a test; the parallel arrays are the
    // caller's. Raises OutOfBoundsException outside 0 to count.
    void insert_hash(std::uint64_t hash, std::int32_t position);
    // Adds every fingerprint of the other list that is absent here (not its
    // parallel arrays). Nothing for nil.
    void add_list(const SortedHashList* other);
    void remove_hash(std::uint64_t hash);
    // Merge sort of hashes, moving the non-empty parallel arrays in step.
    // Raises OutOfBoundsException when a non-empty one is not in step.
    void sort();
};

}
