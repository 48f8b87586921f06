#pragma once

#include "import/exchange/UpdaterArguments.h"

#include <cstdint>
#include <memory>
#include <string>

namespace movarn::import {

// A running import helper, as its slot sees it.
class UpdaterProcess {
public:
    virtual ~UpdaterProcess() = default;
    [[nodiscard]] virtual bool running() const = 0;
    [[nodiscard]] virtual std::int32_t pid() const = 0;
    // Ends the process if it still runs.
    virtual void close() = 0;
};

// Starts and ends import helpers. The program's starts movarn-updater
// processes through fw::Shell and ends only those; tests install a
// scripted one.
class UpdaterProcesses {
public:
    virtual ~UpdaterProcesses() = default;
    // Nil when the helper cannot be started.
    [[nodiscard]] virtual std::unique_ptr<UpdaterProcess> start(const std::string& program, const UpdaterArguments& arguments) = 0;
    // Ends a helper this program started; any other pid is refused (false).
    virtual bool kill(std::int32_t pid) = 0;
};

// The program's: fw::Shell in mode 1, fw::kill_process.
[[nodiscard]] std::shared_ptr<UpdaterProcesses> shell_updater_processes();

// movarn-updater beside the running executable.
[[nodiscard]] std::string updater_beside_executable();

}
