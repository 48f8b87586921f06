#include "framework/base/ProgramContext.h"

#include "support/FixedWidthMeasure.h"
#include "support/InstallUnowned.h"
#include "util/TextFitting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace movarn;

namespace {

// Size 10: every character is 5 pixels wide (6 in bold), "..." is 15, and a
// line is 12 pixels high.
class TextFitting : public ::testing::Test {
protected:
    TextFitting() { test::install_unowned<core::TextWidthMeasure>(m_measure); }

    fw::ScopedProgramContext m_context;
    test::FixedWidthMeasure m_measure;
};

}

TEST_F(TextFitting, TruncateStringKeepsTheLongestBeginningThatFits)
{
    struct Case {
        const char* text;
        int width;
        bool bold;
        const char* fitted;
    };
    const Case cases[] = {
        { "", 0, false, "" },
        { "abcdef", 30, false, "abcdef" },   // exactly as wide as the room
        { "abcdef", 29, false, "ab..." },    // one pixel short
        { "abcdef", 25, false, "ab..." },    // "ab..." equals the width exactly
        { "abcdef", 24, false, "a..." },
        { "abcdef", 14, false, "..." },      // not even "..." fits
        { "abcdef", 0, false, "..." },
        { "abcdef", -5, false, "..." },
        { "abcdef", 30, true, "ab..." },     // bold: 6 pixels a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::TruncateString(c.text, c.width, 10, c.bold), c.fitted) << c.text << " in " << c.width;
}

TEST_F(TextFitting, TruncateStringOfATextOneCharacterTooWideDropsACharacter)
{
    EXPECT_EQ(Variables::TruncateString("abcdefghij", 49, 10, false), "abcdef...");
}

TEST_F(TextFitting, TruncationCutsWholeCharacters)
{
    // Two-byte and four-byte characters, each one character wide.
    const std::string text = "\xC3\xA9\xC3\xA9\xF0\x9F\x8E\xAC\xF0\x9F\x8E\xAC\xC3\xA9\xC3\xA9";
    EXPECT_EQ(Variables::TruncateString(text, 25, 10, false), "\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(Variables::TruncateCenterOfString(text, 10, 27), "\xC3\xA9...\xC3\xA9");
}

TEST_F(TextFitting, TruncateCenterOfStringKeepsBothEndsWithinHalf)
{
    struct Case {
        const char* text;
        int width;
        const char* fitted;
    };
    const Case cases[] = {
        { "Holiday clip 12.mov", 95, "Holiday clip 12.mov" },
        // half = (60 - 15) / 2 = 22: four characters fit on each side.
        { "Holiday clip 12.mov", 60, "Holi....mov" },
        // half = 25: five characters would equal half exactly and are kept.
        { "Holiday clip 12.mov", 65, "Holid...2.mov" },
        { "Holiday clip 12.mov", 16, "..." },   // half is 0: no character fits
        { "Holiday clip 12.mov", 0, "..." },    // half is negative
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::TruncateCenterOfString(c.text, 10, c.width), c.fitted) << c.width;
}

TEST_F(TextFitting, CenterTruncationDefaultsToPlainText)
{
    EXPECT_EQ(Variables::TruncateCenterOfString("abcdefghij", 10, 45),
        Variables::TruncateCenterOfString("abcdefghij", 10, 45, false));
    EXPECT_NE(Variables::TruncateCenterOfString("abcdefghij", 10, 45, true),
        Variables::TruncateCenterOfString("abcdefghij", 10, 45, false));
}

TEST_F(TextFitting, WithinRectKeepsTheSameCountAtBothEnds)
{
    // Wrapped at 50 pixels a line holds 10 characters of 12 pixels' height.
    const char* alphabet = "abcdefghijklmnopqrstuvwxyz0";   // 27 characters, 3 lines
    struct Case {
        const char* text;
        int height;
        const char* fitted;
    };
    const Case cases[] = {
        { "abcdefghijklmnopqrst", 24, "abcdefghijklmnopqrst" },   // height equals the limit
        // Below 25 pixels: two lines, 8 characters from each end.
        { alphabet, 25, "abcdefgh...tuvwxyz0" },
        // The search wants candidates lower than the limit; the last probe,
        // one line high, is kept.
        { alphabet, 24, "abc...yz0" },
        { alphabet, 12, "..." },
        { alphabet, 11, "..." },   // not even "..." fits
        // Odd length: both ends keep the same count, the middle K goes.
        { "abcdefghijKlmnopqrstu", 35, "abcdefgh...nopqrstu" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Variables::TruncateCenterOfStringWithinRect(c.text, 10, false, 50, c.height), c.fitted) << c.text << " in " << c.height;
}

TEST_F(TextFitting, ByRefShortensTheEndLeavingRoomOnTheLastLine)
{
    struct Case {
        const char* text;
        int height;
        const char* fitted;
    };
    const Case cases[] = {
        { "abcdefghijklmnopqrst", 24, "abcdefghijklmnopqrst" },
        // The probe's "... ." is 5 characters: 15 of 20 remain for the text.
        { "abcdefghijklmnopqrstuvwxyz", 25, "abcdefghijklmno..." },
        { "abcdefghijklmnopqrstuvwxyz", 24, "abcde..." },
        { "abcdefghijklmnopqrstuvwxyz", 12, "..." },
        { "abcdefghijklmnopqrstuvwxyz", 5, "..." },
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        Variables::TruncateString_ByRef(text, c.height, 50, 10, false);
        EXPECT_EQ(text, c.fitted) << c.text << " in " << c.height;
        EXPECT_EQ(text.find("... ."), std::string::npos);
    }
}

TEST_F(TextFitting, SearchesBisectInsteadOfTakingOffCharacters)
{
    const std::string text(1000, 'x');
    m_measure.measurements = 0;
    (void)Variables::TruncateString(text, 100, 10, false);
    EXPECT_LE(m_measure.measurements, static_cast<int>(std::log2(1000)) + 3);
}

TEST(DimensionString, WritesWidthByHeight)
{
    EXPECT_EQ(Variables::GetDimensionString(0, 0), "Unknown");
    EXPECT_EQ(Variables::GetDimensionString(640, 0), "640 x 0");
    EXPECT_EQ(Variables::GetDimensionString(1920, 1080), "1920 x 1080");
    EXPECT_EQ(Variables::GetDimensionString(-1, 5), "-1 x 5");
}
