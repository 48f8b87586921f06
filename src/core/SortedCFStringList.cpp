#include "core/SortedCFStringList.h"

#include "core/NameOrder.h"
#include "framework/base/Exceptions.h"

namespace movarn::core {

SortedCFStringList::SortedCFStringList(std::int32_t id, const std::vector<std::string>* texts)
    : ID(id)
{
    if (!texts)
        return;
    for (const auto& text : *texts)
        add_string(text);
}

bool SortedCFStringList::string_exists(std::string_view text, std::int32_t& position) const
{
    return name_order::find(strings, text, position);
}

bool SortedCFStringList::string_exists(std::string_view text) const
{
    std::int32_t position = 0;
    return string_exists(text, position);
}

void SortedCFStringList::add_string(std::string text)
{
    std::int32_t position = 0;
    if (!string_exists(text, position))
        strings.insert(strings.begin() + position, std::move(text));
}

void SortedCFStringList::add_list(const SortedCFStringList* other)
{
    if (!other)
        throw fw::NilObjectException("SortedCFStringList.add_list: nil list");
    if (other == this)
        return;
    for (const auto& text : other->strings)
        add_string(text);
}

}
