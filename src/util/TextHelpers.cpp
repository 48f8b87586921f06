#include "util/TextHelpers.h"

#include "framework/text/Text.h"
#include "framework/text/TextFunctions.h"

namespace movarn::Variables {

std::string localize(std::string_view text)
{
    return std::string(text);
}

fw::MemoryBlock stringToMemoryBlock(std::string_view text)
{
    fw::MemoryBlock block(static_cast<std::int64_t>(text.size()) + 1);
    block.SetStringValue(0, text);
    return block;
}

int InsertString(std::vector<std::string>& names, std::string_view text, bool allow_duplicates)
{
    if (fw::text::Trim(text).empty())
        return 0;
    long low = 0;
    long high = static_cast<long>(names.size()) - 1;
    while (low <= high) {
        const long middle = (low + high) / 2;
        if (fw::text::compare_ci(names[static_cast<std::size_t>(middle)], text) < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    const auto place = names.begin() + low;
    if (place == names.end() || allow_duplicates || fw::text::compare_ci(*place, text) != 0)
        names.insert(place, std::string(text));
    return static_cast<int>(low);
}

void InsertString(std::vector<std::string>& names, std::string_view text)
{
    InsertString(names, text, false);
}

}
