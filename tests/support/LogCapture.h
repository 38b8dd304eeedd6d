/*
 * Gathers log lines under a mutex, so that a test can read them while other threads still log.
 */
#pragma once

#include "core/Log.h"

#include <mutex>

/// Collects the log while it exists.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) {
            const std::lock_guard lock(m_mutex);
            m_text += line + '\n';
        });
    }
    // The sink holds this object's address, so it must go before the members do.
    ~LogCapture() { engine::setLogSink({}); }

    std::string text() const {
        const std::lock_guard lock(m_mutex);
        return m_text;
    }

    bool has(const std::string& words) const { return text().find(words) != std::string::npos; }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};
