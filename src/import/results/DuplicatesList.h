#pragma once

#include "core/SortedHashList.h"
#include "framework/files/FolderItem.h"

#include <optional>

namespace movarn::core {
class HierarchyStream;
}

namespace movarn::import {

// The duplicates list "Movarn Duplicates": files the scan found to be
// further copies of videos the library holds. No header and no count:
// entries up to the end of the file, each the fingerprint (UInt64) and the
// file's location as model::FileLocation saves it (path, alias block).
//
// Read into fingerprints in ascending order, each with the locations it was
// seen at in file order. A missing file reads as an empty list; an entry
// the end of the file cuts short ends the reading with the entries before
// it.
[[nodiscard]] core::SortedHashList read_duplicates_list(const std::optional<fw::FolderItem>& file);
[[nodiscard]] core::SortedHashList read_duplicates_list(core::HierarchyStream& in);

}
