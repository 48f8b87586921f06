#pragma once

#include "framework/runtime/Shell.h"

#include <filesystem>
#include <string>
#include <vector>

namespace movarn::test {

// The program itself (the built movarn), started from a folder of the
// test's home, which makes relative paths its own.
class Program final {
public:
    Program(const std::string& folder, const std::vector<std::string>& arguments)
    {
        std::filesystem::create_directories(folder);
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        m_shell.SetMode(1);
        m_shell.Execute(MOVARN_PROGRAM, arguments);
        std::filesystem::current_path(previous);
    }

    [[nodiscard]] bool running() const { return m_shell.IsRunning(); }
    [[nodiscard]] int exit_code() const { return m_shell.ErrorCode(); }
    [[nodiscard]] std::string output() const { return m_shell.Result(); }
    [[nodiscard]] int pid() const { return m_shell.PID(); }
    void kill() { m_shell.Close(); }

private:
    fw::Shell m_shell;
};

}
