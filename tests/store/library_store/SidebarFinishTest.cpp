#include "store/library_store/FixedRows.h"

#include "model/SidebarRows.h"
#include "store/library_store/NewLibraryRows.h"
#include "store/fakes/LibraryStoreTest.h"

#include <algorithm>

namespace movarn::test {
namespace {

class SidebarFinishTest : public LibraryStoreTest {
protected:
    SidebarFinishTest()
    {
        store::start_empty_library();
        SharingStuff::settings().ShareName = "Ann's Videos";
        SharingStuff::state().ShareMovies = true;
    }

    // Every fixed row made, as for a new library.
    static void make_fixed_rows()
    {
        (void)store::recognise_fixed_rows();
        store::make_missing_fixed_rows(false);
    }

    static std::shared_ptr<model::MovieDatabase> child_of(const std::shared_ptr<model::MovieDatabase>& parent)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        row->name = "child";
        row->parent = parent->index() + 1;
        rows().insert(rows().begin() + parent->index() + 1, row);
        return row;
    }

    [[nodiscard]] static model::MovieDatabase& recent(int n)
    {
        return *rows()[static_cast<std::size_t>(globals().ImportsFolder->index() + n)];
    }
};

TEST_F(SidebarFinishTest, GroupsAndProblemRowsFollowTheirSettings)
{
    make_fixed_rows();
    child_of(globals().AlbumsFolder);
    child_of(globals().GenresFolder);
    globals().DuplicatesFolder->itemNums = { 0 };
    struct Case {
        std::int32_t Variables::State::*setting;
        std::int32_t value;
        std::shared_ptr<model::MovieDatabase> Variables::State::*row;
        bool shown;
    };
    const Case cases[] = {
        { &Variables::State::ShowAuthorsFolder, 2, &Variables::State::AuthorsFolder, false },
        { &Variables::State::ShowAlbumsFolder, 2, &Variables::State::AlbumsFolder, true },
        { &Variables::State::ShowGenresFolder, 0, &Variables::State::GenresFolder, false },
        { &Variables::State::ShowKeywordsFolder, 1, &Variables::State::KeywordsFolder, true },
        { &Variables::State::ShowDuplicatesFolder, 2, &Variables::State::DuplicatesFolder, true },
        { &Variables::State::ShowMissingFolder, 2, &Variables::State::MissingFolder, false },
        { &Variables::State::ShowUnsupportedFolder, 1, &Variables::State::UnsupportedFolder, true },
    };
    for (const Case& c : cases)
        globals().*c.setting = c.value;

    store::finish_sidebar(nullptr);

    for (const Case& c : cases)
        EXPECT_EQ((globals().*c.row)->visible, c.shown) << (globals().*c.row)->name;
}

TEST_F(SidebarFinishTest, RecentImportRowsAreShownUpToTheirNumber)
{
    make_fixed_rows();
    for (int n = 1; n <= 10; ++n)
        recent(n).itemNums = { 0 };
    globals().NumRecentImports = 3;

    store::finish_sidebar(nullptr);

    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(recent(n).visible, n <= 3) << n;
    const model::MovieDatabase& updates = *globals().ImportsFolder;
    EXPECT_EQ(updates.name, "Updates");
    EXPECT_TRUE(updates.visible);
    EXPECT_EQ(updates.parent, 0);
    EXPECT_EQ(artwork->name_of(updates.pic), "RecentImportsIcon");
}

TEST_F(SidebarFinishTest, UpdatesIsHiddenByItsSetting)
{
    for (const std::int32_t setting : { 0, 2 }) {
        store::start_empty_library();
        make_fixed_rows();
        globals().ShowRecentImports = setting;
        if (setting == 0)
            recent(1).itemNums = { 0 };

        store::finish_sidebar(nullptr);

        EXPECT_FALSE(globals().ImportsFolder->visible) << setting;
        EXPECT_FALSE(recent(1).visible) << setting;
    }
}

TEST_F(SidebarFinishTest, LibraryWithoutItsOwnSharedPlaylistGetsOneAfterOther)
{
    make_fixed_rows();
    const auto folder = std::make_shared<model::MovieDatabase>(false);
    folder->name = "Folder";
    rows().insert(rows().end() - 1, folder);
    const auto child = child_of(folder);
    SharingStuff::state().ShareMovies = false;

    store::finish_sidebar(nullptr);

    const std::int32_t place = Variables::getNumberOfDefaultPlaylists();
    const model::MovieDatabase& own = *rows()[static_cast<std::size_t>(place)];
    EXPECT_EQ(own.name, "Ann's Videos");
    EXPECT_EQ(own.type, 2);
    EXPECT_TRUE(own.smartClass.empty());
    EXPECT_EQ(own.parent, 0);
    EXPECT_FALSE(own.visible);
    EXPECT_EQ(artwork->name_of(own.pic), "SharingSmallIcon");
    EXPECT_EQ(rows()[static_cast<std::size_t>(place) + 1], folder);
    EXPECT_EQ(child->parent, folder->index() + 1);
    EXPECT_EQ(store_sidebar->shared_playlists, 1);
    EXPECT_EQ(window->calls.back(), "UpdateScrollBar");
}

TEST_F(SidebarFinishTest, OwnSharedPlaylistIsNamedMovedAfterOtherAndMarksItsVideos)
{
    auto own = std::make_shared<model::MovieDatabase>(false);
    own->type = 2;
    rows().insert(rows().begin() + 1, own);
    rows()[0]->itemMovs = { video("a"), video("b"), video("c") };
    own->itemNums = { 2, 0, 7 };
    const auto held = store::recognise_fixed_rows();
    ASSERT_EQ(held, own);
    store::make_missing_fixed_rows(false);

    store::finish_sidebar(held);

    EXPECT_EQ(own->index(), Variables::getNumberOfDefaultPlaylists());
    EXPECT_EQ(own->name, "Ann's Videos");
    EXPECT_TRUE(own->visible);
    EXPECT_EQ(store_sidebar->shared_playlists, 1);
    EXPECT_TRUE(rows()[0]->itemMovs[0]->sharing);
    EXPECT_FALSE(rows()[0]->itemMovs[1]->sharing);
    EXPECT_TRUE(rows()[0]->itemMovs[2]->sharing);
}

TEST_F(SidebarFinishTest, OwnSharedPlaylistInEachFormIsKeptAndMarksItsVideos)
{
    struct Case {
        const char* name;
        std::int32_t type;
        std::vector<std::int32_t> rules;
    };
    const Case cases[] = {
        { "the whole library shared", 2, { 213, 52 } },
        { "shared by hand", 1, {} },
    };
    for (const Case& c : cases) {
        store::start_empty_library();
        const auto own = stored_fixed_rows();
        own->type = c.type;
        for (const std::int32_t act : c.rules) {
            own->smartClass.emplace_back();
            own->smartClass.back().act = act;
        }
        stored_row("My Playlist", 1);
        rows()[0]->itemMovs = { video("a"), video("b") };
        own->itemNums = { 1 };
        const std::size_t count = rows().size();
        const auto held = store::recognise_fixed_rows();
        store::make_missing_fixed_rows(false);

        store::finish_sidebar(held);

        EXPECT_EQ(rows().size(), count) << c.name << ": no second own row";
        EXPECT_EQ(own->name, "Ann's Videos") << c.name;
        EXPECT_FALSE(rows()[0]->itemMovs[0]->sharing) << c.name;
        EXPECT_TRUE(rows()[0]->itemMovs[1]->sharing) << c.name;
    }
}

TEST_F(SidebarFinishTest, MovingTheOwnSharedPlaylistKeepsTheSelectionOnItsRow)
{
    // A library saved without its fixed rows: they are made in front of the
    // user's rows, so the own row stands after them and moves up.
    for (const char* selected : { "My Playlist", "", "Folder child", "All Videos", "Trash" }) {
        store::start_empty_library();
        rows().insert(rows().end() - 1, std::make_shared<model::MovieDatabase>(false));
        rows()[1]->name = "My Playlist";
        rows()[1]->type = 1;
        auto folder = std::make_shared<model::MovieDatabase>(false);
        folder->name = "Folder";
        folder->type = 3;
        rows().insert(rows().end() - 1, folder);
        child_of(folder)->name = "Folder child";
        auto own = std::make_shared<model::MovieDatabase>(false);
        own->type = 2;
        own->smartClass.emplace_back();
        own->smartClass.back().act = 213;
        rows().insert(rows().end() - 1, own);
        const auto held = store::recognise_fixed_rows();
        ASSERT_EQ(held, own);
        store::make_missing_fixed_rows(false);
        // "" selects the own shared playlist itself, the row that moves.
        const auto chosen = std::find_if(rows().begin(), rows().end(),
            [&](const auto& row) { return *selected != '\0' ? row->name == selected : row == own; });
        ASSERT_NE(chosen, rows().end()) << selected;
        window->index_num = static_cast<std::int32_t>(chosen - rows().begin());
        const auto chosen_row = *chosen;

        store::finish_sidebar(held);

        EXPECT_EQ(own->index(), Variables::getNumberOfDefaultPlaylists());
        ASSERT_GE(window->index_num, 0);
        EXPECT_EQ(rows()[static_cast<std::size_t>(window->index_num)], chosen_row) << '"' << selected << '"';
        EXPECT_EQ(rows()[static_cast<std::size_t>(folder->index()) + 1]->parent, folder->index() + 1);
    }
}

TEST_F(SidebarFinishTest, EveryRowGetsTheNewerListColumns)
{
    make_fixed_rows();
    for (const auto& row : rows())
        row->list_headings.erase(row->list_headings.begin() + 3, row->list_headings.end());

    store::finish_sidebar(nullptr);

    for (const auto& row : rows()) {
        for (const std::int32_t code : { 5, 15, 10, 13 }) {
            EXPECT_EQ(std::count_if(row->list_headings.begin(), row->list_headings.end(),
                          [&](const model::ListBoxHeading& heading) { return heading.type == code; }),
                1)
                << row->name << " " << code;
        }
    }
}

}
}
