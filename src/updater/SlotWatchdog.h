#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace movarn::updater {

// Ends the helper's hold on a file that takes too long to read. FFmpeg's
// reads give up at the file's deadline by themselves; a decoder caught in a
// loop does not, and for it this thread calls on_expiry once the limit has
// passed since arm, unless disarm came first.
class SlotWatchdog final {
public:
    SlotWatchdog(std::chrono::milliseconds limit, std::function<void()> on_expiry);
    ~SlotWatchdog();
    SlotWatchdog(const SlotWatchdog&) = delete;
    SlotWatchdog& operator=(const SlotWatchdog&) = delete;

    void arm();
    void disarm();

private:
    void watch();

    const std::chrono::milliseconds m_limit;
    const std::function<void()> m_on_expiry;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    bool m_stopping { false };
    std::thread m_thread;
};

}
