#include "core/SortedHashList.h"
#include "framework/base/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

// The data model's holder of places, reduced to a marker for these tests.
namespace movarn::model {
class LocationList {
public:
    explicit LocationList(int video) : video(video) { }
    int video;
};
}

using movarn::core::SortedHashList;
using movarn::model::LocationList;

namespace {

SortedHashList list_of(std::initializer_list<std::uint64_t> hashes)
{
    SortedHashList list;
    for (const auto hash : hashes)
        list.add_hash(hash);
    return list;
}

}

TEST(SortedHashList, LookUp)
{
    SortedHashList list;
    std::int32_t position = 9;
    EXPECT_FALSE(list.hash_exists(5, position));
    EXPECT_EQ(position, 0);

    constexpr auto top = std::uint64_t { 1 } << 63;
    constexpr auto largest = std::numeric_limits<std::uint64_t>::max();
    list = list_of({ largest, top, 0, top - 1, 5 });
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 0, 5, top - 1, top, largest }))
        << "unsigned order: the top bit sorts last";
    EXPECT_TRUE(list.hash_exists(top, position));
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(list.hash_exists(6, position));
    EXPECT_EQ(position, 2);
}

TEST(SortedHashList, AddAndRemove)
{
    SortedHashList list = list_of({ 3, 1 });
    list.add_hash(3);
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 1, 3 }));

    list.add_list(nullptr);
    const SortedHashList other = list_of({ 2, 3, 4 });
    list.add_list(&other);
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 1, 2, 3, 4 }));

    list.remove_hash(9);
    EXPECT_EQ(list.hashes.size(), 4u);
    list.hashes = { 1, 3, 3 };
    list.remove_hash(3);
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 1, 3 })) << "one copy goes";

    list.insert_hash(2, 1);
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 1, 2, 3 }));
    EXPECT_THROW(list.insert_hash(2, 4), fw::OutOfBoundsException);
    EXPECT_THROW(list.insert_hash(2, -1), fw::OutOfBoundsException);
}

TEST(SortedHashList, SortCarriesTheParallelArrays)
{
    SortedHashList list;
    list.hashes = { 5, 3, 5 };
    list.library_lut = { 0, 1, 2 };
    for (int video = 0; video < 3; ++video)
        list.locations.push_back(std::make_shared<LocationList>(video));
    list.sort();
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 3, 5, 5 }));
    EXPECT_EQ(list.library_lut, (std::vector<std::int32_t> { 1, 2, 0 })) << "copies reverse their order";
    EXPECT_EQ(list.locations[0]->video, 1);
    EXPECT_EQ(list.locations[1]->video, 2);
    EXPECT_EQ(list.locations[2]->video, 0);
    std::int32_t position = 0;
    EXPECT_TRUE(list.hash_exists(5, position));
    EXPECT_EQ(position, 1) << "the copy of video 2";
}

TEST(SortedHashList, SortAloneOrRefuseArraysOutOfStep)
{
    SortedHashList list;
    list.hashes = { 9, 1, 4, 1, 7 };
    list.sort();
    EXPECT_EQ(list.hashes, (std::vector<std::uint64_t> { 1, 1, 4, 7, 9 }));

    list.library_lut = { 0, 1 };
    EXPECT_THROW(list.sort(), fw::OutOfBoundsException);
}
