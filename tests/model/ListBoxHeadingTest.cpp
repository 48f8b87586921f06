#include "model/ListBoxHeading.h"

#include <gtest/gtest.h>

#include <string>

using movarn::model::ListBoxHeading;

namespace {

struct Column {
    std::int32_t code;
    std::string name;
    std::int32_t sort_type;
    std::int32_t min_width;
    std::int32_t max_width;
    std::int32_t default_width;
    std::int32_t alignment;
};

const Column kColumns[] = {
    { 1, "Name", 2, 70, 500, 350, 0 },
    { 2, "Time", 4, 65, 100, 65, 2 },
    { 3, "My Rating", 5, 79, 79, 79, 0 },
    { 4, "File Size", 3, 80, 100, 80, 2 },
    { 5, "Play Count", 12, 40, 100, 80, 2 },
    { 6, "Author", 9, 40, 500, 175, 0 },
    { 7, "Album", 10, 40, 500, 175, 0 },
    { 8, "Genre", 11, 40, 500, 100, 0 },
    { 10, "Tags", 18, 100, 800, 250, 0 },
    { 11, "Dimensions", 1, 90, 120, 95, 1 },
    { 12, "Date", 14, 65, 140, 130, 0 },
    { 13, "Location", 16, 200, 800, 450, 0 },
    { 14, "Date Added", 7, 65, 140, 130, 0 },
    { 15, "Last Played", 20, 65, 140, 130, 0 },
    { 17, "Format", 13, 65, 120, 80, 0 },
};

}

TEST(ListBoxHeading, DefaultWidthComesFromTheColumnTable)
{
    for (const Column& expected : kColumns) {
        SCOPED_TRACE(expected.name);
        const ListBoxHeading column(expected.code, -1, true);
        EXPECT_EQ(column.type, expected.code);
        EXPECT_EQ(column.name, expected.name);
        EXPECT_EQ(column.sort_type, expected.sort_type);
        EXPECT_EQ(column.min_width, expected.min_width);
        EXPECT_EQ(column.max_width, expected.max_width);
        EXPECT_EQ(column.width, expected.default_width);
        EXPECT_EQ(column.alignment, expected.alignment);
        EXPECT_EQ(column.ipod_sort_type, 0);
        EXPECT_TRUE(column.visible);
        EXPECT_EQ(column.align_left(), expected.alignment == 0);
        EXPECT_EQ(column.align_center(), expected.alignment == 1);
        EXPECT_EQ(column.align_right(), expected.alignment == 2);
    }
}

TEST(ListBoxHeading, GivenWidthIsKeptWithinTheLimits)
{
    struct Case {
        std::int32_t code;
        std::int32_t width;
        std::int32_t expected;
    };
    const Case cases[] = {
        { 1, 20, 70 },
        { 1, 900, 500 },
        { 1, 200, 200 },
        { 3, 10, 79 },
        { 3, 500, 79 },
        { 3, -1, 79 },
        { 6, 30, 40 },
        { 6, 600, 500 },
        { 1, -2, 70 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.width));
        EXPECT_EQ(ListBoxHeading(c.code, c.width, false).width, c.expected);
    }
}

TEST(ListBoxHeading, CodeWithoutColumnIsUntitledAndZeroWide)
{
    for (const std::int32_t code : { 0, 9, 16, 18, -3 }) {
        for (const std::int32_t width : { -1, 0, 120 }) {
            const ListBoxHeading column(code, width, true);
            EXPECT_EQ(column.name, "");
            EXPECT_EQ(column.sort_type, 0);
            EXPECT_EQ(column.width, 0) << code << " " << width;
        }
    }
}

TEST(ListBoxHeading, CopyIsIndependent)
{
    const ListBoxHeading original(6, 200, false);
    ListBoxHeading copy(original);
    copy.width = 300;
    copy.visible = true;
    EXPECT_EQ(original.width, 200);
    EXPECT_FALSE(original.visible);
    EXPECT_EQ(copy.type, 6);
    EXPECT_EQ(copy.name, "Author");
}
