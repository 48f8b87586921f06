#pragma once

#include "store/ChunkBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Hand-made pieces of the list of libraries and of the "File Filter" files
// of older versions, for the forms and the damage the writer never makes.
namespace movarn::test::library_list_bytes {

using namespace chunk_bytes;

// The format choices of the tests: as many as the program knows.
inline constexpr std::size_t kFormats = 19;

inline std::string form(bool custom, const std::vector<bool>& entries)
{
    std::string body = boolean(custom) + i8(static_cast<std::int8_t>(entries.size()));
    for (const bool entry : entries)
        body += boolean(entry);
    body += std::string((4 - (entries.size() + 2) % 4) % 4, '\0');
    return chunk("form", 0, body);
}

inline std::string head(const std::string& name, std::int8_t type, bool current, const std::string& old_media = {})
{
    return chunk("head", 0, str(name) + i8(type) + boolean(current) + i16(0) + str(old_media) + str(""));
}

// A removed-files chunk: the upper bound, then each fingerprint with no
// extra bytes.
inline std::string rmit(const std::vector<std::uint64_t>& fingerprints)
{
    std::string body = i32(static_cast<std::int32_t>(fingerprints.size()) - 1);
    for (const std::uint64_t fingerprint : fingerprints)
        body += u64(fingerprint) + i16(0);
    return chunk("rmit", 0, body);
}

inline std::string list_of(const std::vector<std::string>& libraries,
    const std::vector<bool>& defaults = std::vector<bool>(kFormats, true))
{
    std::string body = chunk("libo", 1, form(false, defaults));
    for (const std::string& library : libraries)
        body += library;
    return chunk("libs", 1, chunk("liba", static_cast<std::int32_t>(libraries.size() + 1), body));
}

}
