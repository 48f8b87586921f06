#include "core/NameOrder.h"

#include "framework/text/Text.h"

#include <algorithm>

namespace movarn::core::name_order {

using fw::text::CompareCaseInsensitive;
using fw::text::compare_with_options;

int compare(std::string_view a, std::string_view b)
{
    if (const int order = compare_with_options(a, b, CompareCaseInsensitive))
        return order;
    return compare_with_options(a, b, 0);
}

bool equal(std::string_view a, std::string_view b)
{
    return compare_with_options(a, b, CompareCaseInsensitive) == 0;
}

bool find(const std::vector<std::string>& names, std::string_view probe, std::int32_t& position)
{
    const auto at = std::lower_bound(names.begin(), names.end(), probe, [](const std::string& name, std::string_view p) {
        return compare_with_options(p, name, CompareCaseInsensitive) > 0;
    });
    position = static_cast<std::int32_t>(at - names.begin());
    return at != names.end() && equal(*at, probe);
}

void sort(std::vector<std::string>& names)
{
    std::stable_sort(names.begin(), names.end(),
        [](const std::string& a, const std::string& b) { return compare(a, b) < 0; });
}

}
