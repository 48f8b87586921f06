#include "framework/gui/SingleInstanceMessage.h"

#include <cstdint>

namespace fw::single_instance {

namespace {

constexpr std::string_view tag = "odoc";

bool is_acceptable_path(std::string_view path)
{
    return !path.empty() && path.size() <= max_path_bytes && path.front() == '/'
        && path.find('\0') == std::string_view::npos;
}

void append_number(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Reads a number at the front of rest and moves past it.
std::optional<std::uint32_t> take_number(std::string_view& rest)
{
    if (rest.size() < 4)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(rest[i]);
    rest.remove_prefix(4);
    return value;
}

}

std::optional<std::string> encode_documents(const std::vector<std::string>& paths)
{
    if (paths.size() > max_paths)
        return std::nullopt;
    std::string out(tag);
    append_number(out, static_cast<std::uint32_t>(paths.size()));
    for (const auto& path : paths) {
        if (!is_acceptable_path(path))
            return std::nullopt;
        append_number(out, static_cast<std::uint32_t>(path.size()));
        out += path;
    }
    return out;
}

std::optional<std::vector<std::string>> decode_documents(std::string_view message)
{
    if (!message.starts_with(tag))
        return std::nullopt;
    std::string_view rest = message.substr(tag.size());
    const auto count = take_number(rest);
    if (!count || *count > max_paths)
        return std::nullopt;
    std::vector<std::string> paths;
    paths.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto length = take_number(rest);
        if (!length || *length > max_path_bytes || *length > rest.size())
            return std::nullopt;
        const std::string_view path = rest.substr(0, *length);
        if (!is_acceptable_path(path))
            return std::nullopt;
        paths.emplace_back(path);
        rest.remove_prefix(*length);
    }
    if (!rest.empty())
        return std::nullopt;
    return paths;
}

}
