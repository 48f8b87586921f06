#include "model/RecentImports.h"

#include "framework/time/Clock.h"
#include "framework/time/Date.h"
#include "model/fakes/ModelTest.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace Variables = movarn::Variables;
using movarn::model::MovieDatabase;

namespace {

// The library row, the Updates row with its ten rows (batches -9 to 0, the
// newest first), the Other row, a folder with a child, the Trash.
class RecentImportsTest : public movarn::test::ModelTest {
protected:
    RecentImportsTest()
        : m_clock_scope(fw::clock_in_use, m_clock)
    {
        m_clock.set_unix_time(498'158'100.0);   // 14 October 1985, 17:15
        add_row("All Videos");
        globals().ImportsFolder = add_row("Updates");
        for (int batch = 0; batch > -10; --batch)
            add_batch_row(batch);
        globals().UnsupportedFolder = add_row("Other");
        add_row("Folder");
        add_row("Child", 14);
        add_row("Trash")->IsTrash = true;
    }

    void add_batch_row(int batch)
    {
        auto row = add_row("batch " + std::to_string(batch), 2);
        row->type = 2;
        movarn::model::SmartDataClass rule;
        rule.act = 12;
        rule.num = batch;
        row->smartClass.push_back(rule);
    }

    // Adds library videos of the next batch.
    void import_videos(int count)
    {
        for (int n = 0; n < count; ++n) {
            auto movie = video("video " + std::to_string(rows()[0]->itemMovs.size()));
            movie->batchImportNum = globals().globalBatchImportNum + 1;
            rows()[0]->itemMovs.push_back(movie);
        }
    }

    static std::vector<int> batches_shown_under_updates()
    {
        std::vector<int> batches;
        for (std::size_t n = 2; n < 12; ++n)
            batches.push_back(static_cast<int>(rows()[n]->smartClass.at(0).num));
        return batches;
    }

    static std::vector<bool> recent_rows_visible()
    {
        std::vector<bool> visible;
        for (std::size_t n = 2; n < 12; ++n)
            visible.push_back(rows()[n]->visible);
        return visible;
    }

    movarn::test::ScopedTimeZone m_zone { "UTC0" };
    fw::ManualClock m_clock;
    fw::ScopedOverride<const fw::Clock> m_clock_scope;
};

TEST_F(RecentImportsTest, NewBatchRowReplacesTheOldest)
{
    import_videos(2);
    rows()[0]->itemMovs.insert(rows()[0]->itemMovs.begin(), video("older"));
    globals().RecentImportType = 3;
    Variables::UpdateRecentImports(0);

    EXPECT_EQ(globals().globalBatchImportNum, 1);
    EXPECT_EQ(batches_shown_under_updates(), (std::vector<int> { 1, 0, -1, -2, -3, -4, -5, -6, -7, -8 }));
    const MovieDatabase& row = *rows()[2];
    EXPECT_EQ(row.type, 2);
    EXPECT_EQ(row.parent, 2);
    EXPECT_EQ(row.id, 1);
    EXPECT_EQ(row.name, "5:15\u202FPM, 10/14/85") << "named after the import's time in the short forms";
    EXPECT_EQ(row.thumbnail_sort_type, 16);
    EXPECT_EQ(row.list_sort_type, 16);
    EXPECT_EQ(row.gallery_sort_type, 16);
    EXPECT_TRUE(row.smart_live_update);
    EXPECT_EQ(row.smartAny, 2);
    ASSERT_EQ(row.smartClass.size(), 1u);
    EXPECT_EQ(row.smartClass[0].act, 12);
    EXPECT_EQ(row.smartClass[0].crit, 3);
    EXPECT_TRUE(row.smart_enable_rules);
    EXPECT_FALSE(row.smart_should_limit);
    EXPECT_EQ(row.smart_selected_by, 2);
    EXPECT_FALSE(row.smart_limit_sort_opposite);
    EXPECT_EQ(row.smart_limit, fw::Date().TotalSeconds());
    EXPECT_EQ(row.smart_limit_type, 3);
    EXPECT_EQ(row.itemNums, (std::vector<std::int32_t> { 1, 2 }));
    EXPECT_EQ(artwork->asked, (std::vector<std::string> { "AddedIcon" }));
    // The rows after the ten keep their places and links.
    EXPECT_EQ(rows()[12]->name, "Other");
    EXPECT_EQ(rows()[14]->parent, 14);
    EXPECT_EQ(main_window->sidebar_updates, (std::vector<std::string> { "0|0|-1" }));
    EXPECT_GE(sidebar->reloads, 2);
}

TEST_F(RecentImportsTest, TenBatchesInARowReplaceAllTen)
{
    for (int batch = 1; batch <= 10; ++batch) {
        import_videos(1);
        Variables::UpdateRecentImports(0);
    }
    EXPECT_EQ(batches_shown_under_updates(), (std::vector<int> { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }));
    EXPECT_EQ(rows().size(), 16u);

    import_videos(1);
    Variables::UpdateRecentImports(0);
    EXPECT_EQ(batches_shown_under_updates(), (std::vector<int> { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 }));
}

TEST_F(RecentImportsTest, OnlyTheNewestRowsWithVideosAreShown)
{
    for (int batch = 1; batch <= 4; ++batch) {
        import_videos(batch == 3 ? 0 : 1);
        Variables::UpdateRecentImports(0);
    }
    Variables::UpdateRecentImports(3);
    EXPECT_EQ(globals().NumRecentImports, 3);
    // Batches 4, 3 (empty), 2 are the newest three; batch 1 stays hidden.
    EXPECT_EQ(recent_rows_visible(),
        (std::vector<bool> { true, false, true, false, false, false, false, false, false, false }));
}

TEST_F(RecentImportsTest, UpdatesRowFollowsItsSetting)
{
    struct Case {
        std::int32_t setting;
        bool with_videos;
        bool updates_shown;
    };
    const Case cases[] = {
        { 2, false, false },
        { 2, true, true },
        { 1, false, true },
        { 0, true, false },
    };
    for (const Case& c : cases) {
        globals().ShowRecentImports = c.setting;
        import_videos(c.with_videos ? 1 : 0);
        Variables::UpdateRecentImports(0);
        EXPECT_EQ(rows()[1]->visible, c.updates_shown) << c.setting << " " << c.with_videos;
        EXPECT_EQ(rows()[2]->visible, c.setting != 0 && c.with_videos) << c.setting;
    }
}

TEST_F(RecentImportsTest, IconOfTheImportKind)
{
    struct Case {
        std::int32_t kind;
        bool chrome;
        std::string icon;
    };
    const Case cases[] = {
        { 0, true, "ChromeIcon" },
        { 0, false, "OnlineIcon" },
        { 1, false, "UpdatedIcon" },
        { 2, false, "ConvertedIcon" },
        { 3, false, "AddedIcon" },
        { 7, true, "UpdatedIcon" },
    };
    for (const Case& c : cases) {
        artwork->asked.clear();
        main_window->chrome_default = c.chrome;
        globals().RecentImportType = c.kind;
        Variables::UpdateRecentImports(0);
        EXPECT_EQ(artwork->asked, (std::vector<std::string> { c.icon })) << c.kind;
        EXPECT_EQ(rows()[2]->smart_limit_type, c.kind);
    }
}

TEST_F(RecentImportsTest, LookingAtARecentRowFollowsTheNewBatch)
{
    sidebar->current = 5;
    Variables::UpdateRecentImports(0);
    EXPECT_TRUE(rows()[1]->expanded);
    EXPECT_EQ(sidebar->selections, (std::vector<std::int32_t> { 2 }));

    rows()[1]->expanded = false;
    sidebar->current = 11;
    Variables::UpdateRecentImports(4);
    EXPECT_TRUE(rows()[1]->expanded);
    EXPECT_EQ(sidebar->selections, (std::vector<std::int32_t> { 2, 2 }));
}

TEST_F(RecentImportsTest, StoredIndexesKeepPointingAtTheirRows)
{
    sidebar->current = 13;   // the folder
    sidebar->previous = 11;   // the oldest recent row, which goes
    Variables::UpdateRecentImports(0);
    EXPECT_EQ(sidebar->current, 13);
    EXPECT_EQ(sidebar->previous, 12);   // the row after the ten
    EXPECT_TRUE(sidebar->selections.empty());
    EXPECT_FALSE(rows()[1]->expanded);

    sidebar->previous = 3;   // a recent row that stays
    Variables::UpdateRecentImports(0);
    EXPECT_EQ(sidebar->previous, 4);
    EXPECT_EQ(sidebar->current, 13);
}

TEST_F(RecentImportsTest, WithoutAnUpdatesRowNothingHappens)
{
    globals().ImportsFolder = nullptr;
    Variables::UpdateRecentImports(0);
    globals().ImportsFolder = std::make_shared<MovieDatabase>(false);   // not in the sidebar
    Variables::UpdateRecentImports(0);
    EXPECT_EQ(globals().globalBatchImportNum, 0);
    EXPECT_EQ(rows().size(), 16u);
    EXPECT_TRUE(main_window->sidebar_updates.empty());
}

TEST_F(RecentImportsTest, FewerThanTenRowsGrowTowardsTen)
{
    rows().erase(rows().begin() + 5, rows().begin() + 12);   // three recent rows left
    rows()[7]->parent = 7;   // the folder's child
    sidebar->current = 6;   // the folder

    Variables::UpdateRecentImports(0);

    EXPECT_EQ(rows().size(), 10u);
    for (std::size_t n = 2; n < 6; ++n)
        EXPECT_EQ(rows()[n]->parent, 2) << n;
    EXPECT_EQ(rows()[6]->name, "Other");
    EXPECT_EQ(rows()[8]->name, "Child");
    EXPECT_EQ(rows()[8]->parent, 8);
    EXPECT_EQ(sidebar->current, 7);
}

}
