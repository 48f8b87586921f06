#pragma once

#include "framework/files/FolderItem.h"
#include "framework/io/MemoryBlock.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movarn::core {
class HierarchyStream;
}

namespace movarn::import {

// The unsupported list "Movarn Unsupported": the files of a batch that
// could not be added, with what could be read of them. An Int32 header (1),
// then entries up to the end of the file, each: the file's alias record
// (block), the title, author, album, genre and notes (padded texts), the
// length in milliseconds (Int64), width and height (Int32).
struct UnsupportedEntry {
    fw::MemoryBlock alias;
    std::string title;
    std::string author;
    std::string album;
    std::string genre;
    std::string notes;
    std::int64_t length_ms { 0 };
    std::int32_t width { 0 };
    std::int32_t height { 0 };
};

// Creates the list (replacing one of that name) with its header; nil when
// it cannot be created.
[[nodiscard]] std::unique_ptr<core::HierarchyStream> create_unsupported_list(const fw::FolderItem& file);
// Write errors pass to the caller.
void write_unsupported_entry(core::HierarchyStream& list, const UnsupportedEntry& entry);

// One video marked unsupported per entry whose file is still found: named
// after the file, shown by the title (else the file's name without a known
// extension), with the file's date, size, fingerprint and format. Entries
// whose file is gone are passed over; an entry the end of the file cuts
// short ends the reading with the videos before it.
[[nodiscard]] std::vector<std::shared_ptr<model::MovieObject>> read_unsupported_list(
    const std::optional<fw::FolderItem>& file);
[[nodiscard]] std::vector<std::shared_ptr<model::MovieObject>> read_unsupported_list(core::HierarchyStream& in);

}
