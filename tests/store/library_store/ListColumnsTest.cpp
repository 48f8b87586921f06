#include "store/library_store/ListColumns.h"

#include "model/MovieDatabase.h"
#include "store/fakes/LibraryStoreTest.h"

namespace movarn::test {
namespace {

std::vector<model::ListBoxHeading> columns(const std::vector<std::int32_t>& codes)
{
    std::vector<model::ListBoxHeading> made;
    for (const std::int32_t code : codes)
        made.emplace_back(code, -1, false);
    return made;
}

std::vector<std::int32_t> codes_of(const std::vector<model::ListBoxHeading>& headings)
{
    std::vector<std::int32_t> codes;
    for (const auto& heading : headings)
        codes.push_back(heading.type);
    return codes;
}

TEST(ListColumns, MovesColumnsForwardInTheirWalkOrder)
{
    const std::vector<std::int32_t> defaults { 1, 2, 3, 6, 7, 8, 5, 15, 4, 12, 11, 17, 14, 10, 13 };
    struct Case {
        const char* what;
        std::vector<std::int32_t> before;
        store::ColumnMove move;
        std::vector<std::int32_t> after;
    };
    const Case cases[] = {
        { "last played, defaults", defaults, { 15, 5, 2, false },
            { 1, 2, 5, 15, 3, 6, 7, 8, 4, 12, 11, 17, 14, 10, 13 } },
        { "play count after last played: only it moves", { 1, 2, 3, 15, 5, 4 }, { 15, 5, 2, false },
            { 1, 2, 5, 3, 15, 4 } },
        { "duplicates, defaults", defaults, { 13, 4, 1, true },
            { 1, 4, 13, 2, 3, 6, 7, 8, 5, 15, 12, 11, 17, 14, 10 } },
        { "neither column", { 1, 2, 3 }, { 13, 4, 1, true }, { 1, 2, 3 } },
    };
    for (const Case& c : cases) {
        auto headings = columns(c.before);
        store::move_columns_forward(headings, c.move);
        EXPECT_EQ(codes_of(headings), c.after) << c.what;
    }
}

TEST(ListColumns, MovedLocationColumnIsShown)
{
    auto headings = columns({ 1, 2, 4, 13 });
    store::move_columns_forward(headings, { 13, 4, 1, true });
    EXPECT_EQ(codes_of(headings), (std::vector<std::int32_t> { 1, 4, 13, 2 }));
    EXPECT_TRUE(headings[2].visible);
    EXPECT_FALSE(headings[1].visible);
}

class MissingColumnsTest : public LibraryStoreTest { };

TEST_F(MissingColumnsTest, RowWithoutTheNewerColumnsGetsThemShown)
{
    model::MovieDatabase row(false);
    row.list_headings = columns({ 1, 2, 3 });
    row.show_play_counts = row.show_last_played = row.show_keywords = row.show_file_paths = false;

    store::add_missing_columns(row);

    EXPECT_EQ(codes_of(row.list_headings), (std::vector<std::int32_t> { 1, 2, 3, 5, 15, 10, 13 }));
    for (std::size_t n = 3; n < row.list_headings.size(); ++n) {
        EXPECT_TRUE(row.list_headings[n].visible);
        EXPECT_EQ(row.list_headings[n].width, model::ListBoxHeading(row.list_headings[n].type, -1, true).width);
    }
    EXPECT_TRUE(row.show_play_counts && row.show_last_played && row.show_keywords && row.show_file_paths);
}

TEST_F(MissingColumnsTest, RowWithEveryColumnIsLeftAlone)
{
    model::MovieDatabase row(false);
    row.show_file_paths = false;
    const auto before = codes_of(row.list_headings);

    store::add_missing_columns(row);

    EXPECT_EQ(codes_of(row.list_headings), before);
    EXPECT_FALSE(row.show_file_paths);
}

}
}
