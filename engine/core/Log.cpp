/*
 * Formats text in two passes, one to measure and one to write, and sends finished log lines to a
 * replaceable sink. One mutex covers both the sink and its use.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex g_sinkMutex;
std::function<void(const std::string&)> g_sink;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second pass.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A failed measurement is negative and counts as an empty text.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string line = formatList(format, arguments);
    va_end(arguments);
    if (line.ends_with('\n'))
        line.pop_back();

    // The sink runs under this lock, so it must not log or replace the sink itself.
    const std::lock_guard lock(g_sinkMutex);
    if (g_sink)
        g_sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(g_sinkMutex);
    g_sink = std::move(sink);
}

} // namespace engine
