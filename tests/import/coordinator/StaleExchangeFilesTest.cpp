#include "framework/runtime/NamedSemaphore.h"
#include "import/coordinator/StaleExchangeFiles.h"
#include "import/exchange/JobSemaphores.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

namespace {

using namespace movarn;

// A process id that no process has now.
std::int32_t unused_pid()
{
    for (std::int32_t pid = 4'000'000; pid > 300'000; pid -= 7'919) {
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return pid;
    }
    return -1;
}

TEST(StaleExchangeFiles, TheOwnerOfASemaphoreIsReadFromItsName)
{
    const auto names = import::job_semaphore_names(4'321);
    const auto uid = std::to_string(::getuid());
    const struct {
        std::string file;
        int pid;
    } cases[] = {
        { "sem." + names.read.substr(1), 4'321 },
        { "sem." + names.write.substr(1), 4'321 },
        { "sem.movarn_read_.", -1 },
        { "sem.movarn_read_12x." + uid, -1 },
        { "sem.movarn_read_99." + uid + "1", -1 },
        { "sem.other_77." + uid, -1 },
        { names.read.substr(1), -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(import::semaphore_owner_pid(c.file), c.pid) << c.file;
}

TEST(StaleExchangeFiles, SemaphoresOfAProgramThatIsGoneAreRemoved)
{
    const std::int32_t gone = unused_pid();
    ASSERT_GT(gone, 0);
    const auto stale = import::job_semaphore_names(gone);
    const auto ours = import::job_semaphore_names(static_cast<std::int32_t>(::getpid()) + 0);
    for (const std::string& name : { stale.read, stale.write, ours.read })
        ASSERT_TRUE(fw::NamedSemaphore::open(name, 1));
    import::remove_stale_semaphores();
    EXPECT_FALSE(fw::NamedSemaphore::open_existing(stale.read));
    EXPECT_FALSE(fw::NamedSemaphore::open_existing(stale.write));
    EXPECT_TRUE(fw::NamedSemaphore::open_existing(ours.read)) << "a running program's stay";
    (void)fw::NamedSemaphore::unlink(ours.read);
}

}
