#pragma once

#include <functional>
#include <string_view>

namespace fw {

enum class LogLevel { Error = 0, Warn, Info, Debug };

// One logger for the whole program. Each area passes its own category
// ("movarn.store", "fw.files"). Messages at or below the threshold go to
// standard error; tests can capture them with set_log_sink.
void log(LogLevel level, std::string_view category, std::string_view message);

void set_log_threshold(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view category, std::string_view message)>;
// Replaces the output until the returned sink is put back; pass {} to restore stderr.
LogSink set_log_sink(LogSink sink);

}
