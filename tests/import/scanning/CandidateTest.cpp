#include "ImportBatchTest.h"
#include "core/StringBinaryStream.h"
#include "framework/text/Text.h"
#include "import/scanning/Candidate.h"
#include "import/scanning/ImportRequests.h"
#include "model/ModelState.h"
#include "model/MovieDatabase.h"
#include "model/MovieObject.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using movarn::test::ImportBatchTest;

using namespace movarn;

namespace {

class Candidate : public ImportBatchTest {
protected:
    // Hands a found file to the intake, as a worker does; answers whether
    // it reached the pending list.
    bool intake(const std::string& name, std::uint64_t size, std::uint64_t hash, std::int32_t depth = 2)
    {
        const std::size_t before = manager->pending.size();
        import::FoundFile file;
        file.fs_ref = fw::FileReference { item("Data", "in/" + name).NativePath(), 1, hash };
        file.name = name;
        file.size = size;
        file.file_hash = hash;
        import::handle_FSRef(*manager, file, {}, nullptr, depth, false, nullptr);
        return manager->pending.size() > before;
    }

    void library_row_with(const std::vector<std::string>& names)
    {
        auto row = std::make_shared<model::MovieDatabase>(false);
        for (const std::string& name : names) {
            auto video = std::make_shared<model::MovieObject>();
            video->name = name;
            row->itemMovs.push_back(video);
        }
        Variables::state().MovieData = { row, std::make_shared<model::MovieDatabase>(false) };
    }
};

TEST_F(Candidate, ARequestTellsHowTheBatchCountsItsVideos)
{
    const fw::FolderItem one = video("req/one.mov");
    const fw::FolderItem two = video("req/two.mov");
    const fw::FolderItem folder = item("Data", "req");
    const struct {
        std::vector<fw::FolderItem> items;
        bool running;
        std::int32_t before;
        std::int32_t after;
    } cases[] = {
        { { one }, false, 0, 1 },
        { { folder }, false, 0, 2 },
        { { one, two }, false, 0, 2 },
        { { one }, true, 0, 2 },
        { { one }, false, 3, 3 },
    };
    for (const auto& c : cases) {
        std::int32_t importing_as = c.before;
        EXPECT_TRUE(import::queue_request(c.items, {}, c.running, importing_as, *manager->folder_processor, *manager->file_processor));
        EXPECT_EQ(importing_as, c.after) << c.items.size() << " items, running " << c.running;
    }
    EXPECT_EQ(manager->folder_processor->queue.size(), 1u) << "folders go to the walk";
    EXPECT_EQ(manager->file_processor->queue.size(), 5u) << "files to the file worker";
    std::int32_t importing_as = 0;
    EXPECT_FALSE(import::queue_request({}, {}, false, importing_as, *manager->folder_processor, *manager->file_processor));
    EXPECT_FALSE(import::queue_request({ item("Data", "req/missing.mov") }, {}, false, importing_as,
        *manager->folder_processor, *manager->file_processor));
}

TEST_F(Candidate, DepthsCountTheFoldersBetweenTheVolumeAndTheItem)
{
    make_folder("Data", "Users/me");
    const struct {
        fw::FolderItem item;
        std::int32_t depth;
    } cases[] = {
        { item("Data", ""), 0 },
        { item("Data", "Users/me"), 2 },
        { video("Users/me/clip.mov"), 2 },
        { video("clip.mov"), 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(import::hierarchy_depth(c.item), c.depth) << c.item.NativePath();
    std::int32_t importing_as = 0;
    ASSERT_TRUE(import::queue_request({}, { { fw::FileReference::of(video("exact.mov")), -1 } }, false, importing_as,
        *manager->folder_processor, *manager->file_processor));
    EXPECT_EQ(manager->file_processor->queue.back().depth, 65535);
}

TEST_F(Candidate, ARequestOfAnotherSourceDoesNotJoinARunningBatch)
{
    manager->import_item(video("a.mov"), 1);
    ASSERT_TRUE(manager->running());
    ASSERT_EQ(manager->file_processor->queue.size(), 1u);
    manager->import_item(video("b.mov"), 0);
    EXPECT_EQ(manager->file_processor->queue.size(), 1u) << "dropped";
    manager->import_item(video("c.mov"), 1);
    EXPECT_EQ(manager->file_processor->queue.size(), 2u) << "joins the batch";
    EXPECT_EQ(manager->importing_as, 2);
}

TEST_F(Candidate, TheIntakeTakesVideosOfAnAcceptedKind)
{
    const struct {
        const char* name;
        std::uint64_t size;
        std::int32_t source;
        bool owner;
        bool taken;
    } cases[] = {
        { "small.mov", 24'575, 1, false, false },
        { "enough.mov", 24'576, 1, false, true },
        { "small.mov", 24'575, 4, false, true },
        { "LOUD.MOV", 30'000, 1, false, true },
        { "clip.mpeg4", 30'000, 1, false, true },
        { "movie.mp4.tmp", 30'000, 1, false, false },
        { "clip.x", 30'000, 1, false, false },
        { "clip.", 30'000, 1, false, false },
        { "noextension", 30'000, 1, false, false },
        { "notes.txt", 30'000, 4, true, true },
        { "notes.txt", 30'000, 4, false, false },
        { "clip.abcdef", 30'000, 4, true, true },
        { "clip.abcdef", 30'000, 1, false, false },
    };
    std::uint64_t hash = 1;
    for (const auto& c : cases) {
        if (manager->running()) {
            workers_done();
            manager->cancel();
            tick();
            tick();
        }
        ASSERT_FALSE(manager->running());
        start_batch(c.source);
        manager->importing_copy_is_owner = c.owner;
        EXPECT_EQ(intake(c.name, c.size, ++hash), c.taken) << c.name << " " << c.size << " bytes, source " << c.source;
        EXPECT_TRUE(manager->read_mutex->try_wait()) << "the lock is given back";
        (void)manager->read_mutex->post();
    }
}

TEST_F(Candidate, ExtensionsAreFoundAmongTheLastCharacters)
{
    const struct {
        const char* name;
        std::size_t search;
        const char* extension;
    } cases[] = {
        { "clip.mov", 6, "mov" }, { "clip.webm", 6, "webm" }, { "clip.m2ts", 6, "m2ts" }, { "clip.mpeg4", 6, "mpeg4" },
        { "clip.abcdef", 6, "" }, { "clip.abcdef", 7, "abcdef" }, { "clip.x", 6, "" }, { "clip", 6, "" },
        { "clip.mp4.part", 6, "part" }, { "clip.ÉTÉ", 6, "ÉTÉ" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(import::name_extension(c.name, c.search), c.extension) << c.name;
}

TEST_F(Candidate, ACanceledBatchTakesNothing)
{
    start_batch(1);
    manager->canceling = true;
    EXPECT_FALSE(intake("clip.mov", 30'000, 7));
    EXPECT_TRUE(manager->read_mutex->try_wait());
    (void)manager->read_mutex->post();
}

TEST_F(Candidate, AnExactRequestSkipsTheFilter)
{
    start_batch(3);
    use_filter(1, { "1/1 trailer" });   // only names holding "trailer"
    manager->filter.prepare_file_filter(manager->folder_processor->walk_filter);
    ASSERT_TRUE(intake("a trailer.mov", 30'000, 10));
    EXPECT_FALSE(intake("holiday.mov", 30'000, 11));
    EXPECT_TRUE(intake("holiday2.mov", 30'000, 12, 65'535));
}

TEST_F(Candidate, OneFingerprintIsQueuedOnceAndRecordedEachTime)
{
    start_batch(1);
    EXPECT_TRUE(intake("first.mov", 30'000, 42));
    EXPECT_FALSE(intake("second.mov", 30'000, 42));
    EXPECT_EQ(manager->num_files, 1);
    ASSERT_TRUE(manager->duplicates_file);
    manager->duplicates_file->close();
    core::StringBinaryStream list(fw::FolderItem(data_folder() + "/Movarn Duplicates"), core::StringBinaryStream::Read);
    ASSERT_TRUE(list.stream);
    for (const char* name : { "first.mov", "second.mov" }) {
        EXPECT_EQ(list.stream->ReadUInt64(), 42u);
        EXPECT_EQ(list.readString(), "Data:in:" + std::string(name));
        (void)list.readMemoryBlock();
    }
    EXPECT_TRUE(list.stream->EndOfFile());
}

TEST_F(Candidate, AnEarlierDuplicatesListMakesWay)
{
    std::ofstream(data_folder() + "/Movarn Duplicates") << "earlier";
    start_batch(1);
    EXPECT_TRUE(intake("clip.mov", 30'000, 5));
    EXPECT_TRUE(std::filesystem::exists(data_folder() + "/Movarn Duplicates (old)"));
    ASSERT_TRUE(manager->duplicates_file);
    manager->duplicates_file->close();
    EXPECT_GT(std::filesystem::file_size(data_folder() + "/Movarn Duplicates"), 8u);
}

TEST_F(Candidate, ATakenNameIsMadeFree)
{
    library_row_with({ "clip.mov" });
    start_batch(1);
    ASSERT_TRUE(intake("clip.mov", 30'000, 5));
    const auto& slot = manager->pending.back().slot;
    EXPECT_EQ(slot.free_name, "clip 2.mov");
    EXPECT_EQ(slot.name_number, 2);
    EXPECT_EQ(slot.name_cut, 0);
    EXPECT_EQ(slot.type_and_extension, 1 * 16 + 3) << "QuickTime, three characters of extension";
    ASSERT_TRUE(intake("other.mov", 30'000, 6));
    EXPECT_EQ(manager->pending.back().slot.free_name, "other.mov");
    EXPECT_EQ(manager->pending.back().slot.name_number, 0);
}

TEST_F(Candidate, ALongNameIsCutToTheSystemsLimit)
{
    start_batch(1);
    std::string name;
    for (int i = 0; i < 126; ++i)
        name += "é";   // 252 bytes, 126 characters
    name += ".mov";
    ASSERT_TRUE(intake(name, 30'000, 5));
    const std::string& free = manager->pending.back().slot.free_name;
    EXPECT_LE(free.size(), 255u);
    EXPECT_TRUE(fw::text::is_valid_utf8(free)) << "cut at a character boundary";
    EXPECT_TRUE(free.ends_with(".mov"));
}

// Free names are unique as files on disk, in bytes: long multibyte names
// held by the library or queued earlier in the batch never give a second
// file the same name.
TEST_F(Candidate, LongMultibyteNamesStayUniqueOnDisk)
{
    std::string han;
    for (int i = 0; i < 83; ++i)
        han += "\u4E2D";   // 249 bytes, 83 characters
    const std::string held = han + "ab.mov";   // 255 bytes
    const std::string longer = han + "abcdef.mov";   // 259 bytes, cut to the held name
    // Held by the library; found again; found twice in one batch; cut to a
    // held name; cut alike twice.
    library_row_with({ held });
    start_batch(1);
    std::vector<std::string> names { held };
    std::uint64_t hash = 100;
    for (const std::string& name : { held, held, longer, longer }) {
        ASSERT_TRUE(intake(name, 30'000, ++hash));
        const std::string& free = manager->pending.back().slot.free_name;
        EXPECT_LE(free.size(), 255u);
        EXPECT_TRUE(fw::text::is_valid_utf8(free));
        EXPECT_TRUE(free.ends_with(".mov"));
        for (const std::string& taken : names)
            EXPECT_NE(fw::text::compare_with_options(free, taken, fw::text::CompareCaseInsensitive), 0) << free;
        names.push_back(free);
    }
}

TEST_F(Candidate, TheSecondHelperIsServedFromTheThirdFile)
{
    start_batch(1);
    const std::vector<std::pair<int, std::int32_t>> after { { 1, 0 }, { 2, 0 }, { 3, 1 }, { 6, 1 }, { 100, 1 } };
    std::uint64_t hash = 100;
    int queued = 0;
    for (const auto& [files, expected] : after) {
        while (queued < files) {
            ASSERT_TRUE(intake("f" + std::to_string(queued) + ".mov", 30'000, ++hash));
            ++queued;
        }
        EXPECT_EQ(manager->max_updaters, expected) << files << " files";
    }
}

TEST_F(Candidate, AFileThatCannotBeReadIsSkipped)
{
    const fw::FolderItem gone = video("gone.mov");
    const fw::FolderItem kept = video("kept.mov");
    manager->import_items({ gone, kept }, 1);
    ASSERT_TRUE(manager->running());
    manager->SetEnabled(false);
    std::filesystem::remove(gone.NativePath());
    manager->run();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (manager->file_processor->processing && std::chrono::steady_clock::now() < deadline)
        test::let_time_pass(clock, 10);
    ASSERT_FALSE(manager->file_processor->processing);
    ASSERT_EQ(manager->pending.size(), 1u);
    EXPECT_EQ(manager->pending.front().slot.path, kept.NativePath());
}

}
