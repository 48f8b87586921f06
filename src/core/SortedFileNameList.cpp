#include "core/SortedFileNameList.h"

#include "core/NameOrder.h"
#include "framework/base/Saturate.h"
#include "framework/text/Text.h"

namespace movarn::core {

namespace {

// The longest name the lists hand out: the system's 255 bytes.
constexpr std::size_t kMaxNameBytes = 255;

}

bool SortedFileNameList::file_name_exists(std::string_view name, std::int32_t& position) const
{
    return name_order::find(file_names, name, position);
}

void SortedFileNameList::add_file_name_and_get_info(std::string& name, std::int32_t extension_length,
    std::int16_t& number, std::int8_t& cut_count)
{
    using fw::text::utf16_length;
    std::int32_t position = 0;
    number = 0;
    cut_count = 0;
    if (!file_name_exists(name, position)) {
        file_names.insert(file_names.begin() + position, name);
        return;
    }
    const std::size_t length = utf16_length(name);
    const std::size_t suffix_units
        = extension_length > 0 && static_cast<std::size_t>(extension_length) < length ? static_cast<std::size_t>(extension_length) + 1 : 0;
    std::string base(fw::text::left_utf16_units(name, length - suffix_units));
    const std::string suffix = name.substr(base.size());
    const std::size_t starting_base_length = utf16_length(base);
    std::string candidate;
    std::int32_t n = 2;
    for (;; ++n) {
        const std::string number_text = " " + std::to_string(n);
        if (base.size() + number_text.size() + suffix.size() > kMaxNameBytes) {
            const std::size_t fixed = number_text.size() + suffix.size();
            base = fw::text::left_bytes(base, fixed < kMaxNameBytes ? kMaxNameBytes - fixed : 0);
        }
        candidate = base + number_text + suffix;
        if (!file_name_exists(candidate, position))
            break;
    }
    name = std::move(candidate);
    number = fw::saturating_cast<std::int16_t>(n);
    cut_count = fw::saturating_cast<std::int8_t>(static_cast<double>(starting_base_length - utf16_length(base)));
    file_names.insert(file_names.begin() + position, name);
}

void SortedFileNameList::sort()
{
    name_order::sort(file_names);
}

}
