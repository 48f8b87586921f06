#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::core {

// A set of file names that hands out free names: a taken "clip.mov" becomes
// "clip 2.mov", then "clip 3.mov", shortening the name before its extension
// so the whole stays within the system's 255 bytes (never splitting a
// character), so that two names it hands out never become one when a file
// is made. Names are ordered without regard to letter case, twins that differ
// only in case in a fixed order (upper case first); a name is present when
// one held equals it, letter case aside.
class SortedFileNameList final {
public:
    std::vector<std::string> file_names;

    // position receives where the name stands or would be inserted.
    [[nodiscard]] bool file_name_exists(std::string_view name, std::int32_t& position) const;
    // Makes name free if it is taken and inserts it. extension_length is the
    // count of UTF-16 units after the dot (0 for none). number receives the
    // number added (0 when the name was free), cut_count the UTF-16 units cut
    // from the name before its extension. A name given longer than 255 bytes
    // is the caller's to cut first.
    void add_file_name_and_get_info(std::string& name, std::int32_t extension_length, std::int16_t& number,
        std::int8_t& cut_count);
    // Sorts file_names after a caller appended names directly; copies stay.
    void sort();
};

}
