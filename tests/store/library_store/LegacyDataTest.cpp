#include "store/library_store/LegacyData.h"

#include "core/SortedList.h"
#include "store/library_store/NewLibraryRows.h"
#include "store/fakes/LibraryStoreTest.h"

#include <filesystem>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

class LegacyDataTest : public LibraryStoreTest {
protected:
    LegacyDataTest() { store::start_empty_library(); }

    [[nodiscard]] static model::MovieDatabase& library_row() { return *rows().front(); }
    [[nodiscard]] static model::MovieDatabase& trash_row() { return *rows().back(); }

    [[nodiscard]] static std::vector<std::string> values(const core::SortedList& list)
    {
        std::vector<std::string> result;
        for (const auto& item : list.items)
            result.push_back(item->value);
        return result;
    }
};

TEST_F(LegacyDataTest, OldDataFilesAreDeletedButNotWhatAnAliasLeadsTo)
{
    const fw::FolderItem data = home_item("Data");
    fs::create_directories(data.NativePath() + "/Trash Files/inner");
    const std::string target = home.dir().path() + "/target";
    write_file(target, "kept");
    fs::create_symlink(target, data.NativePath() + "/Main Files");

    store::remove_legacy_data_files(data);

    EXPECT_FALSE(fs::exists(fs::symlink_status(data.NativePath() + "/Main Files")));
    EXPECT_FALSE(fs::exists(data.NativePath() + "/Trash Files"));
    EXPECT_EQ(read_file(target), "kept");
}

TEST_F(LegacyDataTest, OldValueTextsBecomeEntriesOfTheHoldersOwnLists)
{
    auto kept = video("kept");
    kept->album_load_value = "Live";
    kept->author_load_value = "";
    kept->genre_load_value = "Jazz";
    auto trashed = video("trashed");
    trashed->author_load_value = "Ann";
    library_row().itemMovs = { kept };
    trash_row().itemMovs = { trashed };

    store::convert_old_value_lists();

    ASSERT_TRUE(kept->album_item);
    EXPECT_EQ(kept->album_item->value, "Live");
    EXPECT_EQ(kept->album_item, library_row().sorted_albums->items.at(0));
    EXPECT_FALSE(kept->author_item);
    EXPECT_EQ(kept->genre_item->value, "Jazz");
    EXPECT_TRUE(kept->album_load_value.empty() && kept->genre_load_value.empty());
    EXPECT_EQ(values(*trash_row().sorted_authors), (std::vector<std::string> { "Ann" }));
    EXPECT_TRUE(library_row().sorted_authors->items.empty());
    EXPECT_EQ(trashed->author_item, trash_row().sorted_authors->items.at(0));
}

TEST_F(LegacyDataTest, ListsReadFromTheFileAreLeftAlone)
{
    auto kept = video("kept");
    kept->album_load_value = "Live";
    kept->old_keyword_system = { true };
    globals().old_keyword_names = { "Fun" };
    library_row().itemMovs = { kept };
    library_row().sorted_authors->read_from_file = true;
    library_row().sorted_keywords->read_from_file = true;

    store::convert_old_value_lists();
    store::convert_old_tags();

    EXPECT_FALSE(kept->album_item);
    EXPECT_EQ(kept->album_load_value, "Live");
    EXPECT_TRUE(kept->keyword_items.empty());
}

TEST_F(LegacyDataTest, OldTagFlagsBecomeTagsInTheOrderOfTheNames)
{
    globals().old_keyword_names = { "Work", "", "Fun", "Late" };
    auto flagged = video("flagged");
    flagged->old_keyword_system = { true, true, true };
    library_row().itemMovs = { flagged };

    store::convert_old_tags();

    ASSERT_EQ(flagged->keyword_items.size(), 2u);
    EXPECT_EQ(flagged->keyword_items[0]->value, "Work");
    EXPECT_EQ(flagged->keyword_items[1]->value, "Fun");
    EXPECT_EQ(values(*library_row().sorted_keywords), (std::vector<std::string> { "Fun", "Work" }));
    EXPECT_EQ(globals().old_keyword_names.size(), 4u);
}

TEST_F(LegacyDataTest, MediaFolderWithTheOldNameIsRenamedWithoutAsking)
{
    auto library = add_library("Old");
    make_current(0);
    fs::create_directories(home_item("Old/Movie Library").NativePath());
    library->location.setFolderItem(home_item("Old/Movie Library"));

    store::rename_legacy_media_folder();

    EXPECT_TRUE(fs::is_directory(home_item("Old/All Videos").NativePath()));
    EXPECT_FALSE(fs::exists(home_item("Old/Movie Library").NativePath()));

    library->location.setFolderItem(home_item("Gone/All Videos"));
    globals().MainFilesFolderItem.reset();
    store::rename_legacy_media_folder();
    EXPECT_TRUE(open_panel->shown.empty());
}

}
}
