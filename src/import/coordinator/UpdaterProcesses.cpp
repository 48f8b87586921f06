#include "import/coordinator/UpdaterProcesses.h"

#include "framework/launch/Executable.h"
#include "framework/runtime/Shell.h"

namespace movarn::import {

namespace {

class ShellProcess final : public UpdaterProcess {
public:
    explicit ShellProcess(std::unique_ptr<fw::Shell> shell) : m_shell(std::move(shell)) { }
    [[nodiscard]] bool running() const override { return m_shell->IsRunning(); }
    [[nodiscard]] std::int32_t pid() const override { return m_shell->PID(); }
    void close() override { m_shell->Close(); }

private:
    std::unique_ptr<fw::Shell> m_shell;
};

class ShellProcesses final : public UpdaterProcesses {
public:
    std::unique_ptr<UpdaterProcess> start(const std::string& program, const UpdaterArguments& arguments) override
    {
        auto shell = std::make_unique<fw::Shell>();
        shell->SetMode(1);
        shell->Execute(program, arguments.to_arguments());
        if (!shell->IsRunning() && shell->PID() <= 0)
            return nullptr;
        return std::make_unique<ShellProcess>(std::move(shell));
    }

    bool kill(std::int32_t pid) override { return fw::kill_process(pid); }
};

}

std::shared_ptr<UpdaterProcesses> shell_updater_processes()
{
    return std::make_shared<ShellProcesses>();
}

std::string updater_beside_executable()
{
    const std::optional<fw::FolderItem> folder = fw::ExecutableFile().Parent();
    const std::optional<fw::FolderItem> updater = folder ? folder->Child("movarn-updater") : std::nullopt;
    return updater ? updater->NativePath() : std::string {};
}

}
