#include "RebuildFixture.h"

#include "drawing/PictureTextMeasure.h"
#include "framework/base/Exceptions.h"
#include "framework/gui/Picture.h"
#include "model/FileLocation.h"
#include "model/SidebarArtwork.h"
#include "support/gui/GuiDriver.h"
#include "ui/artwork/CatalogueSidebarArtwork.h"
#include "ui/main/sidebar/SmartLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using Numbers = std::vector<std::int32_t>;
using ui::kLimitGigabytes;
using ui::kLimitHours;
using ui::kLimitMegabytes;
using ui::kLimitMinutes;
using ui::kLimitVideos;
using ui::kSelectedAtRandom;

class AutomaticRowsTest : public RebuildTest {
protected:
    // A limited smart row that does not update live: a rebuild keeps its
    // members and cuts them to the limit again.
    static std::int32_t limited_row(double limit, std::int32_t unit, std::int32_t selected_by, bool opposite,
        const Numbers& members)
    {
        const std::int32_t position = add_smart_row({ rule(kRating, kIs, 5) }, members);
        model::MovieDatabase& limited = row(position);
        limited.smart_live_update = false;
        limited.smart_should_limit = true;
        limited.smart_limit = limit;
        limited.smart_limit_type = unit;
        limited.smart_selected_by = selected_by;
        limited.smart_limit_sort_opposite = opposite;
        return position;
    }

    // The recent-import rows below Updates that are shown, counted from 1.
    static std::vector<int> shown_recent_rows()
    {
        const std::int32_t updates = Variables::state().ImportsFolder->index();
        std::vector<int> shown;
        for (int rank = 1; rank <= 10; ++rank) {
            if (row(updates + rank).visible)
                shown.push_back(rank);
        }
        return shown;
    }
};

constexpr std::int32_t kByName = 3;
constexpr std::int32_t kByRating = 23;

TEST_F(AutomaticRowsTest, TheCutKeepsWhatFitsFirstInTheChosenOrder)
{
    add_videos(30);
    const double sizes[] = { 60, 50, 30 };
    const std::int32_t ratings[] = { 5, 4, 4, 2 };
    for (std::size_t i = 0; i < 4; ++i) {
        library().itemMovs[i]->size = i < 3 ? sizes[i] : 0;
        library().itemMovs[i]->rating = ratings[i];
    }
    make_fixed_rows();
    Numbers all_descending(30);
    std::generate(all_descending.begin(), all_descending.end(), [n = 30]() mutable { return --n; });
    const Numbers first_25_descending(all_descending.begin() + 5, all_descending.end());

    struct Case {
        const char* name;
        double limit;
        std::int32_t unit;
        std::int32_t selected_by;
        bool opposite;
        Numbers members;
        Numbers kept;
    };
    const std::vector<Case> cases {
        { "25 of 30 videos by name", 25, kLimitVideos, kByName, false, all_descending, first_25_descending },
        { "25 of 10 videos", 25, kLimitVideos, kByName, false, { 9, 3, 5, 0, 1, 2, 4, 6, 7, 8 },
            { 9, 3, 5, 0, 1, 2, 4, 6, 7, 8 } },
        { "0 videos", 0, kLimitVideos, kByName, false, { 0, 1, 2 }, {} },
        { "100 MB over 60, 50 and 30 MB", 100, kLimitMegabytes, kByName, false, { 0, 1, 2 }, { 0, 2 } },
        { "exactly the limit", 140, kLimitMegabytes, kByName, false, { 2, 1, 0 }, { 2, 1, 0 } },
        { "highest rating, 3 of 5, 4, 4, 2", 3, kLimitVideos, kByRating, true, { 3, 1, 0, 2 }, { 1, 0, 2 } },
        { "lowest rating, 1", 1, kLimitVideos, kByRating, false, { 0, 1, 3 }, { 3 } },
        { "no unit counts nothing", 0, 9, kByName, false, { 0, 1, 2 }, { 0, 1, 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t limited = limited_row(c.limit, c.unit, c.selected_by, c.opposite, c.members);
        window->state.sort.TempSortType = 7;
        Variables::state().SortReversed = true;

        rebuild({}, { 6 });

        EXPECT_EQ(row(limited).itemNums, c.kept);
        for (std::int32_t number = 0; number < 30; ++number) {
            const bool member = std::find(c.kept.begin(), c.kept.end(), number) != c.kept.end();
            EXPECT_EQ(row(limited).contains[static_cast<std::size_t>(number)], member) << number;
        }
        EXPECT_EQ(window->state.sort.TempSortType, 7);
        EXPECT_TRUE(Variables::state().SortReversed);
        rows().erase(rows().begin() + limited);
    }
}

TEST_F(AutomaticRowsTest, ARandomCutKeepsAsManyMembersInTheirOrder)
{
    add_videos(10);
    make_fixed_rows();
    const Numbers members { 9, 2, 7, 0, 5, 1, 8, 3, 6, 4 };
    const std::int32_t limited = limited_row(4, kLimitVideos, kSelectedAtRandom, false, members);

    rebuild({}, { 6 });

    const Numbers& kept = row(limited).itemNums;
    ASSERT_EQ(kept.size(), 4U);
    auto from = members.begin();
    for (const std::int32_t number : kept) {
        from = std::find(from, members.end(), number);
        ASSERT_NE(from, members.end()) << "kept out of order or not a member: " << number;
    }
}

TEST_F(AutomaticRowsTest, AFailedSortPutsTheSortOrderBack)
{
    add_videos(2);
    make_fixed_rows();
    library().itemMovs.push_back(nullptr);
    limited_row(1, kLimitVideos, kByRating, true, { 0, 2, 1 });
    window->state.sort.TempSortType = 9;
    Variables::state().SortReversed = false;

    EXPECT_THROW(rebuild({}, { 6 }), fw::NilObjectException);

    EXPECT_EQ(window->state.sort.TempSortType, 9);
    EXPECT_FALSE(Variables::state().SortReversed);
}

TEST_F(AutomaticRowsTest, WhatOneVideoCountsTowardsEachUnit)
{
    model::MovieObject movie;
    movie.time = 5400;
    movie.size = 3072;
    const std::vector<std::pair<std::int32_t, double>> cases {
        { kLimitMinutes, 90 }, { kLimitHours, 1.5 }, { kLimitMegabytes, 3072 }, { kLimitGigabytes, 3 },
        { kLimitVideos, 1 }, { 0, 0 }, { 6, 0 },
    };
    for (const auto& [unit, amount] : cases)
        EXPECT_DOUBLE_EQ(ui::limit_amount(movie, unit), amount) << unit;
}

TEST_F(AutomaticRowsTest, ProblemRowsShowByTheirSettings)
{
    add_videos(1);
    make_fixed_rows();
    Variables::State& globals = Variables::state();
    struct Case {
        std::int32_t setting;
        bool holds_videos;
        bool shown;
    };
    const std::vector<Case> cases {
        { 0, true, false }, { 1, false, true }, { 2, true, true }, { 2, false, false }, { 7, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "setting " << c.setting << (c.holds_videos ? ", videos" : ", empty"));
        globals.ShowDuplicatesFolder = globals.ShowMissingFolder = globals.ShowUnsupportedFolder = c.setting;
        for (const auto* problem_row : { &globals.DuplicatesFolder, &globals.MissingFolder, &globals.UnsupportedFolder }) {
            (*problem_row)->itemNums = c.holds_videos ? Numbers { 0 } : Numbers {};
            (*problem_row)->visible = !c.shown;
        }

        // No video named: the rows keep what they hold.
        rebuild({}, { 13, 51, 52 });

        EXPECT_EQ(globals.DuplicatesFolder->visible, c.shown);
        EXPECT_EQ(globals.MissingFolder->visible, c.shown);
        EXPECT_EQ(globals.UnsupportedFolder->visible, c.shown);
    }
}

TEST_F(AutomaticRowsTest, ACleanUpRedecidesOnlyTheDuplicatesRow)
{
    add_videos(1);
    make_fixed_rows();
    Variables::State& globals = Variables::state();
    for (const auto* problem_row : { &globals.DuplicatesFolder, &globals.MissingFolder, &globals.UnsupportedFolder }) {
        (*problem_row)->itemNums.clear();
        (*problem_row)->visible = true;
    }

    rebuild({ 0 }, { 13, 50 });

    EXPECT_FALSE(globals.DuplicatesFolder->visible);
    EXPECT_TRUE(globals.MissingFolder->visible);
    EXPECT_TRUE(globals.UnsupportedFolder->visible);
}

TEST_F(AutomaticRowsTest, RecentImportsShowByTheirCountAndSetting)
{
    // Ten batches of one video each: every recent-import row holds one.
    add_videos(10);
    for (std::int32_t i = 0; i < 10; ++i)
        library().itemMovs[static_cast<std::size_t>(i)]->batchImportNum = i + 1;
    Variables::State& globals = Variables::state();
    globals.globalBatchImportNum = 10;
    make_fixed_rows();
    ASSERT_EQ(shown_recent_rows().size(), 10U);
    struct Case {
        const char* name;
        std::int32_t setting;
        std::int32_t count;
        Numbers codes;
        std::vector<int> shown;
        bool updates_shown;
    };
    const std::vector<Case> cases {
        { "three of ten", 1, 3, { -1 }, { 1, 2, 3 }, true },
        { "only when shown, none counted", 2, 0, {}, {}, false },
        { "never", 0, 10, { -1 }, {}, false },
        { "a particular change leaves them", 1, 3, { 12 }, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t updates = globals.ImportsFolder->index();
        for (int rank = 0; rank <= 10; ++rank)
            row(updates + rank).visible = true;
        globals.ShowRecentImports = c.setting;
        globals.NumRecentImports = c.count;

        rebuild(library().itemNums, c.codes);

        EXPECT_EQ(shown_recent_rows(), c.shown);
        EXPECT_EQ(globals.ImportsFolder->visible, c.updates_shown);
        for (int rank = 1; rank <= 10; ++rank)
            EXPECT_EQ(row(updates + rank).itemNums.size(), 1U) << rank;
    }
}

TEST_F(AutomaticRowsTest, ASmallLibraryAfterAFullRebuild)
{
    fw::program_context().install<core::TextWidthMeasure>(std::make_shared<drawing::PictureTextMeasure>());
    const auto art = std::make_shared<artwork::CatalogueSidebarArtwork>();
    fw::program_context().install<model::SidebarArtwork>(art);
    library().pic = art->MovieLibrary();
    rows().back()->pic = art->TrashIcon();
    add_videos(6);
    for (std::int32_t i = 0; i < 6; ++i) {
        model::MovieObject& movie = *library().itemMovs[static_cast<std::size_t>(i)];
        movie.batchImportNum = i / 2 + 1;
        movie.date_added = 3'800'000'000.0 + 3600.0 * i;
    }
    library().itemMovs[1]->locations.resize(2);
    Variables::State& globals = Variables::state();
    globals.globalBatchImportNum = 3;
    globals.NumRecentImports = 2;
    globals.ShowUnsupportedFolder = 1;
    make_fixed_rows();

    full_rebuild();
    globals.ImportsFolder->expanded = true;
    list().reload();
    list().setTextSize(11);
    list().setListIndex(globals.DuplicatesFolder->index());
    list().update();
    const fw::Picture shot = list().capture();

    const std::int32_t updates = globals.ImportsFolder->index();
    EXPECT_EQ(shown_recent_rows(), (std::vector<int> { 1, 2 }));
    EXPECT_TRUE(row(updates).visible);
    EXPECT_EQ(globals.DuplicatesFolder->itemNums, (Numbers { 1 }));
    EXPECT_TRUE(globals.DuplicatesFolder->visible);
    EXPECT_FALSE(globals.MissingFolder->visible);
    EXPECT_TRUE(globals.UnsupportedFolder->visible);
    EXPECT_FALSE(save_screenshot(shot, "sidebar_automatic_rows").empty());
}

}
}
