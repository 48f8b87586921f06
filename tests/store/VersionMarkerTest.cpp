#include "store/VersionMarker.h"

#include "framework/text/TextFunctions.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

using namespace movarn::store;

namespace {

// n lines of text, each ended by the terminator, line 119 holding last.
std::string lines(int count, const std::string& terminator, const std::string& last = "7.1")
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += (line == kVersionMarkerLine ? last : "") + terminator;
    return text;
}

}

TEST(VersionMarker, WrittenWithTheRunningVersionOnLines28And119)
{
    const std::string text = version_marker_text();
    EXPECT_EQ(fw::text::NthField(text, "\n", 28), "7.02");
    EXPECT_EQ(fw::text::NthField(text, "\n", 27), "");
    EXPECT_EQ(fw::text::NthField(text, "\n", 120), "") << "the last line ends in a line feed too";
    EXPECT_EQ(text.size(), 119U + 2 * 4);
    EXPECT_EQ(version_line_of(text), "7.02");
}

TEST(VersionMarker, LineEndsOfEveryKindAreRead)
{
    const struct {
        const char* why;
        std::string text;
        std::string line;
    } cases[] = {
        { "line feeds", lines(119, "\n"), "7.1" },
        { "carriage return and line feed", lines(119, "\r\n"), "7.1" },
        { "carriage returns", lines(119, "\r"), "7.1" },
        { "no end after the last line", lines(118, "\r\n") + "7.1", "7.1" },
        { "too short", lines(118, "\r\n"), "" },
        { "empty", "", "" },
        { "empty lines in CR LF are not doubled", lines(119, "\r\n", "7.03") + "8.0\r\n", "7.03" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(version_line_of(c.text), c.line) << c.why;
}

TEST(VersionMarker, ReadsTheFolderMarkerIfThereIsOne)
{
    movarn::test::TempDir dir;
    EXPECT_FALSE(version_marker_line(dir.folder()));
    movarn::test::write_file(dir.path() + "/Movarn Preferences", lines(119, "\r\n", "7.5"));
    EXPECT_EQ(version_marker_line(dir.folder()), "7.5");
}
