#include "util/TextHelpers.h"

#include <gtest/gtest.h>

using namespace movarn;

using Names = std::vector<std::string>;

TEST(TextHelpers, LocalizeAnswersTheText)
{
    EXPECT_EQ(Variables::localize("Empty Trash"), "Empty Trash");
}

TEST(TextHelpers, StringToMemoryBlockEndsWithAZeroByte)
{
    const fw::MemoryBlock empty = Variables::stringToMemoryBlock("");
    ASSERT_EQ(empty.Size(), 1);
    EXPECT_EQ(empty.Byte(0), 0);
    const fw::MemoryBlock name = Variables::stringToMemoryBlock("caf\xC3\xA9");
    ASSERT_EQ(name.Size(), 6);
    EXPECT_EQ(name.StringValue(0, 5), "caf\xC3\xA9");
    EXPECT_EQ(name.Byte(5), 0);
}

TEST(TextHelpers, InsertStringKeepsTheNamesSortedAndDistinct)
{
    Names names;
    EXPECT_EQ(Variables::InsertString(names, "Mozart", false), 0);
    EXPECT_EQ(Variables::InsertString(names, "bach", false), 0);
    EXPECT_EQ(Variables::InsertString(names, "Zappa", false), 2);
    EXPECT_EQ(Variables::InsertString(names, "Chopin", false), 1);
    EXPECT_EQ(names, (Names { "bach", "Chopin", "Mozart", "Zappa" }));

    // An equal name, letter case aside, is not inserted again.
    EXPECT_EQ(Variables::InsertString(names, "MOZART", false), 2);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(Variables::InsertString(names, "MOZART", true), 2);
    EXPECT_EQ(names, (Names { "bach", "Chopin", "MOZART", "Mozart", "Zappa" }));
}

TEST(TextHelpers, InsertStringIgnoresBlankTextsAndKeepsTheTextUntrimmed)
{
    Names names { "a" };
    EXPECT_EQ(Variables::InsertString(names, "   ", true), 0);
    EXPECT_EQ(names, Names { "a" });
    Variables::InsertString(names, " b");
    EXPECT_EQ(names, (Names { " b", "a" }));
}
