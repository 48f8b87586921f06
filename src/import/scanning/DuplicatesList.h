#pragma once

#include "core/StringBinaryStream.h"
#include "framework/files/FolderItem.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace movarn::import {

// The batch's list "Movarn Duplicates" in the library's Data folder: for
// every file met that the library does not list at that very place, its
// fingerprint, its colon path and an alias record of it, one record after
// the other (big-endian, no header). The result reader learns from it where
// known files were met.
class DuplicatesList final {
public:
    // Makes the list in the folder, an earlier one becoming "Movarn
    // Duplicates (old)" (or a free name like it). Nil when the earlier list
    // stays in the way; a list whose file cannot be made records nothing.
    [[nodiscard]] static std::unique_ptr<DuplicatesList> open(const fw::FolderItem& data_folder);

    // Whether records reach the file.
    [[nodiscard]] bool is_open() const { return m_stream && m_stream->stream != nullptr; }
    void add_record(std::uint64_t fingerprint, const std::string& colon_path, const fw::MemoryBlock& alias);
    void close();

private:
    explicit DuplicatesList(std::unique_ptr<core::StringBinaryStream> stream) : m_stream(std::move(stream)) { }
    std::unique_ptr<core::StringBinaryStream> m_stream;
};

}
