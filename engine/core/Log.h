#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string. The format is always a literal: asset names contain `%`.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Writes one line to the log, from any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Sends the log to `sink`; an empty one brings back standard error.
void setLogSink(std::function<void(const std::string& line)> sink);

} // namespace engine
