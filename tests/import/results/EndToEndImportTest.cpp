// Real import helpers on the generated videos, driven through the exchange
// files as the coordinator drives them, then one import run: the library
// read back from its file holds what the helpers found.
#include "ImportDriver.h"
#include "TestVideos.h"
#include "core/Core_Carbon.h"
#include "core/HierarchyStream.h"
#include "import/exchange/JobFileLayout.h"
#include "import/results/FileProblems.h"
#include "import/results/ImportRun.h"
#include "import/results/ResultsTest.h"
#include "library/FileNames.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "store/library_store/LibraryDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace movarn::test {
namespace {

namespace fs = std::filesystem;

const char* const kQueued[] = { "tagged.mp4", "anamorphic.mkv", "rotated.mov", "clip.avi", "song.mp3", "cut.mp4",
    "text.mp4" };

class EndToEndImportTest : public ResultsTest {
protected:
    // Copies the generated files into the home folder, imports them with
    // real helpers into a library of the type, reports the files that
    // failed as the coordinator does, and records the byte-identical copy
    // in the duplicates list as its scan does; then runs the import.
    // Answers the folder below which the helpers kept the library's files.
    std::string import_generated(std::int32_t type)
    {
        const TempDir& helper_root = *helper_roots.emplace_back(std::make_unique<TempDir>());
        library_record->type = type;
        const fw::FolderItem folder = home_item("Generated");
        fs::create_directories(folder.NativePath());
        for (const char* name : kQueued)
            fs::copy_file(test_video(name), folder.NativePath() + "/" + name, fs::copy_options::overwrite_existing);
        fs::copy_file(test_video("tagged copy.mp4"), folder.NativePath() + "/tagged copy.mp4",
            fs::copy_options::overwrite_existing);

        tools::ImportDriver driver(helper_root.path(), helper_options(type));
        for (const char* name : kQueued)
            driver.queue(folder.NativePath() + "/" + name, name, Variables::GetFileType(std::string_view(name)));
        driver.no_more_files();
        driver.start();
        EXPECT_TRUE(run_import(driver)) << driver.helper_output();

        import::start_batch_problems();
        for (const auto& [file, status] : driver.ends())
            if (status < 0)
                import::handle_file_error(
                    fw::FileReference::of(fw::FolderItem(folder.NativePath() + "/" + kQueued[file])), status, 0);
        import::close_unsupported_file();
        for (const auto& entry : fs::directory_iterator(driver.data_folder()))
            if (entry.path().filename().string().rfind("Movarn Update ", 0) == 0)
                fs::copy_file(entry.path(), data + "/" + entry.path().filename().string());
        const fw::FolderItem copy(folder.NativePath() + "/tagged copy.mp4");
        core::HierarchyStream duplicates(fw::FolderItem(data_file("Movarn Duplicates")), 0);
        duplicates.stream->WriteUInt64(
            Core_Carbon::FSRef_file_hash(fw::FileReference::of(copy), static_cast<std::uint64_t>(copy.Length())));
        model::FileLocation(copy).save(duplicates);
        duplicates.close();

        import::process_update_files(true);
        return helper_root.path();
    }

    // The library as its file holds it, by file name.
    static std::map<std::string, std::shared_ptr<model::MovieObject>> read_back()
    {
        Variables::LoadDatabase();
        std::map<std::string, std::shared_ptr<model::MovieObject>> videos;
        for (const auto& movie : rows().front()->itemMovs)
            videos[movie->name] = movie;
        return videos;
    }

    std::vector<std::unique_ptr<TempDir>> helper_roots;
};

TEST_F(EndToEndImportTest, GeneratedFolderBecomesTheLibrarysVideos)
{
    (void)import_generated(1);
    const std::int32_t recent_row = globals().ImportsFolder->index() + 1;
    EXPECT_EQ(sidebar->current, recent_row);
    EXPECT_TRUE(batch_files().empty());

    auto videos = read_back();
    ASSERT_EQ(videos.size(), std::size(kQueued)) << "one video per file";

    const model::MovieObject& tagged = *videos.at("tagged.mp4");
    EXPECT_EQ(tagged.display_name, "3. Intro");
    EXPECT_EQ(tagged.author(), "Ann Author");
    EXPECT_EQ(tagged.album(), "First Album");
    EXPECT_EQ(tagged.genre(), "Drama");
    EXPECT_EQ(tagged.notes, "Some notes");
    ASSERT_EQ(tagged.keyword_items.size(), 2u);
    EXPECT_EQ(tagged.keyword_items[0]->value, "alpha");
    EXPECT_EQ(tagged.keyword_items[1]->value, "beta");
    EXPECT_NEAR(tagged.time, 2.0, 0.1);
    EXPECT_EQ(tagged.width, 320);
    EXPECT_EQ(tagged.height, 180);
    EXPECT_EQ(tagged.type, Variables::GetFileType(std::string_view("tagged.mp4")));
    EXPECT_DOUBLE_EQ(tagged.size,
        static_cast<double>(fs::file_size(home_item("Generated/tagged.mp4").NativePath())) / 1024.0 / 1024.0);
    EXPECT_GT(tagged.date, 0.0);
    EXPECT_GT(tagged.date_added, 0.0);
    EXPECT_NE(tagged.hash, 0u);
    EXPECT_FALSE(tagged.unsupported);
    // The byte-identical copy is a second location of the same video.
    ASSERT_EQ(tagged.locations.size(), 2u);
    EXPECT_EQ(tagged.locations[1].path, home_item("Generated/tagged copy.mp4").AbsolutePath());

    EXPECT_EQ(videos.at("anamorphic.mkv")->width, 320);
    EXPECT_EQ(videos.at("rotated.mov")->width, 180);
    EXPECT_EQ(videos.at("rotated.mov")->height, 320);
    EXPECT_EQ(videos.at("song.mp3")->width, 0);
    EXPECT_EQ(videos.at("song.mp3")->display_name, "Song");
    for (const char* failed : { "cut.mp4", "text.mp4" }) {
        const model::MovieObject& movie = *videos.at(failed);
        EXPECT_TRUE(movie.unsupported) << failed;
        EXPECT_EQ(movie.notes, "This file could not be opened as a video.") << failed;
        ASSERT_EQ(movie.locations.size(), 1u) << failed;
        EXPECT_EQ(movie.locations[0].path, home_item(std::string("Generated/") + failed).AbsolutePath());
    }

    // The same folder again adds nothing.
    (void)import_generated(1);
    EXPECT_EQ(read_back().size(), std::size(kQueued));
}

// Copying and moving libraries: the videos are the copies inside the
// library's folder.
TEST_F(EndToEndImportTest, CopyingAndMovingLibrariesHoldTheirOwnFiles)
{
    for (const std::int32_t type : { 2, 3 }) {
        SCOPED_TRACE(type);
        rows().front()->itemMovs.clear();
        rows().front()->itemNums.clear();
        const std::string root = import_generated(type);
        auto videos = read_back();
        ASSERT_EQ(videos.size(), std::size(kQueued));
        const std::string library_path = fw::FolderItem(root + "/Library/All Videos").AbsolutePath();
        EXPECT_EQ(videos.at("clip.avi")->locations.at(0).path.rfind(library_path, 0), 0u)
            << videos.at("clip.avi")->locations.at(0).path;
        EXPECT_TRUE(videos.at("text.mp4")->unsupported);
    }
}

}
}

namespace movarn::test {
namespace {

// A name whose bytes are not UTF-8 (Latin-1 here) is kept with U+FFFD in
// the video's name and path; the alias holds the real bytes, so the video
// is found and its file opens after the library is read again.
TEST_F(EndToEndImportTest, ANameThatIsNotUtf8IsFoundAfterARestart)
{
    const std::string name = "clip \xE9t\xE9.avi";
    const TempDir helper_root;
    const fw::FolderItem folder = home_item("Latin");
    fs::create_directories(folder.NativePath());
    const std::string path = folder.NativePath() + "/" + name;
    fs::copy_file(test_video("clip.avi"), path);
    tools::ImportDriver driver(helper_root.path(), helper_options(1));
    driver.queue(path, "clip \xEF\xBF\xBDt\xEF\xBF\xBD.avi", Variables::GetFileType(std::string_view("clip.avi")));
    driver.no_more_files();
    driver.start();
    ASSERT_TRUE(run_import(driver)) << driver.helper_output();
    ASSERT_EQ(driver.ends().at(0), import::slot_status::kImported) << driver.helper_output();
    for (const auto& entry : fs::directory_iterator(driver.data_folder()))
        if (entry.path().filename().string().rfind("Movarn Update ", 0) == 0)
            fs::copy_file(entry.path(), data + "/" + entry.path().filename().string());
    import::process_update_files(true);

    const auto videos = read_back();
    ASSERT_EQ(videos.size(), 1u);
    const std::shared_ptr<model::MovieObject>& video = videos.begin()->second;
    const std::optional<fw::FolderItem> file = video->folderItem(false, false);
    ASSERT_TRUE(file) << "found, not missing";
    EXPECT_EQ(file->NativePath(), path) << "the real bytes";
    EXPECT_EQ(fs::file_size(file->NativePath()), fs::file_size(test_video("clip.avi")));
}

}
}
