#include "framework/runtime/MappedFile.h"
#include "framework/runtime/NamedSemaphore.h"
#include "framework/runtime/Shell.h"

#include "runtime/SharedCounter.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using movarn::test::SharedCounter;

TEST(MappedFile, WritesReachTheFileAndSyncChecksItsRange)
{
    movarn::test::TempDir dir;
    const std::string path = dir.path() + "/job";
    movarn::test::write_file(path, std::string(4006, ' '));
    auto mapped = fw::MappedFile::open(fw::FolderItem(path));
    ASSERT_TRUE(mapped) << mapped.error().message;
    EXPECT_EQ(mapped.value().size(), 4006u);

    std::memcpy(mapped.value().bytes().data() + 3906, "slot 39", 7);
    EXPECT_TRUE(mapped.value().sync(3906, 100));
    EXPECT_FALSE(mapped.value().sync(3906, 101));
    EXPECT_EQ(movarn::test::read_file(path).substr(3906, 8), "slot 39 ");

    mapped.value().close();
    mapped.value().close();
    EXPECT_FALSE(mapped.value().is_open());
    EXPECT_FALSE(mapped.value().sync(0, 1));
}

TEST(MappedFile, MissingAndEmptyFilesAreNotMapped)
{
    movarn::test::TempDir dir;
    EXPECT_FALSE(fw::MappedFile::open(dir.child("missing")));
    movarn::test::write_file(dir.path() + "/empty", "");
    EXPECT_FALSE(fw::MappedFile::open(dir.child("empty")));
}

TEST(NamedSemaphore, NamesAreOneComponentAndBelongToTheUser)
{
    const std::string name = fw::NamedSemaphore::name_for_user("movarn_read");
    EXPECT_EQ(name, "/movarn_read." + std::to_string(::getuid()));
    EXPECT_FALSE(fw::NamedSemaphore::open("/var/tmp/movarn_read", 1));
    EXPECT_FALSE(fw::NamedSemaphore::open("no_slash", 1));

    // Other users can neither take nor release it.
    const std::string own = fw::NamedSemaphore::name_for_user("movarn_test_mode_" + std::to_string(::getpid()));
    auto semaphore = fw::NamedSemaphore::open(own, 1);
    ASSERT_TRUE(semaphore) << semaphore.error().message;
    struct stat info {};
    ASSERT_EQ(::stat(("/dev/shm/sem." + own.substr(1)).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(fw::NamedSemaphore::unlink(own));
}

TEST(NamedSemaphore, TryWaitNeverBlocks)
{
    const std::string name = fw::NamedSemaphore::name_for_user("movarn_test_trywait_" + std::to_string(::getpid()));
    ASSERT_TRUE(fw::NamedSemaphore::unlink(name));
    auto semaphore = fw::NamedSemaphore::open(name, 1);
    ASSERT_TRUE(semaphore) << semaphore.error().message;
    EXPECT_TRUE(semaphore.value().try_wait());
    EXPECT_FALSE(semaphore.value().try_wait());
    EXPECT_TRUE(semaphore.value().post());
    EXPECT_TRUE(semaphore.value().try_wait());
    semaphore.value().close();
    EXPECT_FALSE(semaphore.value().try_wait());
    EXPECT_TRUE(fw::NamedSemaphore::unlink(name));
    EXPECT_TRUE(fw::NamedSemaphore::unlink(name));
}

TEST(NamedSemaphore, OpenExistingFindsOnlyASemaphoreThatIsThere)
{
    const std::string name = fw::NamedSemaphore::name_for_user("movarn_test_existing_" + std::to_string(::getpid()));
    ASSERT_TRUE(fw::NamedSemaphore::unlink(name));
    const auto missing = fw::NamedSemaphore::open_existing(name);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, ENOENT);
    EXPECT_FALSE(fw::NamedSemaphore::open_existing("no_slash"));

    auto made = fw::NamedSemaphore::open(name, 1);
    auto found = fw::NamedSemaphore::open_existing(name);
    ASSERT_TRUE(made && found);
    EXPECT_TRUE(found.value().try_wait());
    EXPECT_FALSE(made.value().try_wait()) << "both name the same semaphore";
    EXPECT_TRUE(fw::NamedSemaphore::unlink(name));
}

TEST(SharedMemory, TwoProcessesShareAMappedFileAndExcludeEachOther)
{
    constexpr int rounds = 300;
    movarn::test::TempDir dir;
    const std::string path = dir.path() + "/counter";
    movarn::test::write_file(path, std::string(sizeof(SharedCounter), '\0'));
    const std::string name = fw::NamedSemaphore::name_for_user("movarn_test_counter_" + std::to_string(::getpid()));
    ASSERT_TRUE(fw::NamedSemaphore::unlink(name));
    auto mapped = fw::MappedFile::open(fw::FolderItem(path));
    auto semaphore = fw::NamedSemaphore::open(name, 1);
    ASSERT_TRUE(mapped && semaphore);

    fw::Shell peer;
    peer.SetMode(1);
    peer.Execute(MOVARN_SHARED_MEMORY_PEER, { path, name, std::to_string(rounds) });
    // Both sides run their rounds at the same time.
    const auto* shared = reinterpret_cast<const volatile SharedCounter*>(mapped.value().bytes().data());
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (shared->peer_started == 0 && std::chrono::steady_clock::now() < give_up)
        sched_yield();
    ASSERT_EQ(shared->peer_started, 1);
    const int collisions = movarn::test::add_under_lock(mapped.value(), semaphore.value(), rounds);
    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !peer.IsRunning(); }));

    EXPECT_EQ(peer.ErrorCode(), 0) << peer.Result();
    EXPECT_EQ(collisions, 0);
    EXPECT_EQ(shared->counter, 2 * rounds);
    EXPECT_TRUE(fw::NamedSemaphore::unlink(name));
}

}
