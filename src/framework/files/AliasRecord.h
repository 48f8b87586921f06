#pragma once

#include "framework/files/FileReference.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace fw {

struct AliasResolution;

// A persistent record of where a file or folder is, which finds it again
// after it moved or its disk came back at another place. Stored in the
// program's files as bytes (to_bytes), big-endian:
//
//   "MvAl", UInt16 version (1), UInt16 flags (bit 0: a folder),
//   UInt64 device, UInt64 inode, UInt64 size,
//   then three texts, each UInt32 byte count + UTF-8 bytes: the colon path,
//   the volume name, the path below the volume's mount point ("/"-separated);
//   version 2 appends UInt64 birth time in nanoseconds (0: not known).
//
// Later versions may append fields; a reader takes what it knows.
struct AliasRecord {
    static constexpr std::uint16_t kVersion = 2;

    std::string absolute_path;
    std::string volume_name;
    std::string path_below_volume;
    std::uint64_t device { 0 };
    std::uint64_t inode { 0 };
    std::uint64_t size { 0 };
    // Tells the item from a newer one that was given its freed inode.
    std::uint64_t birth_time_ns { 0 };
    bool is_folder { false };

    // Nil when the target does not exist.
    [[nodiscard]] static std::optional<AliasRecord> make(const FileReference& target);
    // Nil for bytes that are not such a record (records from other systems).
    [[nodiscard]] static std::optional<AliasRecord> from_bytes(std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::string to_bytes() const;

    // Finds the item: by its colon path on each volume of its name in turn
    // (the item at the path is taken even when it is another file); then by
    // its device and inode, searching outward from its old folder on the
    // volumes of its name (or of its device, when none has the name), no
    // further than a few folders up and a bounded number of entries. Nil
    // when not found.
    // Blocking file system work; shows nothing.
    [[nodiscard]] std::optional<AliasResolution> resolve() const;

    friend bool operator==(const AliasRecord&, const AliasRecord&) = default;
};

struct AliasResolution {
    FileReference target;
    // Set when the record no longer describes the target (it moved, was
    // renamed or changed size): the caller stores this one instead.
    std::optional<AliasRecord> updated;
};

}
