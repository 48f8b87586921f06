#include "import/coordinator/StaleExchangeFiles.h"

#include "framework/runtime/NamedSemaphore.h"
#include "import/exchange/JobSemaphores.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>

#include <signal.h>

namespace movarn::import {

namespace {

bool process_runs(int pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}

int semaphore_owner_pid(std::string_view file_name)
{
    // "sem." + job_semaphore_names(pid) without its "/": "sem.movarn_read_<pid>.<uid>".
    for (const bool read : { true, false }) {
        const JobSemaphoreNames names = job_semaphore_names(0);
        const std::string& sample = read ? names.read : names.write;
        // The parts before and after the pid in this user's names.
        const std::size_t pid_at = sample.find("_0.") + 1;
        const std::string prefix = "sem." + sample.substr(1, pid_at - 1);
        const std::string suffix = sample.substr(pid_at + 1);
        if (!file_name.starts_with(prefix) || !file_name.ends_with(suffix) || file_name.size() <= prefix.size() + suffix.size())
            continue;
        const std::string_view digits = file_name.substr(prefix.size(), file_name.size() - prefix.size() - suffix.size());
        int pid = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (error == std::errc {} && end == digits.data() + digits.size() && pid > 0)
            return pid;
    }
    return -1;
}

void remove_stale_semaphores(const std::string& shm_folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(shm_folder, error)) {
        const std::string name = entry.path().filename().string();
        const int pid = semaphore_owner_pid(name);
        if (pid > 0 && !process_runs(pid))
            (void)fw::NamedSemaphore::unlink("/" + name.substr(4));
    }
}

}
