#pragma once

#include <cstdint>
#include <optional>

namespace movarn::library {

// What a file's content is known by between two looks: the file itself
// (device and inode) and its size and modification time, so that a file
// rewritten in place is not taken for its former content.
struct FileIdentity {
    std::uint64_t device { 0 };
    std::uint64_t inode { 0 };
    std::uint64_t size { 0 };
    std::int64_t modified_ns { 0 };   // nanoseconds since 1970

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The state this layer keeps for the whole program, one instance in the
// program context.
struct LibraryState {
    // The file Variables::MovieFileHash fingerprinted last, and its
    // fingerprint.
    std::optional<FileIdentity> MovieFileHash_last_file;
    std::uint64_t MovieFileHash_last_value { 0 };
};

[[nodiscard]] LibraryState& library_state();

}
