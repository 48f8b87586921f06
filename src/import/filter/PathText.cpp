#include "import/filter/PathText.h"

#include "framework/text/Text.h"

#include <algorithm>

namespace movarn::import {

bool paths_equal(std::string_view a, std::string_view b)
{
    return fw::text::equals_ci(a, b);
}

bool path_before(std::string_view a, std::string_view b)
{
    return fw::text::compare_ci(a, b) < 0;
}

bool path_starts_with(std::string_view path, std::string_view prefix)
{
    const std::size_t length = fw::text::character_count(prefix);
    return fw::text::character_count(path) >= length && fw::text::equals_ci(fw::text::left_characters(path, length), prefix);
}

bool path_strictly_below(std::string_view path, std::string_view prefix)
{
    return fw::text::character_count(path) > fw::text::character_count(prefix) && path_starts_with(path, prefix);
}

std::int32_t folder_depth(std::string_view colon_path)
{
    return static_cast<std::int32_t>(std::count(colon_path.begin(), colon_path.end(), ':')) + 1 - 2;
}

}
