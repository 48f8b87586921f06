#include "core/SortedCFStringList.h"
#include "core/SortedFileNameList.h"
#include "framework/base/Exceptions.h"
#include "framework/text/Text.h"

#include <gtest/gtest.h>

using movarn::core::SortedCFStringList;
using movarn::core::SortedFileNameList;

namespace {

struct Added {
    std::string name;
    std::int16_t number;
    std::int8_t cut;
};

Added add(SortedFileNameList& list, std::string name, std::int32_t extension_length)
{
    std::int16_t number = -1;
    std::int8_t cut = -1;
    list.add_file_name_and_get_info(name, extension_length, number, cut);
    return { name, number, cut };
}

}

TEST(SortedFileNameList, FindsNamesWhateverTheirCase)
{
    SortedFileNameList list;
    std::int32_t position = 5;
    EXPECT_FALSE(list.file_name_exists("clip.mov", position));
    EXPECT_EQ(position, 0);

    list.file_names = { "b.mov", "clip.mov", "Clip.mov", "d.mov" };
    list.sort();
    EXPECT_EQ(list.file_names, (std::vector<std::string> { "b.mov", "Clip.mov", "clip.mov", "d.mov" }))
        << "twins in a fixed order, upper case first";
    for (const char* probe : { "CLIP.MOV", "clip.mov", "Clip.mov" }) {
        EXPECT_TRUE(list.file_name_exists(probe, position)) << probe;
        EXPECT_EQ(position, 1) << probe;
    }

    SortedFileNameList upper;
    upper.file_names = { "CLIP.MOV" };
    EXPECT_TRUE(upper.file_name_exists("clip.mov", position)) << "a lower-case probe finds its upper-case twin";
}

TEST(SortedFileNameList, HandsOutFreeNames)
{
    SortedFileNameList list;
    const Added first = add(list, "clip.mov", 3);
    EXPECT_EQ(first.name, "clip.mov");
    EXPECT_EQ(first.number, 0);
    EXPECT_EQ(first.cut, 0);
    EXPECT_EQ(add(list, "clip.mov", 3).name, "clip 2.mov");
    const Added third = add(list, "CLIP.mov", 3);
    EXPECT_EQ(third.name, "CLIP 3.mov");
    EXPECT_EQ(third.number, 3);
    add(list, "Movarn Moving", 0);
    EXPECT_EQ(add(list, "Movarn Moving", 0).name, "Movarn Moving 2");
    EXPECT_EQ(list.file_names,
        (std::vector<std::string> { "clip 2.mov", "CLIP 3.mov", "clip.mov", "Movarn Moving", "Movarn Moving 2" }));
}

TEST(SortedFileNameList, LongNamesAreCutBeforeTheExtension)
{
    const std::string base(251, 'b');
    SortedFileNameList list;
    add(list, base + ".mov", 3);
    const Added second = add(list, base + ".mov", 3);
    EXPECT_EQ(second.name, std::string(249, 'b') + " 2.mov");
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.cut, 2);

    // Up to 9 the number text has two units; from 10 on, three.
    SortedFileNameList numbers;
    const std::string short_base(248, 's');
    for (int n = 0; n < 10; ++n)
        add(numbers, short_base + ".mov", 3);
    const Added tenth = add(numbers, short_base + ".mov", 3);
    EXPECT_EQ(tenth.number, 11);
    EXPECT_EQ(tenth.name, std::string(248, 's') + " 11.mov") << "cut only when over 255";
    EXPECT_EQ(tenth.cut, 0);
}

TEST(SortedFileNameList, NeverSplitsACharacter)
{
    const std::string film = "\xF0\x9F\x8E\xAC";   // four bytes, two UTF-16 units
    const std::string base = std::string(246, 'a') + film;   // 250 bytes
    SortedFileNameList list;
    add(list, base + ".mov", 3);
    const Added second = add(list, base + ".mov", 3);
    EXPECT_EQ(second.name, std::string(246, 'a') + " 2.mov");
    EXPECT_EQ(second.cut, 2);
    EXPECT_LE(second.name.size(), 255u);
}

// The limit is the system's, in bytes: a name of many-byte characters that
// is short in characters is cut as well, so the free name handed out is the
// one a file gets.
TEST(SortedFileNameList, TheLimitIsInBytes)
{
    std::string han;
    for (int i = 0; i < 83; ++i)
        han += "\u4E2D";   // 249 bytes, 83 characters
    SortedFileNameList list;
    add(list, han + "ab.mov", 3);
    const Added second = add(list, han + "ab.mov", 3);
    EXPECT_EQ(second.name, han + " 2.mov");
    EXPECT_EQ(second.name.size(), 255u);
    EXPECT_EQ(second.cut, 2);
    const Added third = add(list, han + "ab.mov", 3);
    EXPECT_EQ(third.name, han + " 3.mov");
}

TEST(SortedCFStringList, SetOfTexts)
{
    const std::vector<std::string> extensions { "mov", "MP4", "mov", "avi" };
    SortedCFStringList list(7, &extensions);
    EXPECT_EQ(list.ID, 7);
    EXPECT_EQ(list.strings, (std::vector<std::string> { "avi", "mov", "MP4" }));
    EXPECT_TRUE(list.string_exists("mp4"));
    EXPECT_TRUE(list.string_exists("MOV"));
    EXPECT_FALSE(list.string_exists("mkv"));

    list.add_string("AVI");
    EXPECT_EQ(list.strings.size(), 3u);

    const std::vector<std::string> more { "mkv", "avi" };
    const SortedCFStringList other(2, &more);
    list.add_list(&other);
    EXPECT_EQ(list.strings, (std::vector<std::string> { "avi", "mkv", "mov", "MP4" }));
    EXPECT_THROW(list.add_list(nullptr), fw::NilObjectException);

    const std::vector<std::string> none;
    EXPECT_TRUE(SortedCFStringList(3, &none).strings.empty());
    EXPECT_EQ(SortedCFStringList(4, nullptr).ID, 4);
}
