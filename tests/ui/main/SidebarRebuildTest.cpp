#include "RebuildFixture.h"

#include "framework/base/Exceptions.h"
#include "framework/gui/Rectangle.h"
#include "framework/gui/ScrollBar.h"
#include "store/Settings.h"
#include "support/InstallUnowned.h"
#include "ui/main/sidebar/SidebarGroupSteps.h"
#include "ui/main/sidebar/SidebarRebuild.h"
#include "ui/toolkit/controls/AquaButton.h"
#include "ui/toolkit/controls/NewScrollBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace movarn::test {
namespace {

using Numbers = std::vector<std::int32_t>;

// Records the date and value steps it is asked to run; can make a row.
class RecordingGroupSteps final : public ui::SidebarGroupSteps {
public:
    void UpdateDateRows(ui::SidebarRebuild& rebuild) override
    {
        steps.emplace_back("dates");
        rebuild.last_new_row = new_row;
    }
    void UpdateValueRows(ui::SidebarRebuild& /*rebuild*/, ui::SidebarValueGroup& group) override
    {
        steps.push_back("values " + std::to_string(group.code));
    }
    void RemoveEmptyDateRows(ui::SidebarRebuild& /*rebuild*/) override
    {
        steps.emplace_back("empty dates");
        if (on_empty_dates)
            on_empty_dates();
    }
    void RemoveEmptyValueRows(ui::SidebarRebuild& /*rebuild*/, ui::SidebarValueGroup& group) override
    {
        steps.push_back("empty values " + std::to_string(group.code));
    }

    std::vector<std::string> steps;
    std::int32_t new_row { -1 };
    std::function<void()> on_empty_dates;
};

class SidebarRebuildTest : public RebuildTest {
protected:
    SidebarRebuildTest() { install_unowned<ui::SidebarGroupSteps>(groups); }

    RecordingGroupSteps groups;
};

TEST_F(SidebarRebuildTest, AFolderEndsWithExactlyWhatItsChildrenHold)
{
    add_videos(5);
    make_fixed_rows();
    const std::int32_t folder = add_row(3, { 3, 1, 0 });
    const std::int32_t first = add_row(1, { 1, 4 }, folder);
    const std::int32_t second = add_row(1, { 2, 0 }, folder);
    const std::int32_t empty_folder = add_row(3, { 0, 1 });

    rebuild({}, { 5 });

    // Old members keep their order, new ones follow as the children pass
    // them up (the later child first, each from its last video).
    EXPECT_EQ(row(folder).itemNums, (Numbers { 1, 0, 2, 4 }));
    EXPECT_EQ(row(folder).contains, (std::vector<bool> { true, true, true, false, true }));
    EXPECT_EQ(row(first).itemNums, (Numbers { 1, 4 }));
    EXPECT_EQ(row(second).itemNums, (Numbers { 2, 0 }));
    EXPECT_TRUE(row(empty_folder).itemNums.empty());
}

TEST_F(SidebarRebuildTest, VideoNumbersAndRowIdsOutsideTheTablesArePassedOver)
{
    add_videos(3);
    make_fixed_rows();
    // A value row whose keep table was made for a smaller library.
    const std::int32_t authors = Variables::state().AuthorsFolder->index();
    auto value_row = std::make_shared<model::MovieDatabase>(false);
    value_row->type = 1;
    value_row->parent = authors + 1;
    value_row->itemNums = { 0, 2 };
    value_row->needed = { true };
    rows().insert(rows().begin() + authors + 1, value_row);
    const std::int32_t folder = add_row(3, {});
    const std::int32_t playlist = add_row(1, { 1, 99, -3 }, folder);
    row(playlist).id = Variables::state().global_playlist_id + 50;
    // A rule naming an id beyond every row reads the library row: no member.
    const std::int32_t smart = add_smart_row({ rule(kMemberOf, kIs, 1e9) }, { 7 });

    ASSERT_NO_THROW(rebuild({ 0, 57, -2 }, { 6 }));

    EXPECT_EQ(row(playlist).itemNums, (Numbers { 1, 99, -3 }));
    EXPECT_EQ(row(folder).itemNums, (Numbers { 1 }));
    EXPECT_EQ(row(smart).itemNums, (Numbers { 7 }));
    EXPECT_EQ(value_row->itemNums, (Numbers { 0, 2 }));
    EXPECT_EQ(row(authors).itemNums, (Numbers { 2, 0 }));
}

TEST_F(SidebarRebuildTest, SmartRowsNamingThemselvesOrEachOtherAreVisitedOnceEach)
{
    add_videos(3);
    library().itemMovs[0]->rating = 5;
    library().itemMovs[1]->rating = 4;
    library().itemMovs[2]->rating = 3;
    make_fixed_rows();
    const std::int32_t first = add_smart_row({}, {}, true);
    const std::int32_t second = add_smart_row({}, {}, true);
    const std::int32_t itself = add_smart_row({}, {}, true);
    row(first).smartClass = { rule(kMemberOf, kIs, row(second).id), rule(kRating, kIs, 5) };
    row(second).smartClass = { rule(kMemberOf, kIs, row(first).id), rule(kRating, kIs, 4) };
    row(itself).smartClass = { rule(kMemberOf, kIs, row(itself).id), rule(kRating, kIs, 3) };

    rebuild({ 0, 1, 2 }, { 6 });

    // The second goes first: it cannot wait for the first, which waits for
    // it. A second visit would have let the second take video 0 as a member
    // of the first.
    EXPECT_EQ(row(second).itemNums, (Numbers { 1 }));
    EXPECT_EQ(row(first).itemNums, (Numbers { 1, 0 }));
    EXPECT_EQ(row(itself).itemNums, (Numbers { 2 }));
}

TEST_F(SidebarRebuildTest, ASmartRowWaitsForTheRowItNames)
{
    add_videos(3);
    make_fixed_rows();
    // In plain walking order the smart row, below the folder, would come
    // before the folder has its children's videos.
    const std::int32_t folder = add_row(3, {});
    add_row(1, { 2, 0 }, folder);
    const std::int32_t smart = add_smart_row({ rule(kMemberOf, kIs, row(folder).id) });

    rebuild({ 0, 1, 2 }, { 6 });

    EXPECT_EQ(row(folder).itemNums, (Numbers { 0, 2 }));
    EXPECT_EQ(row(smart).itemNums, (Numbers { 2, 0 }));
}

TEST_F(SidebarRebuildTest, SmartRowsRetestOnlyTheNamedVideos)
{
    add_videos(5);
    for (const int number : { 0, 2 })
        library().itemMovs[static_cast<std::size_t>(number)]->rating = 5;
    make_fixed_rows();
    struct Case {
        const char* name;
        bool live;
        bool rules_on;
        Numbers codes;
        bool named_as_row;
        Numbers expected;
    };
    const std::vector<Case> cases {
        { "live: named videos join once, unnamed members stay", true, true, { 6 }, false, { 1, 0, 2 } },
        { "not live: nothing tested", false, true, { 6 }, false, { 1 } },
        { "not live but the named row", false, true, { 6 }, true, { 1, 0, 2 } },
        { "rules off: every video joins", true, false, { 6 }, false, { 1, 4, 3, 2, 0 } },
        { "no rule tests the change", true, true, { 10 }, false, { 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t smart = add_smart_row({ rule(kRating, kIs, 5) }, { 1 });
        row(smart).smart_live_update = c.live;
        row(smart).smart_enable_rules = c.rules_on;
        rebuild({ 0, 2, 0 }, c.codes, c.named_as_row ? smart : -1);
        EXPECT_EQ(row(smart).itemNums, c.expected);
        rows().erase(rows().begin() + smart);
    }
}

TEST_F(SidebarRebuildTest, SmartRowsTestedTogetherEachTakeTheirOwnMatches)
{
    add_videos(5);
    const std::int32_t ratings[] = { 5, 4, 5, 3, 4 };
    for (std::size_t number = 0; number < 5; ++number)
        library().itemMovs[number]->rating = ratings[number];
    make_fixed_rows();
    const std::int32_t fives = add_smart_row({ rule(kRating, kIs, 5) });
    const std::int32_t fours = add_smart_row({ rule(kRating, kIs, 4) });
    const std::int32_t not_live = add_smart_row({ rule(kRating, kIs, 3) }, { 0 });
    row(not_live).smart_live_update = false;
    const std::int32_t named = add_smart_row({ rule(kRating, kIs, 3) });
    row(named).smart_live_update = false;
    const std::int32_t of_fives = add_smart_row({ rule(kMemberOf, kIs, row(fives).id), rule(kRating, kIs, 5) });
    const std::int32_t rules_off = add_smart_row({ rule(kRating, kIs, 4) }, { 3 });
    row(rules_off).smart_enable_rules = false;

    rebuild({ 0, 1, 2, 3, 4 }, { 6 }, named);

    // Each row tests the changed videos from the last.
    EXPECT_EQ(row(fives).itemNums, (Numbers { 2, 0 }));
    EXPECT_EQ(row(fours).itemNums, (Numbers { 4, 1 }));
    EXPECT_EQ(row(not_live).itemNums, (Numbers { 0 }));
    EXPECT_EQ(row(named).itemNums, (Numbers { 3 }));
    EXPECT_EQ(row(of_fives).itemNums, (Numbers { 2, 0 }));
    EXPECT_EQ(row(rules_off).itemNums, (Numbers { 3, 4, 2, 1, 0 }));
}

TEST_F(SidebarRebuildTest, TheCodesChooseTheDateAndValueSteps)
{
    make_fixed_rows();
    struct Case {
        Numbers codes;
        std::vector<std::string> steps;
    };
    const std::vector<std::string> every_step { "dates", "values 201", "values 200", "values 210", "values 5",
        "empty dates", "empty values 201", "empty values 200", "empty values 210", "empty values 5" };
    const std::vector<Case> cases {
        { { -1 }, every_step },
        { {}, every_step },
        { { 2 }, { "dates", "empty dates" } },
        { { 210, 6 }, { "values 210", "empty values 210" } },
        { { 300 }, {} },
    };
    for (const Case& c : cases) {
        groups.steps.clear();
        rebuild({}, c.codes);
        EXPECT_EQ(groups.steps, c.steps) << ::testing::PrintToString(c.codes);
    }
}

TEST_F(SidebarRebuildTest, AFailingStepLeavesTheBrowserRedrawing)
{
    make_fixed_rows();
    ui::BrowserLayoutState& browser = window->state.browser;
    browser.CanUpdate = true;
    browser.MainCanvas_can_update = 1;
    groups.on_empty_dates = [&browser] {
        ++browser.MainCanvas_can_update;
        browser.CanUpdate = false;
        throw fw::OutOfBoundsException("no such row");
    };

    EXPECT_THROW(rebuild({}, { 2 }), fw::OutOfBoundsException);

    EXPECT_EQ(browser.MainCanvas_can_update, 1);
    EXPECT_TRUE(browser.CanUpdate);
}

TEST_F(SidebarRebuildTest, HidingTheSelectedRowSelectsTheLibraryRow)
{
    add_videos(2);
    make_fixed_rows();
    Variables::State& globals = Variables::state();
    globals.ShowMissingFolder = 2;
    const std::int32_t missing = globals.MissingFolder->index();
    library().itemMovs[1]->missing = true;
    rebuild({ 1 }, { 51 });
    ASSERT_TRUE(row(missing).visible);
    list().setListIndex(missing);

    library().itemMovs[1]->missing = false;
    rebuild({ 1 }, { 51 });

    EXPECT_FALSE(row(missing).visible);
    EXPECT_EQ(list().listIndex(), 0);
}

TEST_F(SidebarRebuildTest, ANewRowIsSelectedWhenItShowsAndItsAncestorsAreExpanded)
{
    make_fixed_rows();
    const std::int32_t folder = add_row(3, {});
    const std::int32_t inner = add_row(3, {}, folder);
    const std::int32_t made_row = add_row(1, {}, inner);
    // The selected video of the library row, shown in the other row too.
    const std::int32_t other = add_row(1, { 0 });
    add_video("a");
    // With the player shown, switching rows keeps the videos selected, so
    // only the rebuild's own choice of the new row empties the selection.
    window->control_as<ui::AquaButton>("BackButton").SetVisible(true);
    struct Case {
        const char* name;
        bool select_new;
        bool shown;
        std::int32_t selected;
    };
    const std::vector<Case> cases {
        { "shown: selected", true, true, made_row },
        { "hidden: the library row", true, false, 0 },
        { "not asked for: left alone", false, true, other },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list().setListIndex(other);
        for (const std::int32_t position : { folder, inner, made_row })
            row(position).expanded = false;
        row(made_row).visible = c.shown;
        Variables::state().SelectedMovies = { 1 };
        Variables::state().SelectNewCategory = c.select_new;
        groups.new_row = made_row;

        rebuild({}, { 2 });

        EXPECT_EQ(list().listIndex(), c.selected);
        EXPECT_EQ(Variables::state().SelectedMovies.empty(), c.select_new && c.shown);
        EXPECT_EQ(row(folder).expanded && row(inner).expanded && row(made_row).expanded, c.select_new);
    }
}

TEST_F(SidebarRebuildTest, TheScrollBarIsNeededOnlyForContentTallerThanTheList)
{
    make_fixed_rows();
    auto& bar = window->control_as<ui::NewScrollBar>("ScrollBar2");
    auto& cover = window->control_as<fw::ScrollBar>("ScrollBar3");
    const int frame = window->control_as<fw::Rectangle>("Rectangle1").Width();
    list().updateContentHeight();
    const int content = list().contentHeight;
    ASSERT_GT(content, 0);
    struct Case {
        const char* name;
        int list_height;
        bool new_scrollers;
        bool needed;
        int maximum;
        int width;
        int top;
    };
    const std::vector<Case> cases {
        { "content exactly as high", content, true, false, 0, frame - 2, -1000000 },
        { "one pixel more, overlay knob", content - 1, true, true, 1, frame - 2, -100000 },
        { "one pixel more, classic bar", content - 1, false, true, 1, frame - 13, 34 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.set_maximum(40);
        bar.set_value(30);
        list().SetHeight(c.list_height);
        Variables::settings().NewScrollers = c.new_scrollers;

        window->UpdateScrollBar();

        EXPECT_EQ(bar.Visible(), c.needed);
        EXPECT_EQ(bar.Maximum(), c.maximum);
        if (!c.needed) {
            EXPECT_EQ(bar.Value(), 0);
        }
        EXPECT_EQ(bar.PageStep(), bar.Height());
        EXPECT_EQ(list().Width(), c.width);
        EXPECT_EQ(bar.Top(), c.top);
        EXPECT_FALSE(cover.Visible());
    }
}

TEST_F(SidebarRebuildTest, EveryRebuildRefitsTheScrollBar)
{
    make_fixed_rows();
    auto& bar = window->control_as<ui::NewScrollBar>("ScrollBar2");
    list().updateContentHeight();
    list().SetHeight(list().contentHeight - 5);
    bar.set_maximum(0);

    rebuild({}, { 6 });

    EXPECT_EQ(bar.Maximum(), 5);
}

}
}
