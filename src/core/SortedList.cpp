#include "core/SortedList.h"

#include "core/HierarchyStream.h"
#include "core/TextWidthMeasure.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Saturate.h"
#include "framework/text/Text.h"
#include "framework/time/Date.h"

#include <algorithm>

namespace movarn::core {

namespace {

constexpr std::int32_t kFormatNumber = 1;
// The fewest bytes an entry takes (three Int32 and no text), and a text
// (an Int32 and the smallest string).
constexpr std::uint64_t kMinimumEntryBytes = 12;
constexpr std::uint64_t kMinimumTextBytes = 12;

fw::BinaryStream& binary(HierarchyStream& stream)
{
    if (!stream.stream)
        throw fw::NilObjectException("SortedList: stream without a file");
    return *stream.stream;
}

// A count read from the file, refused when its entries cannot fit in what is
// left of the chunk.
std::size_t bounded_count(HierarchyStream& stream, std::uint64_t minimum_bytes)
{
    const std::int32_t count = binary(stream).ReadInt32();
    if (count <= 0)
        return 0;
    if (static_cast<std::uint64_t>(count) > stream.bytes_left_in_hierarchy() / minimum_bytes)
        throw StringBinaryStreamException();
    return static_cast<std::size_t>(count);
}

void merge(std::vector<SortedItemRef>& items, std::vector<SortedItemRef>& scratch, std::size_t first, std::size_t mid,
    std::size_t last)
{
    std::size_t left = first;
    std::size_t right = mid + 1;
    std::size_t out = first;
    while (left <= mid && right <= last) {
        // The right entry goes first only when the left one is greater: stable.
        if (fw::text::compare_ci(items[left]->value, items[right]->value) > 0)
            scratch[out++] = items[right++];
        else
            scratch[out++] = items[left++];
    }
    while (left <= mid)
        scratch[out++] = items[left++];
    while (right <= last)
        scratch[out++] = items[right++];
    std::copy(scratch.begin() + static_cast<std::ptrdiff_t>(first), scratch.begin() + static_cast<std::ptrdiff_t>(last) + 1,
        items.begin() + static_cast<std::ptrdiff_t>(first));
}

void merge_sort(std::vector<SortedItemRef>& items, std::vector<SortedItemRef>& scratch, std::size_t first,
    std::size_t last)
{
    if (first >= last)
        return;
    const std::size_t mid = (first + last) / 2;
    merge_sort(items, scratch, first, mid);
    merge_sort(items, scratch, mid + 1, last);
    merge(items, scratch, first, mid, last);
}

}

bool SortedList::record_exists(std::string_view text, std::int32_t& position) const
{
    const auto at = std::lower_bound(items.begin(), items.end(), text,
        [](const SortedItemRef& entry, std::string_view probe) { return fw::text::compare_ci(probe, entry->value) > 0; });
    position = static_cast<std::int32_t>(at - items.begin());
    return at != items.end() && fw::text::equals_ci((*at)->value, text);
}

void SortedList::add_record(std::string_view text, std::int32_t& position)
{
    if (text.empty()) {
        position = -1;
        return;
    }
    if (!record_exists(text, position))
        items.insert(items.begin() + position, std::make_shared<SortedItem>(std::string(text)));
    last_item_ref = items[static_cast<std::size_t>(position)];
    cached_content_width = 0;
}

void SortedList::clear()
{
    items.clear();
    cached_content_width = 0;
}

bool SortedList::read_from(HierarchyStream& stream)
{
    clear();
    auto& in = binary(stream);
    (void)in.ReadInt32();   // format number
    const std::size_t count = bounded_count(stream, kMinimumEntryBytes);
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<SortedItem>();
        (void)in.ReadInt32();
        (void)in.ReadInt32();
        const std::size_t texts = bounded_count(stream, kMinimumTextBytes);
        for (std::size_t t = 0; t < texts; ++t) {
            (void)in.ReadInt32();
            std::string text = stream.readString();
            if (t == 0)
                entry->value = std::move(text);
        }
        items.push_back(std::move(entry));
    }
    if (!stream.endOfHierarchy()) {
        previous_content_width = in.ReadInt32();
        (void)in.ReadDouble();   // time of saving
        // The stored width is read but not taken: the menus measure again.
        previous_content_width = 0;
    }
    read_from_file = true;
    return true;
}

void SortedList::save_to(HierarchyStream& stream) const
{
    auto& out = binary(stream);
    out.WriteInt32(kFormatNumber);
    out.WriteInt32(fw::saturating_cast<std::int32_t>(static_cast<double>(items.size())));
    for (const auto& entry : items) {
        out.WriteInt32(0);
        out.WriteInt32(0);
        out.WriteInt32(1);
        out.WriteInt32(0);
        stream.writeString(entry->value);
    }
    out.WriteInt32(previous_content_width);
    out.WriteDouble(fw::Date().TotalSeconds());
}

void SortedList::sort_records()
{
    if (items.size() < 2)
        return;
    std::vector<SortedItemRef> scratch(items.size());
    merge_sort(items, scratch, 0, items.size() - 1);
}

std::int32_t SortedList::calculate_new_content_width(std::int32_t text_size, bool bold)
{
    if (cached_content_width > 0 && text_size == cached_text_size && bold == cached_bold)
        return cached_content_width;
    const auto& measure = text_width_measure();
    std::int32_t width = 1;
    for (const auto& entry : items)
        width = std::max(width, fw::saturating_cast<std::int32_t>(measure.string_width(entry->value, text_size, bold)));
    cached_content_width = width;
    cached_text_size = text_size;
    cached_bold = bold;
    return width;
}

void SortedList::mark_all_unused()
{
    for (const auto& entry : items)
        entry->used = false;
}

void SortedList::remove_unused()
{
    const auto removed = std::erase_if(items, [this](const SortedItemRef& entry) {
        if (entry->used)
            return false;
        if (entry == last_item_ref)
            last_item_ref.reset();
        return true;
    });
    if (removed > 0)
        cached_content_width = 0;
}

void SortedList::update_index_values()
{
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->index = static_cast<std::int32_t>(i);
}

void SortedList::clear_flags()
{
    for (const auto& entry : items)
        entry->flag = false;
}

}
