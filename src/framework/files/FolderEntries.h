#pragma once

#include "framework/time/Date.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// What a folder entry is, as the folder read tells it (a symbolic link is
// itself, never what it points at).
enum class EntryType { file, folder, symbolic_link, other };

// The details of an entry, read without following a link.
struct EntryDetails {
    std::uint64_t size { 0 };
    Date creation_date;   // birth time where the file system keeps one, else modification time
    std::uint64_t device { 0 };
    std::uint64_t inode { 0 };
};

struct FolderEntry {
    std::string name;
    EntryType type { EntryType::other };
    std::optional<EntryDetails> details;   // only for the entries asked; none when that read failed
};

// Reads the entries of a folder in the order the file system gives them
// ("." and ".." left out) with their types, reading the details only of the
// entries for which wants_details answers true. Nil when the folder cannot
// be opened. It blocks on the disk: the main loop and cooperative threads
// call it through fw::BlockingCall.
[[nodiscard]] std::optional<std::vector<FolderEntry>> read_folder_entries(const std::string& folder,
    const std::function<bool(std::string_view name, EntryType type)>& wants_details);

}
