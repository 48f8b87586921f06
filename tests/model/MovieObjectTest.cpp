#include "model/MovieObject.h"

#include "core/SortedItem.h"
#include "framework/files/Volume.h"
#include "model/fakes/ModelTest.h"
#include "support/CommaLocale.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using movarn::model::FileLocation;
using movarn::model::MovieObject;

namespace {

using MovieObjectTest = movarn::test::ModelTest;

std::shared_ptr<movarn::core::SortedItem> entry(const std::string& value)
{
    return std::make_shared<movarn::core::SortedItem>(value);
}

TEST_F(MovieObjectTest, NewRecordHasTheDefaults)
{
    const MovieObject movie;
    ASSERT_EQ(movie.list_view_images.size(), 18u);
    for (const auto& cell : movie.list_view_images)
        EXPECT_FALSE(cell);
    EXPECT_EQ(movie.author_load_index, -2);
    EXPECT_EQ(movie.album_load_index, -2);
    EXPECT_EQ(movie.genre_load_index, -2);
    EXPECT_TRUE(movie.sharing_values.empty() && movie.sharing_values_2.empty());
    EXPECT_TRUE(movie.locations.empty() && movie.keyword_items.empty() && movie.put_back_into_playlists.empty());
    EXPECT_TRUE(movie.name.empty() && movie.display_name.empty() && movie.url.empty());
    EXPECT_EQ(movie.hash, 0u);
    EXPECT_EQ(movie.status, 0);
    EXPECT_EQ(movie.rotate, 0);
    EXPECT_FALSE(movie.author_item || movie.pic || movie.previous_import_fs_ref);
}

TEST_F(MovieObjectTest, ChangesOfAnUnsharedVideoAreNotRecorded)
{
    MovieObject movie;
    movie.updated_value(7, 3);
    EXPECT_TRUE(movie.sharing_values.empty());
    EXPECT_FALSE(movie.sharing_values_updated);
    EXPECT_FALSE(movarn::SharingStuff::state().sharing_values_updated);
}

TEST_F(MovieObjectTest, FirstChangeMakesTheFourteenRecordsOfBothArrays)
{
    MovieObject movie;
    movie.sharing = true;
    movie.updated_value(12, std::string_view("some notes"));

    ASSERT_EQ(movie.sharing_values.size(), 14u);
    ASSERT_EQ(movie.sharing_values_2.size(), 14u);
    for (std::int32_t kind = 1; kind <= 14; ++kind) {
        const auto& record = movie.sharing_values[static_cast<std::size_t>(kind - 1)];
        EXPECT_EQ(record.type, kind);
        EXPECT_EQ(record.updated, kind == 12) << kind;
        EXPECT_EQ(movie.sharing_values_2[static_cast<std::size_t>(kind - 1)].type, kind);
        EXPECT_FALSE(movie.sharing_values_2[static_cast<std::size_t>(kind - 1)].updated);
    }
    EXPECT_EQ(movie.sharing_values[11].data, "some notes");
    EXPECT_TRUE(movie.sharing_values_updated);
    EXPECT_TRUE(movarn::SharingStuff::state().sharing_values_updated);
}

TEST_F(MovieObjectTest, NumbersAreRecordedAsText)
{
    struct Case {
        double value;
        std::string text;
    };
    const Case doubles[] = {
        { 1234.5, "1234.5000" },
        { 0.25, ".2500" },
        { 0.0, ".0000" },
        { 3.0, "3.0000" },
        { -0.25, "-.2500" },
        { -12.125, "-12.1250" },
        { 3'000'000'000.75, "3000000000.7500" },
    };
    MovieObject movie;
    movie.sharing = true;
    for (const Case& c : doubles) {
        movie.updated_value(2, c.value);
        EXPECT_EQ(movie.sharing_values[1].data, c.text) << c.value;
    }
    // Peers read the point whatever language the desktop speaks.
    {
        movarn::test::ScopedCommaLocale german;
        ASSERT_TRUE(german.works()) << "no German locale to test with";
        for (const Case& c : doubles) {
            movie.updated_value(2, c.value);
            EXPECT_EQ(movie.sharing_values[1].data, c.text) << c.value << " under a decimal comma";
        }
    }
    movie.updated_value(7, 3);
    EXPECT_EQ(movie.sharing_values[6].data, "3");
    movie.updated_value(7, -40);
    EXPECT_EQ(movie.sharing_values[6].data, "-40");
}

TEST_F(MovieObjectTest, KindOutsideTheTableIsIgnored)
{
    for (const std::int32_t kind : { 0, 15, -1, 1000 }) {
        MovieObject movie;
        movie.sharing = true;
        movie.updated_value(kind, std::string_view("x"));
        EXPECT_TRUE(movie.sharing_values.empty()) << kind;
        EXPECT_FALSE(movie.sharing_values_updated) << kind;
    }
    EXPECT_FALSE(movarn::SharingStuff::state().sharing_values_updated);
}

TEST_F(MovieObjectTest, BackupHandsTheChangesOver)
{
    MovieObject movie;
    movie.sharing_values_updated = true;
    movie.sharing_values_backup();
    EXPECT_TRUE(movie.sharing_values_updated);
    EXPECT_FALSE(movie.sharing_values_updated_2);

    movie.sharing = true;
    movie.updated_value(7, 4);
    movie.sharing_values_backup();
    EXPECT_FALSE(movie.sharing_values_updated);
    EXPECT_TRUE(movie.sharing_values_updated_2);
    EXPECT_FALSE(movie.sharing_values[6].updated);
    EXPECT_TRUE(movie.sharing_values_2[6].updated);
    EXPECT_EQ(movie.sharing_values_2[6].data, "4");

    movie.sharing_values_backup();
    EXPECT_FALSE(movie.sharing_values_updated_2);
    for (const auto& record : movie.sharing_values_2)
        EXPECT_FALSE(record.updated);
    EXPECT_EQ(movie.sharing_values_2[6].data, "4");
}

TEST_F(MovieObjectTest, ClearKeepsTheTexts)
{
    MovieObject movie;
    movie.sharing = true;
    movie.updated_value(9, std::string_view("Author"));
    movie.sharing_values_backup();
    movie.updated_value(10, std::string_view("Album"));
    movie.sharing_values_clear();

    EXPECT_FALSE(movie.sharing_values_updated || movie.sharing_values_updated_2);
    for (std::size_t n = 0; n < 14; ++n)
        EXPECT_FALSE(movie.sharing_values[n].updated || movie.sharing_values_2[n].updated) << n;
    EXPECT_EQ(movie.sharing_values[8].data, "Author");
    EXPECT_EQ(movie.sharing_values_2[8].data, "Author");
    EXPECT_EQ(movie.sharing_values[9].data, "Album");
}

TEST_F(MovieObjectTest, NamesOfTheLinks)
{
    MovieObject movie;
    EXPECT_EQ(movie.author(), "");
    EXPECT_EQ(movie.keywordString(), "");
    movie.author_item = entry("Ann");
    movie.album_item = entry("Live");
    movie.genre_item = entry("Jazz");
    movie.author_load_value = "Received";
    EXPECT_EQ(movie.author(), "Ann");
    EXPECT_EQ(movie.album(), "Live");
    EXPECT_EQ(movie.genre(), "Jazz");

    movie.is_rendezvous = true;
    movie.genre_load_value = "Blues";
    EXPECT_EQ(movie.author(), "Received");
    EXPECT_EQ(movie.genre(), "Blues");
    EXPECT_EQ(movie.album(), "");

    movie.keyword_items = { entry("a"), entry("b") };
    EXPECT_EQ(movie.keyword(0), "a");
    EXPECT_EQ(movie.keyword(1), "b");
    EXPECT_EQ(movie.keyword(-1), "");
    EXPECT_EQ(movie.keyword(2), "");
    EXPECT_EQ(movie.keywordString(), "a, b");

    movie.keyword_items.insert(movie.keyword_items.begin() + 1, nullptr);
    EXPECT_EQ(movie.keyword(1), "");
    EXPECT_EQ(movie.keywordString(), "a, , b");
}

TEST_F(MovieObjectTest, OnlineVideoIsItsFileInTheMediaFolder)
{
    const movarn::test::TempDir dir;
    std::filesystem::create_directory(dir.path() + "/All Videos");
    std::filesystem::create_directory(dir.path() + "/Trash");
    media_folders->main_folder = dir.child("All Videos");
    media_folders->trash_folder = dir.child("Trash");

    MovieObject movie;
    movie.url = "http://example.com/watch";
    movie.name = "clip.webloc";
    movie.locations.emplace_back(dir.path() + "/elsewhere");   // never looked at

    auto item = movie.folderItem(false, true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->NativePath(), dir.path() + "/All Videos/clip.webloc");
    item = movie.folderItem(true, false);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->NativePath(), dir.path() + "/Trash/clip.webloc");

    media_folders->main_folder = dir.child("missing");
    EXPECT_FALSE(movie.folderItem(false, true));
    media_folders->main_folder.reset();
    EXPECT_FALSE(movie.folderItem(false, true));
}

// A video file in a temporary folder on the startup volume, and the
// library's media folder beside it.
class MovieFileTest : public movarn::test::ModelTest {
protected:
    MovieFileTest()
        : m_table(std::vector<fw::VolumeEntry> { { "Computer", "/" } })
        , m_scope(fw::volume_table_in_use, m_table)
    {
        std::filesystem::create_directory(m_dir.path() + "/media");
        std::filesystem::create_directory(m_dir.path() + "/videos");
        movarn::test::write_file(file_path(), "video");
        media_folders->main_folder = m_dir.child("media");
        movie.name = "clip.mov";
        movie.hash = 7;
    }

    std::string file_path() const { return m_dir.path() + "/videos/clip.mov"; }
    // A location that knows only the file's path.
    FileLocation bare_location() const
    {
        FileLocation location;
        location.path = fw::FolderItem(file_path()).AbsolutePath();
        return location;
    }
    // What the media folder's "clip.mov" leads to: the link's target, or
    // "file" for a real file and "" when there is none.
    std::string in_media_folder() const
    {
        const std::filesystem::path entry = m_dir.path() + "/media/clip.mov";
        if (std::filesystem::is_symlink(entry))
            return std::filesystem::read_symlink(entry).string();
        return std::filesystem::exists(entry) ? "file" : "";
    }

    movarn::test::TempDir m_dir;
    fw::FixedVolumeTable m_table;
    fw::ScopedOverride<const fw::VolumeTable> m_scope;
    MovieObject movie;
};

TEST_F(MovieFileTest, FoundThroughTheFirstLocationThatLeadsToIt)
{
    FileLocation elsewhere;
    elsewhere.path = "Computer:nowhere:clip.mov";
    movie.locations = { elsewhere, FileLocation(fw::FolderItem(file_path())) };

    const auto item = movie.folderItem(false, false);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->NativePath(), file_path());
    EXPECT_FALSE(movie.location_updated);

    std::filesystem::remove(file_path());
    EXPECT_FALSE(movie.folderItem(false, true));
    EXPECT_FALSE(movie.location_updated);
    EXPECT_EQ(in_media_folder(), "") << "no alias made for a file that is gone";
}

TEST_F(MovieFileTest, SearchFindsTheFileAndRenewsAStaleAlias)
{
    std::filesystem::create_symlink(m_dir.path() + "/gone.mov", m_dir.path() + "/media/clip.mov");
    movie.locations = { bare_location() };

    EXPECT_FALSE(movie.folderItem(false, false));
    EXPECT_EQ(in_media_folder(), m_dir.path() + "/gone.mov") << "no search, no new alias";

    const auto item = movie.folderItem(false, true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->NativePath(), file_path());
    EXPECT_TRUE(movie.location_updated);
    EXPECT_FALSE(movie.locations[0].alias.is_nil());
    EXPECT_EQ(in_media_folder(), file_path());
}

TEST_F(MovieFileTest, SearchLeavesARealFileInTheMediaFolderAlone)
{
    movarn::test::write_file(m_dir.path() + "/media/clip.mov", "a copy");
    movie.locations = { bare_location() };
    ASSERT_TRUE(movie.folderItem(false, true));
    EXPECT_EQ(in_media_folder(), "file");

    std::filesystem::remove(m_dir.path() + "/media/clip.mov");
    movie.locations = { bare_location() };
    ASSERT_TRUE(movie.folderItem(false, true));
    EXPECT_EQ(in_media_folder(), file_path());
}

}
