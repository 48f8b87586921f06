#include "store/library_store/LibraryDatabase.h"

#include "library/FileFilter.h"
#include "model/MovieObject.h"
#include "model/SidebarRows.h"
#include "store/DatabaseStream.h"
#include "store/library_store/FixedRows.h"
#include "store/library_store/LibraryFolders.h"
#include "store/library_store/NewLibraryRows.h"
#include "store/fakes/LibraryStoreTest.h"
#include "store/HandmadeLibrary.h"

#include <climits>
#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class LoadDatabaseTest : public LibraryStoreTest {
protected:
    LoadDatabaseTest()
    {
        library_record = add_library("Loaded");
        make_current(0);
        Variables::CreateDirectories(true);
        data = Variables::LibraryDataFolder()->NativePath();
    }

    [[nodiscard]] std::string file(const std::string& name) const { return data + "/" + name; }

    // Saves a library of the named videos, with one playlist of the first,
    // as a loaded library is saved; answers its file's bytes.
    std::string save_library(const std::vector<std::string>& names)
    {
        Variables::LoadDatabase();
        auto& library_row = *rows().front();
        for (const auto& name : names) {
            library_row.itemNums.push_back(static_cast<std::int32_t>(library_row.itemMovs.size()));
            library_row.itemMovs.push_back(video(name));
        }
        auto playlist = std::make_shared<model::MovieDatabase>(false);
        playlist->type = 1;
        playlist->name = "Favourites";
        playlist->id = Variables::GetNewPlaylistID();
        playlist->itemNums = { 0 };
        rows().insert(rows().end() - 1, playlist);
        EXPECT_TRUE(Variables::SaveDatabase());
        return read_file(file("Movarn Library"));
    }

    [[nodiscard]] static std::vector<std::string> video_names()
    {
        std::vector<std::string> names;
        for (const auto& movie : rows().front()->itemMovs)
            names.push_back(movie->display_name);
        return names;
    }

    [[nodiscard]] static std::vector<std::string> row_names()
    {
        std::vector<std::string> names;
        for (const auto& row : rows())
            names.push_back(row->name);
        return names;
    }

    // The files of the Data folder whose names begin with the text.
    [[nodiscard]] std::vector<std::string> files_beginning(const std::string& text) const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().rfind(text, 0) == 0)
                found.push_back(entry.path().filename().string());
        }
        return found;
    }

    std::shared_ptr<library::LibraryClass> library_record;
    std::string data;
};

TEST_F(LoadDatabaseTest, LibraryWithoutAFileStartsAsANewLibrary)
{
    globals().global_movie_id = 9;
    globals().globalBatchImportNum = 4;
    library_record->file_filter = std::make_shared<library::FileFilter>();

    Variables::LoadDatabase();

    EXPECT_EQ(rows().front()->name, "All Videos");
    EXPECT_EQ(rows().front()->id, 1);
    EXPECT_EQ(rows().back()->name, "Trash");
    EXPECT_TRUE(rows().back()->IsTrash);
    EXPECT_EQ(globals().global_movie_id, 0);
    EXPECT_EQ(globals().globalBatchImportNum, 0);
    EXPECT_TRUE(globals().NewSearch);
    EXPECT_GE(store::DatabaseStream::CurrentVersionNumber(), 7.02);
    EXPECT_FALSE(library_record->file_filter);
    const std::int32_t own = Variables::getNumberOfDefaultPlaylists();
    EXPECT_EQ(rows()[static_cast<std::size_t>(own) + 1]->name, "Top Rated");
    EXPECT_EQ(rows()[static_cast<std::size_t>(own) + 2]->name, "Last Played");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(files_beginning("Movarn Library").empty());
}

TEST_F(LoadDatabaseTest, SavedLibraryLoadsWithItsRowsAndVideosAndSavesAgainTheSame)
{
    save_library({ "alpha", "beta" });
    const std::vector<std::string> names_before = row_names();
    main_window->sidebar_updates.clear();

    for (int load = 0; load < 2; ++load) {
        Variables::LoadDatabase();

        EXPECT_EQ(video_names(), (std::vector<std::string> { "alpha", "beta" }));
        EXPECT_EQ(row_names(), names_before);
        const std::size_t favourites = rows().size() - 2;
        EXPECT_EQ(rows()[favourites]->itemNums, (std::vector<std::int32_t> { 0 }));
        EXPECT_TRUE(globals().AuthorsFolder && globals().UnsupportedFolder);
        EXPECT_TRUE(main_window->sidebar_updates.empty()) << "a complete library of this version makes nothing";
        ASSERT_TRUE(Variables::SaveDatabase());
    }
}

TEST_F(LoadDatabaseTest, DamagedLibraryIsKeptAsideAndNeverOverwritten)
{
    write_file(file("Movarn Library"), "not a library at all");

    Variables::LoadDatabase();

    const auto kept = files_beginning("Movarn Library (damaged ");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(read_file(file(kept[0])), "not a library at all");
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "damaged library|" + kept[0] }));
    EXPECT_EQ(rows().front()->id, 1);
    EXPECT_TRUE(rows().front()->itemMovs.empty());
    EXPECT_EQ(globals().global_movie_id, 0);

    ASSERT_TRUE(Variables::SaveDatabase());
    EXPECT_EQ(read_file(file(kept[0])), "not a library at all");
}

TEST_F(LoadDatabaseTest, DamagedLibraryIsRecoveredFromTheLeftoverOfAnInterruptedSave)
{
    const std::string saved = save_library({ "kept" });
    fs::rename(file("Movarn Library"), file("Movarn Library (new)"));
    write_file(file("Movarn Library"), saved.substr(0, saved.size() / 2));

    Variables::LoadDatabase();

    EXPECT_EQ(video_names(), (std::vector<std::string> { "kept" }));
    const auto kept = files_beginning("Movarn Library (damaged ");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(messages->shown, (std::vector<std::string> { "damaged library recovered|" + kept[0] }));
    EXPECT_TRUE(read_file(file("Movarn Library")) == saved);
    EXPECT_FALSE(fs::exists(file("Movarn Library (new)")));
}

TEST_F(LoadDatabaseTest, MissingLibraryIsRecoveredQuietlyFromALeftover)
{
    save_library({ "kept" });
    fs::rename(file("Movarn Library"), file("Movarn Library (new)"));

    Variables::LoadDatabase();

    EXPECT_EQ(video_names(), (std::vector<std::string> { "kept" }));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(fs::exists(file("Movarn Library")));
}

TEST_F(LoadDatabaseTest, PartialLeftoverIsNeverRead)
{
    const std::string saved = save_library({ "kept" });
    write_file(file("Movarn Library (new)"), saved.substr(0, saved.size() - 8));

    Variables::LoadDatabase();

    EXPECT_EQ(video_names(), (std::vector<std::string> { "kept" }));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(LoadDatabaseTest, FormatVersionNeverGoesDown)
{
    save_library({ "kept" });
    store::DatabaseStream::CurrentVersionNumber() = 7.5;

    Variables::LoadDatabase();

    EXPECT_EQ(store::DatabaseStream::CurrentVersionNumber(), 7.5);
}

TEST_F(LoadDatabaseTest, NumbersAtTheirLimitsInADamagedFileLoad)
{
    struct Case {
        std::int32_t batch;
        std::int32_t selected;
        double tenth_recent_batch;
    };
    const Case cases[] = {
        { INT32_MIN, INT32_MAX, -2147483657.0 },
        { INT32_MAX, INT32_MIN, 2147483638.0 },
        { INT32_MIN + 4, -1, -2147483653.0 },
    };
    for (const Case& c : cases) {
        const Body library_head = [&](ChunkWriter& w) {
            w.chunk("head", [&] {
                w.data.WriteInt32(0);
                w.data.WriteInt32(c.batch);
                w.data.WriteInt32(0);
                w.data.WriteInt32(c.selected);
                w.data.WriteDouble(7.02);
            });
        };
        write_file(file("Movarn Library"), library_file({ item("All Videos"), item("Trash") }, library_head));

        Variables::LoadDatabase();

        ASSERT_TRUE(globals().ImportsFolder) << c.batch;
        const auto& tenth = rows()[static_cast<std::size_t>(globals().ImportsFolder->index()) + 10];
        ASSERT_EQ(tenth->smartClass.size(), 1u) << c.batch;
        EXPECT_EQ(tenth->smartClass[0].num, c.tenth_recent_batch) << c.batch;
        EXPECT_EQ(window->index_num, c.selected) << "a row to select outside the rows stays as it is";
        EXPECT_TRUE(Variables::SaveDatabase()) << c.batch;
    }
}

TEST_F(LoadDatabaseTest, OldTagNamesBelongToTheLibraryThatHadThem)
{
    const Body old_tag_names = [](ChunkWriter& w) {
        w.chunk("keyw", [&] {
            w.data.WriteInt32(2);
            w.out.writeString("Family");
            w.out.writeString("Holiday");
        });
    };
    write_file(file("Movarn Library"), library_file({ item("All Videos"), item("Trash") }, old_tag_names));
    Variables::LoadDatabase();
    ASSERT_EQ(globals().old_keyword_names.size(), 2u);

    add_library("Other");
    make_current(1);
    Variables::LoadDatabase();

    EXPECT_TRUE(globals().old_keyword_names.empty()) << "the next library's old tags would take these names";
}

TEST_F(LoadDatabaseTest, SelectedRowOfTheFileIsKept)
{
    save_library({ "kept" });
    const std::int32_t favourites = static_cast<std::int32_t>(rows().size()) - 2;
    sidebar->current = favourites;
    ASSERT_TRUE(Variables::SaveDatabase());
    window->index_num = 0;

    Variables::LoadDatabase();

    EXPECT_EQ(rows()[static_cast<std::size_t>(window->index_num)]->name, "Favourites");
}

}
}
