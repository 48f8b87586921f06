#include "ChunkDump.h"

#include "core/FourCharCode.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace movarn::tools {

namespace {

constexpr std::uint64_t kHeaderSize = 16;
constexpr std::size_t kHexPerLine = 32;

struct Header {
    std::uint64_t size;
    std::uint32_t tag;
    std::int32_t count;
};

std::uint64_t load_be(std::string_view bytes, std::uint64_t at, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::uint64_t>(i)]);
    return value;
}

// A chunk header at the position that fits inside [at, end).
std::optional<Header> header_at(std::string_view bytes, std::uint64_t at, std::uint64_t end)
{
    if (at > end || end - at < kHeaderSize)
        return std::nullopt;
    const Header header { load_be(bytes, at, 8), static_cast<std::uint32_t>(load_be(bytes, at + 8, 4)),
        static_cast<std::int32_t>(load_be(bytes, at + 12, 4)) };
    if (header.size < kHeaderSize || header.size > end - at || header.count < 0)
        return std::nullopt;
    for (const char c : core::four_char_text(header.tag)) {
        if (!std::isprint(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return header;
}

// Whether count chunks in a row start at `at` and fill [at, end) exactly.
bool children_fill(std::string_view bytes, std::uint64_t at, std::uint64_t end, std::int32_t count)
{
    for (std::int32_t i = 0; i < count; ++i) {
        const auto header = header_at(bytes, at, end);
        if (!header)
            return false;
        at += header->size;
    }
    return at == end;
}

void print_hex(std::string_view bytes, std::uint64_t from, std::uint64_t to, int depth, std::ostream& out)
{
    for (std::uint64_t line = from; line < to; line += kHexPerLine) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "  ";
        for (std::uint64_t k = line; k < std::min<std::uint64_t>(to, line + kHexPerLine); ++k) {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(bytes[k]));
            out << digits << ((k - from) % 4 == 3 ? "  " : " ");
        }
        out << '\n';
    }
}

void dump_chunk(std::string_view bytes, std::uint64_t at, const Header& header, int depth, std::ostream& out)
{
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << '\'' << core::four_char_text(header.tag)
        << "' size " << header.size << ", " << header.count << (header.count == 1 ? " child" : " children") << '\n';
    const std::uint64_t content = at + kHeaderSize;
    const std::uint64_t end = at + header.size;
    // Fields come first and the children follow them; find where they start.
    std::uint64_t children = end;
    if (header.count > 0) {
        for (std::uint64_t k = content; k + kHeaderSize * static_cast<std::uint64_t>(header.count) <= end; ++k) {
            if (children_fill(bytes, k, end, header.count)) {
                children = k;
                break;
            }
        }
        if (children == end)
            out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "  (children not found: damaged?)\n";
    }
    print_hex(bytes, content, children, depth, out);
    for (std::uint64_t k = children; k < end;) {
        const auto child = header_at(bytes, k, end);
        if (!child)
            break;
        dump_chunk(bytes, k, *child, depth + 1, out);
        k += child->size;
    }
}

}

void dump_chunks(std::string_view bytes, std::ostream& out)
{
    if (bytes.substr(0, 4) == "mov:") {
        out << "\"mov:\" message payload\n";
        bytes.remove_prefix(4);
    }
    std::uint64_t at = 0;
    while (at < bytes.size()) {
        const auto header = header_at(bytes, at, bytes.size());
        if (!header) {
            out << "damaged chunk at offset " << at << "; " << bytes.size() - at << " bytes left:\n";
            print_hex(bytes, at, std::min<std::uint64_t>(bytes.size(), at + 64), 0, out);
            return;
        }
        dump_chunk(bytes, at, *header, 0, out);
        at += header->size;
    }
}

}
