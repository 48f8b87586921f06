#include "core/FourCharCode.h"
#include "core/HierarchyStream.h"
#include "core/SortedList.h"
#include "core/TextWidthMeasure.h"
#include "framework/base/ProgramContext.h"
#include "framework/time/Clock.h"
#include "support/Bytes.h"
#include "support/FixedWidthMeasure.h"
#include "support/InstallUnowned.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using movarn::core::four_char_code;
using movarn::core::HierarchyStream;
using movarn::core::SortedItem;
using movarn::core::SortedItemRef;
using movarn::core::SortedList;
using movarn::core::StringBinaryStream;
using movarn::test::hex_bytes;

namespace {

SortedList list_of(std::initializer_list<const char*> values)
{
    SortedList list;
    std::int32_t position = 0;
    for (const char* value : values)
        list.add_record(value, position);
    return list;
}

std::vector<std::string> values_of(const SortedList& list)
{
    std::vector<std::string> values;
    for (const auto& entry : list.items)
        values.push_back(entry->value);
    return values;
}

std::string chunk(const std::string& content)
{
    const std::uint64_t size = 16 + content.size();
    std::string header(8, '\0');
    for (int i = 0; i < 8; ++i)
        header[static_cast<std::size_t>(7 - i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return header + "ack2" + std::string(4, '\0') + content;
}

// Reads a list from one chunk of bytes.
SortedList read_list(const std::string& bytes, SortedList list = {})
{
    HierarchyStream stream(bytes);
    std::uint32_t tag = 0;
    std::int32_t count = 0;
    stream.readHierarchy(tag, count);
    EXPECT_TRUE(list.read_from(stream));
    return list;
}

}

TEST(SortedList, LookUpAndInsertion)
{
    SortedList list;
    std::int32_t position = 7;
    EXPECT_FALSE(list.record_exists("x", position));
    EXPECT_EQ(position, 0);

    list = list_of({ "jazz", "Blues", "rock" });
    EXPECT_EQ(values_of(list), (std::vector<std::string> { "Blues", "jazz", "rock" }));
    EXPECT_FALSE(list.record_exists("zydeco", position));
    EXPECT_EQ(position, 3);
    EXPECT_TRUE(list.record_exists("ROCK", position));
    EXPECT_EQ(position, 2);

    list.cached_content_width = 40;
    list.add_record("Jazz", position);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(values_of(list), (std::vector<std::string> { "Blues", "jazz", "rock" })) << "Jazz adds nothing";
    EXPECT_EQ(list.last_item_ref, list.items[1]);
    EXPECT_EQ(list.cached_content_width, 0);

    const auto before = list.last_item_ref;
    list.cached_content_width = 40;
    list.add_record("", position);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(list.last_item_ref, before);
    EXPECT_EQ(list.cached_content_width, 40);

    list.clear();
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.last_item_ref, before) << "clear keeps the last entry reference";
}

TEST(SortedList, SortIsStable)
{
    SortedList list;
    for (const char* value : { "b", "A", "B", "a", "c" })
        list.items.push_back(std::make_shared<SortedItem>(value));
    list.sort_records();
    EXPECT_EQ(values_of(list), (std::vector<std::string> { "A", "a", "b", "B", "c" }));
}

TEST(SortedList, Autocomplete)
{
    const struct {
        std::vector<const char*> entries;
        const char* typed;
        const char* last_added;   // becomes last_item_ref, or nothing
        int first;
        int count;
        int best;
    } cases[] = {
        { { "Alpha", "Alphabet", "Alps" }, "alp", nullptr, 0, 3, 2 },          // the shortest
        { { "Alpha", "Alphabet", "Alps" }, "alp", "Alphabet", 0, 3, 1 },       // the one last used
        { { "Alpha", "Alphabet", "Alps" }, "alpha", "Alphabet", 0, 2, 0 },     // an equal entry wins
        { { "Apple", "Banana", "Bar", "Cherry" }, "b", nullptr, 1, 2, 2 },     // one letter: only what begins with it
        { { "Stone", "Stony", "Story", "Stove" }, "stonx", nullptr, 0, 2, -1 }, // five letters: the neighbours of its first four
        { { "Jazz" }, "jazz", nullptr, 0, 1, 0 },
        { { "Jazz" }, "", nullptr, 0, 0, -1 },
        { {}, "a", nullptr, 0, 0, -1 },
    };
    for (const auto& c : cases) {
        SortedList list;
        std::int32_t position = 0;
        for (const char* entry : c.entries)
            list.add_record(entry, position);
        list.last_item_ref = nullptr;
        if (c.last_added && list.record_exists(c.last_added, position))
            list.last_item_ref = list.items[static_cast<std::size_t>(position)];
        list.generate_autocomplete(c.typed);
        EXPECT_EQ(list.autocomplete_num_matches, c.count) << c.typed;
        if (c.count > 0) {
            EXPECT_EQ(list.autocomplete_first_match_index, c.first) << c.typed;
        }
        EXPECT_EQ(list.autocomplete_best_match_index, c.best) << c.typed;
    }
}

TEST(SortedList, AutocompletePrefersTheTypedLetterCase)
{
    SortedList list;
    for (const char* value : { "abc", "ABD" })
        list.items.push_back(std::make_shared<SortedItem>(value));
    list.generate_autocomplete("AB");
    EXPECT_EQ(list.autocomplete_num_matches, 2);
    EXPECT_EQ(list.autocomplete_best_match_index, 1) << "same length: the one that begins as typed";
}

TEST(SortedList, ContentWidthIsCached)
{
    const fw::ScopedProgramContext context;
    movarn::test::FixedWidthMeasure measure;
    movarn::test::install_unowned<movarn::core::TextWidthMeasure>(measure);
    SortedList list;
    EXPECT_EQ(list.calculate_new_content_width(12, false), 1) << "an empty list";

    list = list_of({ "ab", "abcd" });
    EXPECT_EQ(list.calculate_new_content_width(12, false), 24);
    const int measured = measure.measurements;
    EXPECT_EQ(list.calculate_new_content_width(12, false), 24);
    EXPECT_EQ(measure.measurements, measured) << "answered from the cache";
    EXPECT_EQ(list.calculate_new_content_width(12, true), 28);
    EXPECT_EQ(list.calculate_new_content_width(10, true), 24);
    std::int32_t position = 0;
    list.add_record("abcdefgh", position);
    EXPECT_EQ(list.calculate_new_content_width(10, true), 48) << "a change measures again";
}

TEST(SortedList, ClearUnusedKeepsWhatVideosUse)
{
    struct Movie {
        SortedItemRef author_item, album_item, genre_item;
        std::vector<SortedItemRef> keyword_items;
    };
    struct Row {
        std::vector<std::shared_ptr<Movie>> itemMovs;
        SortedList sorted_authors, sorted_albums, sorted_genres;
        std::shared_ptr<SortedList> sorted_keywords = std::make_shared<SortedList>();
    };
    Row row;
    row.sorted_authors = list_of({ "Ann", "Bob", "Cy" });
    *row.sorted_keywords = list_of({ "fun", "old", "sea" });
    auto movie = std::make_shared<Movie>();
    movie->author_item = row.sorted_authors.items[1];
    movie->keyword_items = { row.sorted_keywords->items[0], row.sorted_keywords->items[2] };
    row.itemMovs = { movie, nullptr };
    row.sorted_authors.last_item_ref = row.sorted_authors.items[0];

    row.sorted_authors.clear_unused(row);
    EXPECT_EQ(values_of(row.sorted_authors), std::vector<std::string> { "Bob" });
    EXPECT_FALSE(row.sorted_authors.last_item_ref) << "a removed entry is no longer the last one";
    row.sorted_keywords->clear_unused(row);
    EXPECT_EQ(values_of(*row.sorted_keywords), (std::vector<std::string> { "fun", "sea" }));

    SortedList foreign = list_of({ "x", "y" });
    foreign.clear_unused(row);
    EXPECT_TRUE(foreign.items.empty()) << "a list the row does not own loses every entry";
}

TEST(SortedList, IndexesAndFlags)
{
    SortedList list = list_of({ "b", "a" });
    list.items[0]->flag = true;
    list.update_index_values();
    list.clear_flags();
    EXPECT_EQ(list.items[0]->index, 0);
    EXPECT_EQ(list.items[1]->index, 1);
    EXPECT_FALSE(list.items[0]->flag);
}

TEST(SortedList, SavedContent)
{
    fw::ManualClock clock;
    const fw::ScopedOverride scope(fw::clock_in_use, clock);
    movarn::test::TempDir dir;
    SortedList list = list_of({ "ab" });
    list.previous_content_width = 9;
    {
        HierarchyStream out(dir.child("list"), StringBinaryStream::Create);
        out.pushHierarchy(four_char_code("ack2"));
        list.save_to(out);
        out.popHierarchy();
        out.close();
    }
    const std::string bytes = movarn::test::read_file(dir.child("list").NativePath());
    EXPECT_EQ(movarn::test::to_hex(bytes.substr(16, bytes.size() - 16 - 8)),
        movarn::test::to_hex(hex_bytes("00 00 00 01  00 00 00 01  00 00 00 00  00 00 00 00  00 00 00 01  00 00 00 00"
                                       "  00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 02 61 62 00 00  00 00 00 09")));

    const SortedList back = read_list(bytes, list_of({ "old" }));
    EXPECT_EQ(values_of(back), std::vector<std::string> { "ab" });
    EXPECT_TRUE(back.read_from_file);
    EXPECT_EQ(back.previous_content_width, 0) << "the stored width is read, then set to 0";
}

TEST(SortedList, ReadsOlderAndRicherContent)
{
    const std::string empty_string = "FF FF FF FF 00 00 00 00";
    const std::string utf8_xy = "00 00 01 00 00 00 00 00 00 00 00 02 00 00 00 02 78 79 00 00";
    // One entry with three texts, and no width or time after it.
    const std::string three_texts = hex_bytes("00 00 00 01  00 00 00 01  00 00 00 00 00 00 00 00  00 00 00 03"
        "  00 00 00 00 " + utf8_xy + "  00 00 00 00 " + empty_string + "  00 00 00 00 " + empty_string);
    SortedList start;
    start.previous_content_width = 33;
    const SortedList list = read_list(chunk(three_texts), start);
    EXPECT_EQ(values_of(list), std::vector<std::string> { "xy" });
    EXPECT_EQ(list.previous_content_width, 33) << "a chunk without the width leaves it";
}

TEST(SortedList, RefusesCountsTheChunkCannotHold)
{
    const std::string cases[] = {
        hex_bytes("00 00 00 01  7F FF FF FF"),
        hex_bytes("00 00 00 01  00 00 00 02  00 00 00 00 00 00 00 00 00 00 00 00"),
        hex_bytes("00 00 00 01  00 00 00 01  00 00 00 00 00 00 00 00  10 00 00 00"),
    };
    for (const auto& content : cases) {
        HierarchyStream stream(chunk(content));
        std::uint32_t tag = 0;
        std::int32_t count = 0;
        stream.readHierarchy(tag, count);
        SortedList list;
        EXPECT_THROW(list.read_from(stream), movarn::core::StringBinaryStreamException) << movarn::test::to_hex(content);
    }
    EXPECT_TRUE(read_list(chunk(hex_bytes("00 00 00 01  FF FF FF FF"))).items.empty()) << "a negative count is none";
}
