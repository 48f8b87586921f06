#include "store/VersionMarker.h"

#include <algorithm>
#include <fstream>

namespace movarn::store {

namespace {

constexpr int kEarlierVersionLine = 28;
// Far more than a marker holds; a larger file is read no further.
constexpr std::size_t kMostBytesRead = 64 * 1024;

}

std::string version_marker_text()
{
    std::string text;
    for (int line = 1; line <= kVersionMarkerLine; ++line) {
        if (line == kEarlierVersionLine || line == kVersionMarkerLine)
            text += kRunningVersion;
        text += '\n';
    }
    return text;
}

std::string version_line_of(std::string_view text)
{
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (line == kVersionMarkerLine)
            return std::string(text.substr(start, end - start));
        const bool crlf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return {};
}

std::optional<std::string> version_marker_line(const fw::FolderItem& folder)
{
    const auto marker = folder.Child(kVersionMarkerName);
    if (!marker)
        return std::nullopt;
    std::ifstream file(marker->NativePath(), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text(kMostBytesRead, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return version_line_of(text);
}

}
