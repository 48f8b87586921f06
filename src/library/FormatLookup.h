#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace movarn::library {

// A table from a key (a file name extension without its dot, or a Mac file
// type) to a format code. Keys match without regard to letter case, so
// "MOV" finds the entry of "mov". A key given twice keeps one entry.
class FormatLookupTable final {
public:
    FormatLookupTable(std::initializer_list<std::pair<std::string_view, std::int32_t>> entries);

    [[nodiscard]] std::optional<std::int32_t> find(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const { return find(key).has_value(); }
    [[nodiscard]] std::size_t Count() const { return m_codes.size(); }

private:
    std::unordered_map<std::string, std::int32_t> m_codes;   // by case-folded key
};

}

// The three look-up tables that tell what a file is. On this system a
// file's Mac type is normally absent, so the extension tables decide; the
// Mac type table serves only files that bring a type along.
namespace movarn::Variables {

// Builds the three tables if they do not exist yet; later calls change
// nothing. Safe from any thread: the tables are built once and then only read.
void GetFileType_initialize();

// Video extensions ("mov", "mkv", and the audio "wma" and "mka" of video
// containers), audio extensions ("mp3", "m4a") and Mac file types ("MooV").
// Each builds the tables first when needed.
[[nodiscard]] const library::FormatLookupTable& GetFileType_extensions();
[[nodiscard]] const library::FormatLookupTable& GetFileType_audio_extensions();
[[nodiscard]] const library::FormatLookupTable& GetFileType_types();

}
