#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace movarn::import {

// What tells a file apart from another that later stands at the same path:
// its file system, inode, size and modification time.
struct FileIdentity {
    std::uint64_t device { 0 };
    std::uint64_t inode { 0 };
    std::uint64_t size { 0 };
    std::int64_t modification_seconds { 0 };
    std::int64_t modification_nanoseconds { 0 };

    // The file the path leads to (a link is followed); none when missing.
    [[nodiscard]] static std::optional<FileIdentity> of(const std::string& path);

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}
