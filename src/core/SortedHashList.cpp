#include "core/SortedHashList.h"

#include "framework/base/Exceptions.h"

#include <algorithm>

namespace movarn::core {

namespace {

// Merges the runs [first, mid] and [mid + 1, last]. The left fingerprint is
// taken only when it is less, so equal ones come right run first: the order
// of copies that hash_exists depends on.
class HashMerger {
public:
    explicit HashMerger(SortedHashList& list)
        : m_list(list)
        , m_hashes(list.hashes.size())
        , m_lut(list.library_lut.size())
        , m_locations(list.locations.size())
    {
    }

    void sort(std::size_t first, std::size_t last)
    {
        if (first >= last)
            return;
        const std::size_t mid = (first + last) / 2;
        sort(first, mid);
        sort(mid + 1, last);
        merge(first, mid, last);
    }

private:
    void take(std::size_t out, std::size_t from)
    {
        m_hashes[out] = m_list.hashes[from];
        if (!m_lut.empty())
            m_lut[out] = m_list.library_lut[from];
        if (!m_locations.empty())
            m_locations[out] = m_list.locations[from];
    }

    void merge(std::size_t first, std::size_t mid, std::size_t last)
    {
        std::size_t left = first;
        std::size_t right = mid + 1;
        std::size_t out = first;
        while (left <= mid && right <= last) {
            if (m_list.hashes[left] < m_list.hashes[right])
                take(out++, left++);
            else
                take(out++, right++);
        }
        while (left <= mid)
            take(out++, left++);
        while (right <= last)
            take(out++, right++);
        const auto copy_back = [first, last](const auto& from, auto& to) {
            if (!from.empty())
                std::copy(from.begin() + static_cast<std::ptrdiff_t>(first),
                    from.begin() + static_cast<std::ptrdiff_t>(last) + 1, to.begin() + static_cast<std::ptrdiff_t>(first));
        };
        copy_back(m_hashes, m_list.hashes);
        copy_back(m_lut, m_list.library_lut);
        copy_back(m_locations, m_list.locations);
    }

    SortedHashList& m_list;
    std::vector<std::uint64_t> m_hashes;
    std::vector<std::int32_t> m_lut;
    std::vector<std::shared_ptr<model::LocationList>> m_locations;
};

}

bool SortedHashList::hash_exists(std::uint64_t hash, std::int32_t& position) const
{
    const auto at = std::lower_bound(hashes.begin(), hashes.end(), hash);
    position = static_cast<std::int32_t>(at - hashes.begin());
    return at != hashes.end() && *at == hash;
}

void SortedHashList::add_hash(std::uint64_t hash)
{
    std::int32_t position = 0;
    if (!hash_exists(hash, position))
        hashes.insert(hashes.begin() + position, hash);
}

void SortedHashList::insert_hash(std::uint64_t hash, std::int32_t position)
{
    if (position < 0 || static_cast<std::size_t>(position) > hashes.size())
        throw fw::OutOfBoundsException("SortedHashList.insert_hash: position outside the list");
    hashes.insert(hashes.begin() + position, hash);
}

void SortedHashList::add_list(const SortedHashList* other)
{
    if (!other || other == this)
        return;
    for (const std::uint64_t hash : other->hashes)
        add_hash(hash);
}

void SortedHashList::remove_hash(std::uint64_t hash)
{
    std::int32_t position = 0;
    if (hash_exists(hash, position))
        hashes.erase(hashes.begin() + position);
}

void SortedHashList::sort()
{
    const auto in_step = [this](std::size_t size) { return size == 0 || size == hashes.size(); };
    if (!in_step(library_lut.size()) || !in_step(locations.size()))
        throw fw::OutOfBoundsException("SortedHashList.sort: a parallel array is not in step");
    if (hashes.size() < 2)
        return;
    HashMerger(*this).sort(0, hashes.size() - 1);
}

}
