#include "store/library_store/NewLibraryRows.h"

#include "store/fakes/LibraryStoreTest.h"

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class NewLibraryRowsTest : public LibraryStoreTest {
protected:
    NewLibraryRowsTest() { store::start_empty_library(); }

    [[nodiscard]] static std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (const auto& row : rows())
            result.push_back(row->name);
        return result;
    }

    [[nodiscard]] static std::vector<std::int32_t> column_codes(const model::MovieDatabase& row)
    {
        std::vector<std::int32_t> codes;
        for (const auto& heading : row.list_headings)
            codes.push_back(heading.type);
        return codes;
    }
};

TEST_F(NewLibraryRowsTest, PermanentRowsStartEveryLoad)
{
    ASSERT_EQ(rows().size(), 2u);
    const model::MovieDatabase& library = *rows()[0];
    EXPECT_EQ(library.name, "All Videos");
    EXPECT_EQ(library.type, 3);
    EXPECT_EQ(library.id, 1);
    EXPECT_EQ(library.view_type, 0);
    EXPECT_EQ(library.list_sort_type, 16);
    EXPECT_TRUE(library.sorted_authors && library.sorted_keywords);
    EXPECT_EQ(artwork->name_of(library.pic), "MovieLibrary");

    const model::MovieDatabase& trash = *rows()[1];
    EXPECT_EQ(trash.name, "Trash");
    EXPECT_EQ(trash.type, 1);
    EXPECT_TRUE(trash.IsTrash);
    EXPECT_EQ(trash.view_type, 2);
    EXPECT_EQ(trash.gallery_sort_type, 16);
    EXPECT_TRUE(trash.show_file_paths);
    EXPECT_NE(trash.sorted_albums, library.sorted_albums);
    EXPECT_EQ(artwork->name_of(trash.pic), "TrashIconYosemite");
}

TEST_F(NewLibraryRowsTest, NewLibraryWithoutMediaApplicationsGetsTwoSmartPlaylists)
{
    store::add_default_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "Top Rated", "Last Played", "Trash" }));
    EXPECT_TRUE(rows()[0]->sharing);

    const model::MovieDatabase& top_rated = *rows()[1];
    EXPECT_EQ(top_rated.type, 2);
    EXPECT_TRUE(top_rated.sharing);
    ASSERT_EQ(top_rated.smartClass.size(), 1u);
    EXPECT_EQ(top_rated.smartClass[0].act, 6);
    EXPECT_EQ(top_rated.smartClass[0].crit, 3);
    EXPECT_EQ(top_rated.smartClass[0].num, 5.0);
    EXPECT_FALSE(top_rated.smart_should_limit);
    EXPECT_EQ(top_rated.smart_limit, 25.0);
    EXPECT_EQ(top_rated.smart_limit_type, 3);
    EXPECT_TRUE(top_rated.smart_live_update && top_rated.smart_enable_rules);
    EXPECT_EQ(artwork->name_of(top_rated.pic), "SmartPlaylistIcon");

    const model::MovieDatabase& last_played = *rows()[2];
    EXPECT_EQ(last_played.smartClass.at(0).act, 207);
    EXPECT_EQ(last_played.smartClass.at(0).crit, 7);
    EXPECT_TRUE(last_played.smart_should_limit);
    EXPECT_EQ(last_played.smart_selected_by, 21);
    EXPECT_TRUE(last_played.smart_limit_sort_opposite);
    EXPECT_EQ(last_played.view_type, 2);
    EXPECT_EQ(last_played.thumbnail_sort_type, 20);
    EXPECT_TRUE(last_played.gallery_sort_reversed);
    EXPECT_EQ(column_codes(last_played),
        (std::vector<std::int32_t> { 1, 2, 5, 15, 3, 6, 7, 8, 4, 12, 11, 17, 14, 10, 13 }));
    EXPECT_EQ(rows()[1]->id, 2);
    EXPECT_EQ(rows()[2]->id, 3);
}

TEST_F(NewLibraryRowsTest, PhotoBoothLibraryGetsALocationsFolder)
{
    const std::string photo_booth = home.dir().path() + "/Pictures/Photo Booth Library";
    fs::create_directories(photo_booth);

    store::add_default_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "Top Rated", "Last Played", "Locations", "Photo Booth", "Trash" }));
    const model::MovieDatabase& locations = *rows()[3];
    EXPECT_EQ(locations.type, 3);
    EXPECT_TRUE(locations.expanded);
    EXPECT_FALSE(locations.sharing);
    EXPECT_EQ(artwork->name_of(locations.pic), "FolderIcon");
    const model::MovieDatabase& source = *rows()[4];
    EXPECT_EQ(source.parent, 4);
    EXPECT_TRUE(source.sharing);
    ASSERT_EQ(source.smartClass.size(), 1u);
    EXPECT_EQ(source.smartClass[0].act, 13);
    EXPECT_EQ(source.smartClass[0].dat, fw::FolderItem(photo_booth).AbsolutePath());
    EXPECT_FALSE(source.smartClass[0].alias.is_nil());
    EXPECT_EQ(source.thumbnail_size, 165);
    EXPECT_EQ(source.gallery_sort_type, 2);
    EXPECT_TRUE(source.list_sort_reversed);
}

TEST_F(NewLibraryRowsTest, EveryMediaApplicationGetsItsRowInTheFixedOrder)
{
    for (const char* folder : { "Music/iTunes", "Pictures/iPhoto Library", "Pictures/Photo Booth Library" })
        fs::create_directories(home.dir().path() + "/" + folder);

    store::add_default_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "Top Rated", "Last Played", "Locations", "iTunes", "iPhoto",
        "Photo Booth", "Trash" }));
    EXPECT_FALSE(rows()[4]->sharing);
    EXPECT_EQ(rows()[4]->gallery_sort_type, 200);
    EXPECT_TRUE(rows()[5]->sharing);
    EXPECT_EQ(rows()[5]->list_sort_type, 13);
}

TEST_F(NewLibraryRowsTest, MediaApplicationsAreLookedForInTheUsersMusicAndPicturesFolders)
{
    write_file(home.dir().path() + "/config/user-dirs.dirs",
        "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"/srv/Bilder\"\n");
    fs::create_directories(home.dir().path() + "/Musik/iTunes");
    fs::create_directories(home.dir().path() + "/Pictures/iPhoto Library");

    store::add_default_rows();

    ASSERT_EQ(names(), (std::vector<std::string> { "All Videos", "Top Rated", "Last Played", "Locations", "iTunes", "Trash" }));
    EXPECT_EQ(rows()[4]->smartClass.at(0).dat, fw::FolderItem(home.dir().path() + "/Musik/iTunes").AbsolutePath());
}

TEST_F(NewLibraryRowsTest, LibraryWithRowsOfItsOwnGetsNoDefaultRows)
{
    auto playlist = std::make_shared<model::MovieDatabase>(false);
    playlist->name = "Mine";
    rows().insert(rows().begin() + 1, playlist);

    store::add_default_rows();

    EXPECT_EQ(names(), (std::vector<std::string> { "All Videos", "Mine", "Trash" }));
    EXPECT_FALSE(rows()[0]->sharing);
}

}
}
