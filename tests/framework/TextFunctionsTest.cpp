#include "framework/text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fw::text;

TEST(TextFunctions, TrimRemovesUnicodeWhiteSpaceAtBothEnds)
{
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(Trim("\xC2\xA0" "5:15\xE2\x80\xAF"), "5:15");   // no-break and narrow no-break spaces
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(TextFunctions, NthFieldCountsFromOne)
{
    struct Case {
        const char* text;
        const char* separator;
        long n;
        const char* field;
    };
    const Case cases[] = {
        { "10/14/85", "/", 1, "10" },
        { "10/14/85", "/", 3, "85" },
        { "10/14/85", "/", 4, "" },
        { "10/14/85", "/", 0, "" },
        { "a, b, c", ", ", 2, "b" },
        { "a//b", "/", 2, "" },
        { "abc", "", 1, "abc" },
        { "abc", "", 2, "" },
        { "", "/", 1, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NthField(c.text, c.separator, c.n), c.field) << c.text << " field " << c.n;
}

TEST(TextFunctions, ReplaceAllDoesNotRescanItsReplacement)
{
    EXPECT_EQ(ReplaceAll("a,b,c", ",", ", "), "a, b, c");
    EXPECT_EQ(ReplaceAll("a    b", "  ", " "), "a  b");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(TextFunctions, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        { "85", 85 }, { "14.", 14 }, { " 12abc", 12 }, { "-3.5x", -3.5 }, { "+7", 7 }, { ".5", 0.5 },
        { "1e3", 1000 }, { "2e", 2 }, { "abc", 0 }, { "", 0 }, { "-", 0 }, { "1e999", 0 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(TextFunctions, CharacterBoundariesKeepLettersWhole)
{
    // "é" as one code point, "e" + combining acute, a flag of two code points.
    const std::string text = "\xC3\xA9" "e\xCC\x81" "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "x";
    EXPECT_EQ(character_boundaries(text), (std::vector<std::size_t> { 0, 2, 5, 13, 14 }));
    EXPECT_EQ(character_boundaries("a\r\nb"), (std::vector<std::size_t> { 0, 1, 3, 4 }));
    EXPECT_EQ(character_boundaries(""), std::vector<std::size_t> { 0 });
}
