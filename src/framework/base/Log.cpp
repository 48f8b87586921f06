#include "framework/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace fw {

namespace {

struct LogState {
    std::mutex mutex;
    LogLevel threshold { std::getenv("MOVARN_DEBUG") ? LogLevel::Debug : LogLevel::Warn };
    LogSink sink;
};

LogState& state()
{
    static LogState s;
    return s;
}

const char* level_name(LogLevel level)
{
    switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Warn: return "warn";
    case LogLevel::Info: return "info";
    case LogLevel::Debug: return "debug";
    }
    return "?";
}

}

void log(LogLevel level, std::string_view category, std::string_view message)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, category, message);
        return;
    }
    if (level > s.threshold)
        return;
    std::fprintf(stderr, "%s [%.*s] %.*s\n", level_name(level), static_cast<int>(category.size()), category.data(),
        static_cast<int>(message.size()), message.data());
}

void set_log_threshold(LogLevel level)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.threshold = level;
}

LogSink set_log_sink(LogSink sink)
{
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::swap(s.sink, sink);
    return sink;
}

}
