#include "store/library_store/FixedRows.h"

#include "model/SidebarRows.h"
#include "store/library_store/NewLibraryRows.h"
#include "store/fakes/LibraryStoreTest.h"

namespace movarn::test {
namespace {

class FixedRowsTest : public LibraryStoreTest {
protected:
    FixedRowsTest() { store::start_empty_library(); }

    [[nodiscard]] static std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (const auto& row : rows())
            result.push_back(row->name);
        return result;
    }

    [[nodiscard]] static std::vector<model::MovieDatabase*> bound()
    {
        const Variables::State& g = globals();
        return { g.AuthorsFolder.get(), g.AlbumsFolder.get(), g.GenresFolder.get(), g.KeywordsFolder.get(),
            g.ImportsFolder.get(), g.DuplicatesFolder.get(), g.MissingFolder.get(), g.UnsupportedFolder.get() };
    }
};

TEST_F(FixedRowsTest, SavedLibraryHasEveryFixedRowBound)
{
    const auto own_shared = stored_fixed_rows();
    stored_row("My Playlist", 1);
    const std::size_t count = rows().size();

    EXPECT_EQ(store::recognise_fixed_rows(), own_shared);

    EXPECT_EQ(rows().size(), count);
    const std::vector<std::size_t> positions { 1, 2, 3, 4, 5, 16, 17, 18 };
    for (std::size_t n = 0; n < positions.size(); ++n)
        EXPECT_EQ(bound()[n], rows()[positions[n]].get()) << n;
}

TEST_F(FixedRowsTest, FixedRowsAreBoundOnlyInTheirOrder)
{
    for (const char* group : { "Authors", "Albums", "Genres", "Tags" })
        stored_row(group, 3);
    stored_row("Duplicates", 2);
    stored_row("", 3);
    stored_row("Authors", 3);

    (void)store::recognise_fixed_rows();

    EXPECT_EQ(globals().KeywordsFolder, rows()[4]);
    EXPECT_FALSE(globals().DuplicatesFolder);
    EXPECT_FALSE(globals().ImportsFolder);
    EXPECT_EQ(globals().AuthorsFolder, rows()[1]);
}

TEST_F(FixedRowsTest, AMissingFixedRowLeavesTheOthersBound)
{
    for (const char* group : { "Authors", "Genres", "Tags" })
        stored_row(group, 3);
    stored_row("", 3);
    stored_row("Missing", 2);

    (void)store::recognise_fixed_rows();

    EXPECT_TRUE(globals().AuthorsFolder && globals().GenresFolder && globals().KeywordsFolder);
    EXPECT_FALSE(globals().AlbumsFolder);
    EXPECT_EQ(globals().ImportsFolder, rows()[4]);
    EXPECT_EQ(globals().MissingFolder, rows()[5]);
    EXPECT_FALSE(globals().DuplicatesFolder);
}

TEST_F(FixedRowsTest, OneStrayUnnamedRowIsRemovedAndTheRowsBelowKeepTheirParents)
{
    stored_row("", 1);
    stored_row("", 1);
    const auto folder = stored_row("Folder", 3);
    stored_row("Child", 1, 4);
    window->index_num = 4;

    (void)store::recognise_fixed_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "", "Folder", "Child", "Trash" }));
    EXPECT_EQ(rows()[3]->parent, folder->index() + 1);
    EXPECT_EQ(window->index_num, 3);
    EXPECT_EQ(sidebar->reloads, 1);
}

TEST_F(FixedRowsTest, OwnSharedPlaylistOfALibraryWithoutGroupsIsKept)
{
    const auto own_shared = stored_row("", 2);
    stored_row("My Playlist", 1);

    EXPECT_EQ(store::recognise_fixed_rows(), own_shared);
    EXPECT_EQ(rows()[1], own_shared);
}

TEST_F(FixedRowsTest, OwnSharedPlaylistIsKnownInEachFormSharingGivesIt)
{
    struct Case {
        const char* name;
        std::int32_t type;
        std::vector<std::int32_t> rules;
    };
    const Case cases[] = {
        { "the whole library shared", 2, { 213, 52 } },
        { "chosen playlists shared", 2, { 213, 52, 27, 212 } },
        { "shared by hand", 1, {} },
        { "not set up yet", 2, {} },
    };
    for (const Case& c : cases) {
        store::start_empty_library();
        const auto own_shared = stored_fixed_rows();
        own_shared->type = c.type;
        for (const std::int32_t act : c.rules) {
            own_shared->smartClass.emplace_back();
            own_shared->smartClass.back().act = act;
        }
        stored_row("My Playlist", 1);

        EXPECT_EQ(store::recognise_fixed_rows(), own_shared) << c.name;
    }
}

TEST_F(FixedRowsTest, OwnSharedPlaylistRightAfterOtherWinsOverAStrayUnnamedRow)
{
    stored_row("", 2);
    const auto own_shared = stored_fixed_rows();
    own_shared->type = 1;

    EXPECT_EQ(store::recognise_fixed_rows(), own_shared);
    EXPECT_EQ(globals().UnsupportedFolder, rows()[static_cast<std::size_t>(own_shared->index()) - 1]);
}

TEST_F(FixedRowsTest, ProblemRowsAreBoundInAnyOrder)
{
    for (const auto& order : { std::vector<const char*> { "Missing", "Duplicates", "Other" },
             std::vector<const char*> { "Other", "Missing", "Duplicates" } }) {
        store::start_empty_library();
        for (const char* group : { "Authors", "Albums", "Genres", "Tags" })
            stored_row(group, 3);
        const auto updates_parent = static_cast<std::int32_t>(rows().size());
        stored_row("", 3);
        for (int n = 0; n < 10; ++n)
            stored_row("batch", 2, updates_parent);
        for (const char* problem : order)
            stored_row(problem, 2);
        stored_row("Missing", 2);
        const std::size_t count = rows().size();

        (void)store::recognise_fixed_rows();
        store::make_missing_fixed_rows(false);

        EXPECT_EQ(rows().size(), count) << order[0] << ": nothing is made twice";
        EXPECT_EQ(globals().DuplicatesFolder->name, "Duplicates");
        EXPECT_EQ(globals().MissingFolder->name, "Missing");
        EXPECT_EQ(globals().UnsupportedFolder->name, "Other");
        EXPECT_NE(globals().MissingFolder, rows()[count - 2]) << "the user's row further down is not taken";
    }
}

TEST_F(FixedRowsTest, OldDateTreeIsRemoved)
{
    stored_row("Earlier", 2);
    for (const char* name : { "Today", "Yesterday", "This Week", "This Month" })
        stored_row(name, 2);
    const auto folder = stored_row("Folder", 3);
    stored_row("Child", 1, 7);

    (void)store::recognise_fixed_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "Folder", "Child", "Trash" }));
    EXPECT_EQ(rows()[2]->parent, 2);
    EXPECT_EQ(sidebar->reloads, 1);
}

TEST_F(FixedRowsTest, ShortDateTreeNeverTakesTheTrash)
{
    stored_row("Earlier", 2);
    stored_row("Today", 2);

    (void)store::recognise_fixed_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "Trash" }));
    EXPECT_TRUE(rows().back()->IsTrash);
}

TEST_F(FixedRowsTest, EarlierThatIsNoDateRowStays)
{
    for (const auto& [name, type] : std::initializer_list<std::pair<const char*, std::int32_t>> { { "Earlier", 3 }, { "Later", 2 } }) {
        store::start_empty_library();
        stored_row(name, type);
        (void)store::recognise_fixed_rows();
        EXPECT_EQ(rows().size(), 3u) << name;
    }
}

TEST_F(FixedRowsTest, TrashHoldingVideosShowsTheFullTrash)
{
    (void)store::recognise_fixed_rows();
    EXPECT_EQ(artwork->name_of(rows().back()->pic), "TrashIconYosemite");

    rows().back()->itemMovs.push_back(video("trashed"));
    (void)store::recognise_fixed_rows();
    EXPECT_EQ(artwork->name_of(rows().back()->pic), "FullTrashIconYosemite");
}

TEST_F(FixedRowsTest, NewLibraryGetsEveryFixedRowInOrder)
{
    auto doubled = video("doubled");
    doubled->locations.resize(2);
    auto single = video("single");
    single->locations.resize(1);
    doubled->batchImportNum = single->batchImportNum = 99;
    rows()[0]->itemMovs = { single, doubled };
    rows()[0]->itemNums = { 0, 1 };
    auto trashed_double = video("trashed");
    trashed_double->locations.resize(2);
    trashed_double->batchImportNum = 99;
    rows().back()->itemMovs = { trashed_double };
    stored_row("Top Rated", 2);
    (void)store::recognise_fixed_rows();

    store::make_missing_fixed_rows(false);

    std::vector<std::string> expected { "All Videos", "Authors", "Albums", "Genres", "Tags", "Updates" };
    expected.insert(expected.end(), 10, "Unknown");
    expected.insert(expected.end(), { "Duplicates", "Missing", "Other", "Top Rated", "Trash" });
    EXPECT_EQ(names(), expected);
    for (std::size_t n = 1; n <= 18; ++n)
        EXPECT_EQ(rows()[n]->id, rows()[1]->id + static_cast<std::int32_t>(n) - 1) << n;
    for (std::size_t n = 6; n <= 15; ++n)
        EXPECT_EQ(rows()[n]->parent, 6) << n;
    EXPECT_EQ(globals().DuplicatesFolder->itemNums, (std::vector<std::int32_t> { 1 }));
    EXPECT_EQ(main_window->sidebar_updates, (std::vector<std::string> { "2|1|-1" }));

    const model::MovieDatabase& authors = *globals().AuthorsFolder;
    EXPECT_EQ(authors.type, 3);
    EXPECT_EQ(authors.list_sort_type, 9);
    EXPECT_EQ(authors.thumbnail_size, 155);
    EXPECT_EQ(artwork->name_of(authors.pic), "AuthorsIcon");
    EXPECT_EQ(globals().KeywordsFolder->gallery_sort_type, 2);
    EXPECT_TRUE(globals().ImportsFolder->thumbnail_sort_reversed);
    EXPECT_EQ(globals().ImportsFolder->list_sort_type, 7);
    const model::MovieDatabase& duplicates = *globals().DuplicatesFolder;
    EXPECT_EQ(duplicates.smartClass.at(0).act, 50);
    EXPECT_EQ(duplicates.smartClass.at(0).crit, 7);
    EXPECT_EQ(duplicates.view_type, 2);
    EXPECT_EQ(duplicates.list_headings.at(1).type, 4);
    EXPECT_EQ(duplicates.list_headings.at(2).type, 13);
    const model::MovieDatabase& other = *globals().UnsupportedFolder;
    EXPECT_EQ(other.smartClass.at(0).act, 52);
    EXPECT_EQ(other.list_sort_type, 2);
    EXPECT_EQ(artwork->name_of(other.pic), "UnsupportedIcon");
    EXPECT_EQ(Variables::getNumberOfDefaultPlaylists(), 19);
}

TEST_F(FixedRowsTest, CompleteLibraryMakesNothingAndChecksVideosOnlyForOldData)
{
    stored_fixed_rows();
    (void)store::recognise_fixed_rows();
    const std::size_t count = rows().size();

    store::make_missing_fixed_rows(false);
    EXPECT_EQ(rows().size(), count);
    EXPECT_TRUE(main_window->sidebar_updates.empty());

    store::make_missing_fixed_rows(true);
    EXPECT_EQ(main_window->sidebar_updates.size(), 1u);
}

TEST_F(FixedRowsTest, MissingOtherIsMadeBelowMissingAndParentsFollow)
{
    for (const char* group : { "Authors", "Albums", "Genres", "Tags" })
        stored_row(group, 3);
    stored_row("", 3);
    for (int n = 0; n < 10; ++n)
        stored_row("batch", 2, 6);
    stored_row("Duplicates", 2);
    stored_row("Missing", 2);
    const auto folder = stored_row("Folder", 3);
    stored_row("Child", 1, folder->index() + 1);
    (void)store::recognise_fixed_rows();

    store::make_missing_fixed_rows(false);

    EXPECT_EQ(rows()[18]->name, "Other");
    EXPECT_EQ(rows()[19], folder);
    EXPECT_EQ(rows()[20]->parent, 20);
    EXPECT_EQ(main_window->sidebar_updates.size(), 1u);
}

TEST_F(FixedRowsTest, EachMissingFixedRowIsMadeOnItsOwn)
{
    stored_fixed_rows();
    rows().erase(rows().begin() + 2);   // Albums
    rows().erase(rows().begin() + 15);   // Duplicates
    for (std::size_t n = 5; n < 15; ++n)
        rows()[n]->parent = 5;
    (void)store::recognise_fixed_rows();

    store::make_missing_fixed_rows(false);

    EXPECT_EQ(rows()[2]->name, "Albums");
    EXPECT_EQ(globals().AlbumsFolder, rows()[2]);
    EXPECT_EQ(rows()[16]->name, "Duplicates");
    EXPECT_EQ(globals().DuplicatesFolder, rows()[16]);
    EXPECT_EQ(rows()[17], globals().MissingFolder);
    for (std::size_t n = 6; n < 16; ++n)
        EXPECT_EQ(rows()[n]->parent, 6) << n;
}

TEST_F(FixedRowsTest, UpdatesIsCompletedToTenRecentImportRows)
{
    for (const char* group : { "Authors", "Albums", "Genres", "Tags" })
        stored_row(group, 3);
    stored_row("", 3);
    for (int n = 0; n < 4; ++n)
        stored_row("batch", 2, 6);
    for (const char* problem : { "Duplicates", "Missing", "Other" })
        stored_row(problem, 2);
    (void)store::recognise_fixed_rows();

    store::make_missing_fixed_rows(false);

    for (std::size_t n = 6; n <= 15; ++n)
        EXPECT_EQ(rows()[n]->parent, 6) << n;
    EXPECT_EQ(rows()[16], globals().DuplicatesFolder);
    EXPECT_EQ(rows()[10]->smartClass.at(0).num, globals().globalBatchImportNum - 4);
}

TEST_F(FixedRowsTest, RecentImportRowsStandForTheLatestBatches)
{
    globals().globalBatchImportNum = 3;
    globals().NumRecentImports = 2;
    auto newest = video("newest");
    newest->batchImportNum = 3;
    newest->date_added = 3.8e9;
    auto older = video("older");
    older->batchImportNum = 1;
    rows()[0]->itemMovs = { older, newest };
    auto trashed = video("trashed");
    trashed->batchImportNum = 2;
    trashed->date_added = 3.7e9;
    rows().back()->itemMovs = { trashed };
    (void)store::recognise_fixed_rows();

    store::make_missing_fixed_rows(false);

    const auto recent = [](int n) -> const model::MovieDatabase& { return *rows()[static_cast<std::size_t>(5 + n)]; };
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(recent(n).smartClass.at(0).act, 12);
        EXPECT_EQ(recent(n).smartClass.at(0).num, 3 - n + 1) << n;
        EXPECT_EQ(artwork->name_of(recent(n).pic), "UpdatedIcon");
    }
    EXPECT_EQ(recent(1).itemNums, (std::vector<std::int32_t> { 1 }));
    const fw::Date added = fw::Date::from_total_seconds(3.8e9);
    EXPECT_EQ(recent(1).name, added.ShortTime() + ", " + added.ShortDate());
    EXPECT_TRUE(recent(1).visible);
    const fw::Date trashed_added = fw::Date::from_total_seconds(3.7e9);
    EXPECT_EQ(recent(2).name, trashed_added.ShortTime() + ", " + trashed_added.ShortDate());
    EXPECT_TRUE(recent(2).itemNums.empty());
    EXPECT_FALSE(recent(2).visible);
    EXPECT_EQ(recent(3).itemNums, (std::vector<std::int32_t> { 0 }));
    EXPECT_FALSE(recent(3).visible);
    EXPECT_EQ(recent(4).name, "Unknown");
}

}
}
