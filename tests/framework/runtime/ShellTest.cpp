#include "framework/runtime/Shell.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

TEST(Shell, ArgumentsReachTheProgramExactlyAsGiven)
{
    const std::vector<std::string> arguments {
        "two words", "it's \"quoted\"", "$HOME; rm -rf ~ `id` *", "", "tab\there",
    };
    std::vector<std::string> command { "[%s]\\n" };
    command.insert(command.end(), arguments.begin(), arguments.end());
    fw::Shell shell;
    shell.Execute("printf", command);
    EXPECT_EQ(shell.ErrorCode(), 0);
    EXPECT_EQ(shell.Result(), "[two words]\n[it's \"quoted\"]\n[$HOME; rm -rf ~ `id` *]\n[]\n[tab\there]\n");
}

struct ExitCase {
    std::string name;
    std::string program;
    std::vector<std::string> arguments;
    int exit_code;
};

class ShellExitCodes : public testing::TestWithParam<ExitCase> { };

TEST_P(ShellExitCodes, ErrorCodeIsTheExitCode)
{
    fw::Shell shell;
    shell.Execute(GetParam().program, GetParam().arguments);
    EXPECT_EQ(shell.ErrorCode(), GetParam().exit_code);
    EXPECT_FALSE(shell.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellExitCodes,
    testing::Values(
        ExitCase { "Success", "true", {}, 0 },
        ExitCase { "ExitCode", "sh", { "-c", "exit 3" }, 3 },
        ExitCase { "MissingProgram", "/nonexistent/program", {}, -1 },
        ExitCase { "EndedBySignal", "sh", { "-c", "kill -9 $$" }, -1 }),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

TEST(Shell, ACommandLineRunsThroughTheShell)
{
    fw::Shell shell;
    shell.Execute("echo one two | wc -w");
    EXPECT_EQ(shell.Result(), "2\n");
}

TEST(Shell, AsynchronousModeFollowsTheProcessToItsEnd)
{
    int completed = 0;
    fw::Shell shell;
    shell.Completed = [&] { ++completed; };
    shell.SetMode(1);
    shell.Execute("sh", { "-c", "echo started; read line; exit 4" });
    EXPECT_TRUE(shell.IsRunning());
    EXPECT_GT(shell.PID(), 0);

    ASSERT_TRUE(movarn::test::run_loop_until([&] { return !shell.IsRunning(); }));
    EXPECT_EQ(shell.ErrorCode(), 4);
    EXPECT_EQ(shell.Result(), "started\n");
    EXPECT_EQ(completed, 1);
}

TEST(Shell, KillProcessEndsOnlyProcessesThisProgramStarted)
{
    int completed = 0;
    fw::Shell shell;
    shell.Completed = [&] { ++completed; };
    shell.SetMode(1);
    shell.Execute("sleep", { "60" });
    ASSERT_TRUE(shell.IsRunning());
    const int pid = shell.PID();

    EXPECT_TRUE(fw::kill_process(pid));
    EXPECT_FALSE(shell.IsRunning());
    EXPECT_EQ(shell.PID(), pid);
    EXPECT_FALSE(fw::kill_process(pid));
    EXPECT_EQ(completed, 0);

    // A process started by someone else keeps running.
    pid_t stranger = 0;
    char sleep_program[] = "sleep";
    char sixty[] = "60";
    char* argv[] = { sleep_program, sixty, nullptr };
    ASSERT_EQ(posix_spawnp(&stranger, "sleep", nullptr, nullptr, argv, environ), 0);
    EXPECT_FALSE(fw::kill_process(stranger));
    EXPECT_EQ(::kill(stranger, 0), 0);
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
}

TEST(Shell, ClosingOrDestroyingTheShellKillsItsProcess)
{
    int pid = 0;
    {
        fw::Shell shell;
        shell.SetMode(1);
        shell.Execute("sleep", { "60" });
        pid = shell.PID();
        ASSERT_GT(pid, 0);
    }
    EXPECT_FALSE(fw::kill_process(pid));
    EXPECT_NE(::kill(pid, 0), 0);
}

}
