#include "LibraryRows.h"

#include "framework/base/ProgramContext.h"
#include "model/SmartDataClass.h"
#include "support/InstallUnowned.h"
#include "ui/main/rules/OnlineDomains.h"
#include "ui/main/rules/SmartRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using model::MovieObject;
using model::SmartDataClass;

SmartDataClass rule(std::int32_t act, std::int32_t crit, double num = 0, std::string dat = {}, double num2 = 0,
    bool flag = false)
{
    SmartDataClass made;
    made.act = act;
    made.crit = crit;
    made.num = num;
    made.dat = std::move(dat);
    made.num2 = num2;
    made.bool_ = flag;
    return made;
}

SmartDataClass group(std::int32_t any_all, std::int32_t members) { return rule(ui::smart_rules::kGroup, any_all, members); }

constexpr double kMidnight = 3'000'000'000;
constexpr std::int32_t kPlaylistId = 7;
constexpr std::int32_t kDeletedId = 9;

// Answers yes for the videos whose address holds the domain.
class FakeDomains final : public ui::OnlineDomains {
public:
    bool movie_is_on_domain(model::MovieObject& movie, const std::string& domain) override
    {
        return !domain.empty() && movie.url.find(domain) != std::string::npos;
    }
};

class SmartRulesTest : public ::testing::Test {
protected:
    SmartRulesTest()
    {
        install_unowned<ui::OnlineDomains>(domains);
        playlist_row = rows.add_row(kPlaylistId);
        smart_row = rows.add_row(20);
        row_for_id.assign(30, 0);
        row_for_id[kPlaylistId] = playlist_row;
    }

    // Whether the video numbered 0 satisfies the rules under any_all.
    bool good(const std::vector<SmartDataClass>& rules, std::int32_t any_all = ui::smart_rules::kAll,
        bool enabled = true)
    {
        model::MovieDatabase& row = *LibraryRows::rows()[static_cast<std::size_t>(smart_row)];
        row.smartClass = rules;
        row.smartAny = any_all;
        row.smart_enable_rules = enabled;
        return ui::smart_rules::movie_good(*LibraryRows::library().itemMovs.front(), smart_row, 0,
            ui::smart_rules::top_level_count(rules), row_for_id);
    }

    fw::ScopedProgramContext context;
    LibraryRows rows;
    FakeDomains domains;
    std::int32_t playlist_row { 0 };
    std::int32_t smart_row { 0 };
    std::vector<std::int32_t> row_for_id;
};

struct RuleCase {
    std::string what;
    std::function<void(MovieObject&)> video;
    SmartDataClass rule;
    bool expected;
};

void local_file(MovieObject& movie) { movie.locations.emplace_back(std::string("/home/ann/Movies/beach.mp4")); }
void online(MovieObject& movie) { movie.url = "https://videos.example.org/watch?v=1"; }
void tagged(MovieObject& movie)
{
    movie.keyword_items = { LibraryRows::item("Holiday"), LibraryRows::item("Sea") };
}
void untagged(MovieObject&) { }
std::function<void(MovieObject&)> sized(double megabytes)
{
    return [megabytes](MovieObject& movie) { movie.size = megabytes; };
}
std::function<void(MovieObject&)> dated(double date)
{
    return [date](MovieObject& movie) { movie.date = date; };
}

TEST_F(SmartRulesTest, EachRuleAloneDecidesAsItsTableSays)
{
    const std::vector<RuleCase> cases {
        { "name contains, case ignored", untagged, rule(1, 1, 0, "BEACH"), true },
        { "name contains an empty text", untagged, rule(1, 1, 0, ""), false },
        { "name does not contain an empty text", untagged, rule(1, 2, 0, ""), true },
        { "name is", untagged, rule(1, 3, 0, "beach party"), true },
        { "name is not", untagged, rule(1, 4, 0, "beach party"), false },
        { "name starts with", untagged, rule(1, 5, 0, "Beach"), true },
        { "name ends with", untagged, rule(1, 6, 0, "PARTY"), true },
        { "name ends with, no", untagged, rule(1, 6, 0, "beach"), false },
        { "tag contains an empty text", tagged, rule(5, 1, 0, ""), false },
        { "tag does not contain an empty text", tagged, rule(5, 2, 0, ""), true },
        { "tag is empty, no tags", untagged, rule(5, 3, 0, ""), true },
        { "tag is empty, tagged", tagged, rule(5, 3, 0, ""), false },
        { "tag is not empty, tagged", tagged, rule(5, 4, 0, ""), true },
        { "tag is not empty, no tags", untagged, rule(5, 4, 0, ""), false },
        { "tag is, second tag", tagged, rule(5, 3, 0, "sea"), true },
        { "tag is not, second tag", tagged, rule(5, 4, 0, "sea"), false },
        { "tag starts with", tagged, rule(5, 5, 0, "holi"), true },
        { "location is in", local_file, rule(13, 3, 0, "/home/ann"), true },
        { "location is in, empty text", local_file, rule(13, 3, 0, ""), false },
        { "location does not contain, empty text", local_file, rule(13, 2, 0, ""), true },
        { "location is in, online", online, rule(13, 3, 0, "/home"), false },
        { "location contains, online", online, rule(13, 1, 0, "home"), false },
        { "location is not in, online", online, rule(13, 4, 0, "/home"), true },
        { "location does not contain, online", online, rule(13, 2, 0, "home"), true },
        { "location is on website", online, [] { auto r = rule(13, 10, 0, "example.org"); r.dat2 = "example.org"; return r; }(), true },
        { "location is not on website", online, [] { auto r = rule(13, 9, 0, "example.org"); r.dat2 = "example.org"; return r; }(), false },
        { "location is on website, empty text", online, [] { auto r = rule(13, 10, 0, ""); r.dat2 = "example.org"; return r; }(), false },
        { "date is, at midnight", dated(kMidnight), rule(2, 3, kMidnight), true },
        { "date is before, at midnight", dated(kMidnight), rule(2, 9, kMidnight), false },
        { "date is, a day after midnight", dated(kMidnight + 86400), rule(2, 3, kMidnight), false },
        { "date is after, a day after midnight", dated(kMidnight + 86400), rule(2, 10, kMidnight), true },
        { "date in range, end day", dated(kMidnight + 86399), rule(2, 20, kMidnight - 86400, {}, kMidnight), true },
        { "size is 700, at 700.0", sized(700.0), rule(10, 3, 700), true },
        { "size is 700, at 700.09", sized(700.09), rule(10, 3, 700), true },
        { "size is 700, at 700.1", sized(700.1), rule(10, 3, 700), false },
        { "size is 700, at 699.99", sized(699.99), rule(10, 3, 700), false },
        { "size greater than 700, at 700.05", sized(700.05), rule(10, 7, 700), false },
        { "size greater than 700, at 700.1", sized(700.1), rule(10, 7, 700), true },
        { "size is 2 GB", sized(2048), rule(10, 3, 2, {}, 0, true), true },
        { "size of an online video", [](MovieObject& m) { online(m); }, rule(10, 4, 700), false },
        { "width is not 640, online 0 by 0", online, rule(7, 4, 640), false },
        { "width is not 640, local 0 by 0", untagged, rule(7, 4, 640), true },
        { "time is 0, online", online, rule(11, 3, 0), false },
        { "time rounds down", [](MovieObject& m) { m.time = 59.9; }, rule(11, 3, 59), true },
        { "type audio file", untagged, rule(14, 3, 1), true },
        { "type is not online video", online, rule(14, 4, 2), false },
        { "type of an unknown kind", untagged, rule(14, 4, 5), false },
        { "format is not", [](MovieObject& m) { m.type = 3; }, rule(9, 4, 3), false },
        { "duplicates, two locations", [](MovieObject& m) { local_file(m); local_file(m); }, rule(50, 0), true },
        { "missing", [](MovieObject& m) { m.missing = true; }, rule(51, 3), true },
        { "not missing", [](MovieObject& m) { m.missing = true; }, rule(51, 4), false },
        { "protected asked, unprotected video", untagged, rule(213, 0, 0, {}, 0, true), false },
        { "batch greater than", [](MovieObject& m) { m.batchImportNum = 4; }, rule(12, 7, 3), true },
        { "batch is not: not a batch comparison", [](MovieObject& m) { m.batchImportNum = 4; }, rule(12, 4, 3), false },
        { "playlist is, member", untagged, rule(212, 3, kPlaylistId), true },
        { "playlist is not, member", untagged, rule(212, 4, kPlaylistId), false },
        { "playlist is, deleted", untagged, rule(212, 3, kDeletedId), false },
        { "playlist is not, deleted", untagged, rule(212, 4, kDeletedId), true },
        { "playlist is not, id past the map", untagged, rule(212, 4, 500), true },
        { "unknown attribute", untagged, rule(202, 2, 0, ""), false },
        { "unknown comparison", untagged, rule(1, 9, 0, "beach"), false },
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryRows::library().itemMovs.clear();
        MovieObject& movie = LibraryRows::add_video("Beach Party");
        c.video(movie);
        LibraryRows::rows()[static_cast<std::size_t>(playlist_row)]->contains = { true };
        EXPECT_EQ(good({ c.rule }), c.expected);
    }
}

TEST_F(SmartRulesTest, LevelsWithoutRulesAndSwitchedOffRules)
{
    LibraryRows::add_video("Beach Party");
    EXPECT_FALSE(good({}, ui::smart_rules::kAny));
    EXPECT_TRUE(good({}, ui::smart_rules::kAll));
    EXPECT_FALSE(good({}, 3));
    EXPECT_FALSE(good({ group(1, 0) }, ui::smart_rules::kAll));
    EXPECT_TRUE(good({ group(2, 0) }, ui::smart_rules::kAll));
    EXPECT_TRUE(good({ rule(1, 3, 0, "other") }, ui::smart_rules::kAll, false));
}

TEST_F(SmartRulesTest, AnUnknownRuleDoesNotKeepThePreviousResult)
{
    LibraryRows::add_video("Beach Party");
    EXPECT_FALSE(good({ rule(1, 1, 0, "beach"), rule(202, 3, 0, "x") }, ui::smart_rules::kAll));
    EXPECT_TRUE(good({ rule(202, 3, 0, "x"), rule(1, 1, 0, "beach") }, ui::smart_rules::kAny));
}

TEST_F(SmartRulesTest, NestedGroupsMatchAndMoveTheCursorPastTheirMembers)
{
    LibraryRows::add_video("Beach Party");
    const SmartDataClass yes = rule(1, 1, 0, "beach");
    const SmartDataClass no = rule(1, 1, 0, "snow");
    // any(yes, no) and all(no, any(no, yes)), then a top-level rule.
    const std::vector<SmartDataClass> rules { group(1, 2), yes, no, group(2, 2), no, group(1, 2), no, yes, yes };
    ASSERT_EQ(ui::smart_rules::top_level_count(rules), 3);
    EXPECT_FALSE(good(rules, ui::smart_rules::kAll));
    EXPECT_TRUE(good(rules, ui::smart_rules::kAny));

    // A group decided by its first member is still walked to its end.
    model::MovieDatabase& row = *LibraryRows::rows()[static_cast<std::size_t>(smart_row)];
    row.smartClass = { group(1, 2), yes, no, no };
    std::int32_t group_cursor = -1;
    MovieObject& movie = *LibraryRows::library().itemMovs.front();
    EXPECT_TRUE(ui::smart_rules::walk_level(movie, smart_row, 0, group_cursor, 1, 2, false, row_for_id));
    EXPECT_EQ(group_cursor, 2);
    std::int32_t cursor = group_cursor;
    EXPECT_FALSE(ui::smart_rules::walk_level(movie, smart_row, 0, cursor, 1, 2, false, row_for_id));
    EXPECT_EQ(cursor, 3);

    // The top level stops at its first deciding rule.
    std::int32_t top = -1;
    row.smartClass = { no, group(1, 2), yes, no };
    EXPECT_FALSE(ui::smart_rules::walk_level(movie, smart_row, 0, top, 2, 2, false, row_for_id));
    EXPECT_EQ(top, 0);
}

TEST_F(SmartRulesTest, AGroupCountPastTheEndFailsThatGroup)
{
    LibraryRows::add_video("Beach Party");
    const SmartDataClass yes = rule(1, 1, 0, "beach");
    EXPECT_FALSE(good({ group(2, 3), yes }, ui::smart_rules::kAll));
    EXPECT_FALSE(good({ group(2, 3), yes }, ui::smart_rules::kAny));
    // A count past the end at the top level fails as well.
    model::MovieDatabase& row = *LibraryRows::rows()[static_cast<std::size_t>(smart_row)];
    row.smartClass = { yes };
    row.smartAny = 2;
    row.smart_enable_rules = true;
    EXPECT_FALSE(ui::smart_rules::movie_good(*LibraryRows::library().itemMovs.front(), smart_row, 0, 4, row_for_id));
}

}
}
