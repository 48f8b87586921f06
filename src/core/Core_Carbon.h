#pragma once

#include "framework/files/FileReference.h"
#include "framework/files/FolderItem.h"
#include "framework/io/MemoryBlock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's file references, alias records and file fingerprint, below
// the framework's FolderItem. Plain functions without state: failures answer
// none, nil or 0 and show nothing.
namespace movarn::Core_Carbon {

// Bytes read from each end of a file for its fingerprint.
inline constexpr std::uint64_t kHashBlockSize = 65'536;

// The file fingerprint by which the program knows a video file: size (as the
// caller gives it) plus the sum, modulo 2^64, of the little-endian 64-bit
// words of the first and of the last min(64 KiB, size) bytes, bytes not read
// counting as zero; a sum of 0 becomes 1. 0 means the file could not be
// opened or is not a regular file (a folder, a pipe).
//
// Blocking I/O on a buffer of its own: safe on any thread. Code on the main
// loop runs it through the runtime's blocking-call mechanism.
[[nodiscard]] std::uint64_t FSRef_file_hash(const fw::FileReference& file, std::uint64_t size);

// A reference to the item itself (a symbolic link is not followed); none
// when the item does not exist.
[[nodiscard]] fw::FileReference folderItem_to_FSRef(const fw::FolderItem& item);
// Nil for none.
[[nodiscard]] std::optional<fw::FolderItem> FSRef_to_folderItem(const fw::FileReference& ref);
[[nodiscard]] std::optional<std::string> FSRef_to_POSIX_Path(const fw::FileReference& ref);

// The bytes of an alias record (fw::AliasRecord) of the referenced item;
// nil when there is none or it no longer exists.
[[nodiscard]] fw::MemoryBlock FSRef_generate_AliasRecord(const fw::FileReference& ref);
// The item an alias record leads to, none when it cannot be found (also for
// nil, empty or unbounded blocks and records from other systems, which stay
// as they are). When the record had to change, the caller's block itself is
// rewritten with the current record, so every holder of the block sees it.
// Nothing here interacts with the user; the flag is kept for the callers.
[[nodiscard]] fw::FileReference AliasRecord_resolve_to_FSRef(fw::MemoryBlock& record, bool without_interaction);

// Whether the item is an alias (a symbolic link; never a folder itself).
[[nodiscard]] bool FSRef_isAlias(const fw::FileReference& ref);

// Whether hidden files are offered: never.
[[nodiscard]] bool AppleShowAllFiles();

// The first four bytes of the text as a big-endian code ("wind" is
// 0x77696E64); missing bytes count as 0.
[[nodiscard]] std::uint32_t string_to_OSType(std::string_view text);

}
