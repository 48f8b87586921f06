#include "framework/text/Text.h"
#include "framework/text/TextEncoding.h"

#include <gtest/gtest.h>

using namespace fw;

TEST(Text, CaseInsensitiveEqualityFoldsUnicode)
{
    struct Case { const char* a; const char* b; bool equal; };
    const Case cases[] = {
        { "Movies", "MOVIES", true },
        { "Ärger", "ärger", true },
        { "Straße", "STRASSE", true },
        { "clip", "clips", false },
        { "", "", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::equals_ci(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(Text, CaseInsensitiveOrder)
{
    EXPECT_LT(text::compare_ci("alpha", "Beta"), 0);
    EXPECT_GT(text::compare_ci("Zeta", "beta"), 0);
    EXPECT_EQ(text::compare_ci("ÉCOLE", "école"), 0);
    EXPECT_LT(text::compare_ci("abc", "abcd"), 0);
}

// The part is given folded, as a search or a rule holds it.
TEST(Text, FoldedPartsAreFoundWithTheTextFolded)
{
    struct Case { const char* text; const char* part; bool found; };
    const Case cases[] = {
        { "Holiday at the BEACH", "beach", true },
        { "Holiday at the BEACH", "each", true },
        { "Beach", "beach", true },
        { "Beach", "beaches", false },
        { "Bea ch", "beach", false },
        { "[Clip]", "[clip]", true },
        { "@Z", "`z", false },
        { "Straße am Meer", "strasse", true },
        { "Im Büro", "bü", true },
        { "Ärger im Büro", "ärger", true },
        { "KELVIN", "k", true },
        { "\u212A", "k", true },
        { "plain", "é", false },
        { "text", "", true },
        { "", "", true },
        { "", "a", false },
        { "BEACH café", "beach", true },
        { "Café BEACH", "beach", true },
        { "OK\u212A", "kk", true },
        { "Café", "cafe", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::contains_folded(c.text, c.part), c.found) << c.text << " / " << c.part;
}

TEST(Text, NumericCaseInsensitiveNonliteralOrder)
{
    const std::uint32_t options = text::CompareCaseInsensitive | text::CompareNonliteral | text::CompareNumerically;
    ASSERT_EQ(options, 81u);
    struct Case { const char* a; const char* b; int order; };
    const Case cases[] = {
        { "clip 2", "Clip 3", -1 },
        { "Clip 3", "clip 10", -1 },
        { "clip 10", "clip 2", 1 },
        { "clip 007", "clip 7", 0 },
        { "Caf\xC3\xA9", "Cafe\xCC\x81", 0 },   // precomposed and decomposed é
        { "a", "B", -1 },
        { "track9b", "track10a", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::compare_with_options(c.a, c.b, options), c.order) << c.a << " / " << c.b;
    EXPECT_EQ(text::compare_with_options("a", "B", 0), 1) << "literal order is by code unit";
}

TEST(Text, Utf16LengthCountsSurrogatePairs)
{
    EXPECT_EQ(text::utf16_length("abc"), 3u);
    EXPECT_EQ(text::utf16_length("\xC3\xA9"), 1u);
    EXPECT_EQ(text::utf16_length("\xF0\x9F\x8E\xAC"), 2u);
}

TEST(Text, PrefixesKeepWholeCharacters)
{
    const std::string film = "\xF0\x9F\x8E\xAC";   // U+1F3AC: 4 bytes, 2 UTF-16 units
    const std::string text = "a\xC3\xA9" + film + "z"; // a é 🎬 z
    EXPECT_EQ(text::character_count(text), 4u);
    EXPECT_EQ(text::character_count("bad\xFF"), 4u) << "an ill-formed byte counts as one";
    struct Case {
        std::size_t limit;
        std::string characters, bytes, units;
    };
    const Case cases[] = {
        { 0, "", "", "" },
        { 1, "a", "a", "a" },
        { 2, "a\xC3\xA9", "a", "a\xC3\xA9" },
        { 3, "a\xC3\xA9" + film, "a\xC3\xA9", "a\xC3\xA9" },   // a pair is not split
        { 4, text, "a\xC3\xA9", "a\xC3\xA9" + film },
        { 7, text, "a\xC3\xA9" + film, text },
        { 99, text, text, text },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::left_characters(text, c.limit), c.characters) << c.limit;
        EXPECT_EQ(text::left_bytes(text, c.limit), c.bytes) << c.limit;
        EXPECT_EQ(text::left_utf16_units(text, c.limit), c.units) << c.limit;
    }
}

TEST(Text, ValidUtf8)
{
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        { "", true },
        { "a plain ASCII name of some length.mov", true },
        { "Fahrt nach M\xC3\xBCnchen im Sommer", true },
        { "a long ASCII prefix then \xF0\x9F\x8E\xAC", true },
        { "a long ASCII prefix then a cut \xF0\x9F", false },
        { "a long ASCII prefix then \xFF and more ASCII", false },
        { "\xC3\xA9t\xC3\xA9", true },
        { "\xC0\xAF", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::is_valid_utf8(c.text), c.valid) << c.text;
}

TEST(TextEncoding, ConvertsStoredEncodingsToUtf8)
{
    EXPECT_EQ(to_utf8("caf\x8E", kEncodingMacRoman), "caf\xC3\xA9");
    EXPECT_EQ(to_utf8("caf\xE9", { 0x0201, 0, 0 }), "caf\xC3\xA9");
    EXPECT_EQ(to_utf8(std::string("\x00\x41\x00\xE9", 4), kEncodingUTF16), "A\xC3\xA9");
    EXPECT_EQ(to_utf8("plain", kEncodingUTF8), "plain");
    EXPECT_EQ(to_utf8("bad\xFF", kEncodingUTF8), "bad\xEF\xBF\xBD") << "invalid UTF-8 becomes U+FFFD";
    EXPECT_EQ(into_utf8("caf\xC3\xA9 kept", kEncodingUTF8), "caf\xC3\xA9 kept");
    EXPECT_EQ(into_utf8("caf\xE9", { 0x0201, 0, 0 }), "caf\xC3\xA9");
}
