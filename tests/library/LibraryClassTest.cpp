#include "library/LibraryClass.h"

#include "support/TestEnvironment.h"

#include "LoadedMovieFormats.h"

#include <gtest/gtest.h>

using namespace movarn;
using library::LibraryClass;

namespace {

class LibraryClassTest : public ::testing::Test {
protected:
    // A new folder at that path inside the temporary folder.
    fw::FolderItem make_folder(const std::string& relative) const
    {
        fw::FolderItem folder(m_dir.path() + "/" + relative);
        EXPECT_TRUE(folder.CreateAsFolder()) << relative;
        return folder;
    }

    test::LoadedMovieFormats m_formats;
    test::TempDir m_dir;
};

}

TEST_F(LibraryClassTest, RecordStartsWithTheReadersDefaults)
{
    const LibraryClass library;
    EXPECT_EQ(library.update, library::watch_mode::evry);
    EXPECT_TRUE(library.check_downloads);
    EXPECT_TRUE(library.ignore_hidden);
    EXPECT_TRUE(library.ignore_private);
    EXPECT_TRUE(library.format_custom);
    EXPECT_EQ(library.formats, "1111111111111111111");
    EXPECT_TRUE(library.format_enabled.empty());
    EXPECT_TRUE(library.removed_files.hashes.empty());
    EXPECT_EQ(library.file_filter, nullptr);
    EXPECT_TRUE(library.location.path.empty());
    EXPECT_TRUE(library.trash_location.path.empty());
    EXPECT_TRUE(library.name.empty());
    EXPECT_EQ(library.type, 0);
    EXPECT_EQ(library.id, 0);
    EXPECT_FALSE(library.default_ || library.modify_originals || library.modify_all || library.ignore_libraries);
    EXPECT_TRUE(library.ignore_locations.empty() && library.ignore_these.empty());
    EXPECT_TRUE(library.check_locations.empty() && library.check_these.empty());
}

TEST_F(LibraryClassTest, NewLibraryTakesEveryKnownFormat)
{
    const LibraryClass library("Ada's Library", library::library_type::keep_in_place, std::nullopt, std::nullopt, 3);
    EXPECT_EQ(library.name, "Ada's Library");
    EXPECT_EQ(library.type, 1);
    EXPECT_EQ(library.id, 3);
    EXPECT_EQ(library.format_enabled, std::vector<bool>(19, true));
    EXPECT_EQ(library.formats, std::string(19, '1'));
    EXPECT_TRUE(library.location.path.empty());
    EXPECT_TRUE(library.trash_location.path.empty());
    EXPECT_FALSE(library.default_);
}

TEST_F(LibraryClassTest, NewLibraryHoldsTheFoldersItsLocationsResolveTo)
{
    const auto media = make_folder("Films");
    const auto trash = make_folder("Films Trash");
    LibraryClass library("Films", 2, model::FileLocation(media), model::FileLocation(trash), 0);
    EXPECT_EQ(library.location.folderItem(false, 0), media);
    EXPECT_EQ(library.trash_location.folderItem(false, 0), trash);
}

TEST_F(LibraryClassTest, LocationThatDoesNotResolveLeavesTheLibrarysEmpty)
{
    fw::FolderItem gone(m_dir.path() + "/Gone");
    const LibraryClass library("Films", 2, model::FileLocation(gone), std::nullopt, 0);
    EXPECT_TRUE(library.location.path.empty());
    EXPECT_TRUE(library.location.alias.is_nil());
}

TEST_F(LibraryClassTest, ContainingFolderIsTheParentOfTheMediaOrTrashFolder)
{
    struct Case { const char* what; bool media_exists; bool trash_exists; bool found; };
    const Case cases[] = {
        { "both present", true, true, true },
        { "media folder gone", false, true, true },
        { "both gone", false, false, false },
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string library_folder = "Library " + std::to_string(++n);
        make_folder(library_folder);
        auto media = make_folder(library_folder + "/All Videos");
        auto trash = make_folder(library_folder + "/Trash");
        LibraryClass library(library_folder, 2, model::FileLocation(media), model::FileLocation(trash), n);
        if (!c.media_exists) {
            ASSERT_TRUE(media.Delete());
        }
        if (!c.trash_exists) {
            ASSERT_TRUE(trash.Delete());
        }
        const auto folder = library.containing_folder();
        ASSERT_EQ(folder.has_value(), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(folder->NativePath(), m_dir.path() + "/" + library_folder) << c.what;
        }
    }
}
