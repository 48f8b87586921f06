#include "CommandLoop.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace movarn::bench {

namespace {

struct Finished {
    bool ok { false };
    std::string output;
    long max_rss_kib { 0 };
};

Finished run(const std::vector<std::string>& command)
{
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    Finished finished;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        finished.output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe_ends[0]);
    if (spawned != 0)
        return finished;
    int status = 0;
    rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    finished.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    finished.max_rss_kib = usage.ru_maxrss;
    return finished;
}

// The format's duration in ffprobe's JSON.
double duration_in(const std::string& json)
{
    const std::string key = "\"duration\": \"";
    const auto at = json.rfind(key);
    if (at == std::string::npos)
        return 0;
    double seconds = 0;
    const char* start = json.data() + at + key.size();
    std::from_chars(start, json.data() + json.size(), seconds);
    return seconds;
}

}

LoopResult run_command_loop(const std::vector<std::string>& files, const std::string& out_folder, int workers)
{
    std::atomic<std::size_t> next { 0 };
    std::atomic<int> failures { 0 };
    std::atomic<long> peak { 0 };
    const auto note_peak = [&](long kib) {
        long seen = peak.load();
        while (kib > seen && !peak.compare_exchange_weak(seen, kib)) { }
    };
    const auto work = [&] {
        for (std::size_t i; (i = next++) < files.size();) {
            const Finished probe = run({ "ffprobe", "-v", "error", "-show_format", "-show_streams", "-of", "json", files[i] });
            note_peak(probe.max_rss_kib);
            char at[32] {};
            std::to_chars(at, at + sizeof at - 1, duration_in(probe.output) * 0.10, std::chars_format::fixed, 3);
            const Finished frame = run({ "ffmpeg", "-nostdin", "-v", "error", "-y", "-ss", at, "-i",
                files[i], "-frames:v", "1", "-vf", "scale=240:-2", out_folder + "/" + std::to_string(i) + ".jpg" });
            note_peak(frame.max_rss_kib);
            if (!probe.ok || !frame.ok)
                ++failures;
        }
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);
    for (auto& thread : threads)
        thread.join();
    LoopResult result;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.failures = failures;
    result.peak_rss_mib = static_cast<double>(peak) / 1024.0;
    return result;
}

}
