#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace movarn::core {

// A set of texts ordered like SortedFileNameList, with a number for its
// owner (the import engine keeps one list of file name extensions per video
// format, ID being the format's code).
class SortedCFStringList final {
public:
    SortedCFStringList() = default;
    // Adds each text; nil texts give an empty list.
    SortedCFStringList(std::int32_t id, const std::vector<std::string>* texts);

    std::vector<std::string> strings;
    std::int32_t ID { 0 };

    [[nodiscard]] bool string_exists(std::string_view text, std::int32_t& position) const;
    [[nodiscard]] bool string_exists(std::string_view text) const;
    // Inserts the text unless it is present.
    void add_string(std::string text);
    // Adds every text of the other list; raises NilObjectException for nil.
    void add_list(const SortedCFStringList* other);
};

}
