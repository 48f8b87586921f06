#include "ImportBatchTest.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using movarn::test::ImportBatchTest;

using namespace movarn;

namespace {

class FolderWalk : public ImportBatchTest {
protected:
    // Queues the folders as one request and lets the workers run until
    // the walk has ended; the timer does not tick meanwhile.
    void walk(const std::vector<fw::FolderItem>& folders)
    {
        manager->import_items(folders, 1);
        ASSERT_TRUE(manager->running());
        manager->SetEnabled(false);
        manager->run();
        run_until([this] { return !manager->folder_processor->processing; });
    }

    void run_until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            test::let_time_pass(clock, 5);
        ASSERT_TRUE(done());
    }

    // The files that reached the pending list, as paths below "walk".
    [[nodiscard]] std::vector<std::string> pending_files() const
    {
        std::vector<std::string> files;
        const std::string base = item("Data", "walk").NativePath() + "/";
        for (const auto& node : manager->pending)
            files.push_back(node.slot.path.substr(base.size()));
        return files;
    }
};

TEST_F(FolderWalk, SubfoldersAreWalkedWhereTheyStand)
{
    video("walk/a.mov", 30'000, 'a');
    video("walk/b/x.mov", 30'000, 'x');
    video("walk/b/deeper/y.mov", 30'000, 'y');
    video("walk/c.mov", 30'000, 'c');
    make_folder("Data", "walk/empty");
    walk({ item("Data", "walk") });
    EXPECT_EQ(pending_files(), (std::vector<std::string> { "a.mov", "b/deeper/y.mov", "b/x.mov", "c.mov" }));
    EXPECT_EQ(manager->folder_processor->open_levels(), 0u);
}

TEST_F(FolderWalk, ATreeOfManySmallFoldersIsWalkedInOrderWhateverIsReadAhead)
{
    // More folders side by side than one read takes, at two depths.
    std::vector<std::string> expected;
    const auto add = [&](const std::string& path) {
        video("walk/" + path, 30'000 + expected.size());
        expected.push_back(path);
    };
    for (int top = 0; top < 3; ++top) {
        const std::string folder = "t" + std::to_string(top);
        for (int sub = 10; sub < 90; ++sub)
            add(folder + "/s" + std::to_string(sub) + "/clip.mov");
        add(folder + "/z.mov");
    }
    add("z.mov");
    walk({ item("Data", "walk") });
    EXPECT_EQ(pending_files(), expected);
    EXPECT_EQ(manager->folder_processor->open_levels(), 0u);
}

TEST_F(FolderWalk, HiddenFilesLinksAndOtherFileSystemsStayOut)
{
    video("walk/shown.mov", 30'000, 's');
    video("walk/.hidden.mov", 30'000, 'h');
    video("walk/.cache/inside.mov", 30'000, 'i');
    video("walk/disk/on another volume.mov", 30'000, 'd');
    video("elsewhere/linked.mov", 30'000, 'l');
    std::filesystem::create_directory_symlink(item("Data", "elsewhere").NativePath(), item("Data", "walk/link").NativePath());
    std::filesystem::create_symlink(item("Data", "elsewhere/linked.mov").NativePath(), item("Data", "walk/alias.mov").NativePath());
    auto entries = volumes.volumes();
    entries.push_back({ "Inner", item("Data", "walk/disk").NativePath() });
    volumes.set_volumes(entries);
    walk({ item("Data", "walk") });
    EXPECT_EQ(pending_files(), (std::vector<std::string> { "shown.mov" }))
        << "no dot file, nothing of a hidden folder, no link followed, no other volume entered";
}

TEST_F(FolderWalk, AVolumeQueuedItselfIsWalked)
{
    video("walk/disk/on the disk.mov");
    auto entries = volumes.volumes();
    entries.push_back({ "Inner", item("Data", "walk/disk").NativePath() });
    volumes.set_volumes(entries);
    walk({ item("Data", "walk/disk") });
    EXPECT_EQ(pending_files(), (std::vector<std::string> { "disk/on the disk.mov" }));
}

TEST_F(FolderWalk, ACancelDeepInAWalkLeavesNothingOpen)
{
    std::string deep = "walk";
    for (int level = 0; level < 20; ++level)
        deep += "/d" + std::to_string(level);
    video(deep + "/bottom.mov", 30'000, 'b');
    video("walk/z after.mov", 30'000, 'z');
    video("second/more.mov", 30'000, 'm');
    manager->import_items({ item("Data", "walk"), item("Data", "second") }, 1);
    manager->SetEnabled(false);
    ASSERT_TRUE(manager->read_mutex->try_wait());   // the intake of the first file waits for it
    manager->run();
    run_until([this] { return manager->folder_processor->open_levels() == 21; });
    manager->cancel();
    (void)manager->read_mutex->post();
    run_until([this] { return !manager->folder_processor->processing; });
    EXPECT_EQ(manager->folder_processor->open_levels(), 0u) << "every level closed";
    EXPECT_TRUE(manager->folder_processor->queue.empty()) << "every queued folder let go";
    EXPECT_TRUE(manager->pending.empty()) << "nothing handed on after the cancel";
    EXPECT_TRUE(manager->read_mutex->try_wait()) << "the lock is free";
    (void)manager->read_mutex->post();
}

}
